#pragma once

#include "framework/runtime/SingletonBehaviour.h"
#include "ui/buttons/ButtonShadowSO.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Camera;
class Image;

/// Makes popups from their templates and keeps them on a stack, the last on top, with a shade behind those that
/// block. A popup's template is the document named after its class anywhere under content/Popups/.
class PopupHost final : public SingletonBehaviour<PopupHost, SingletonScopeGame> {
public:
    Event<Ref<Popup>> OnPopupOpened;
    Event<Ref<Popup>> OnPopupClosed;

    void Describe(Fields& fields) override;

    /// `content` is a `ContentTable` or the popup's own record. `previousSelected` gets the focus when the popup
    /// closes; by default the control that has it now. Logs an error and gives nothing when there is no template.
    template <class T>
    static Ref<T> Show(std::any content = {}, Ref<GameObject> previousSelected = {})
    {
        return ShowByName(TypeName<T>(), std::move(content), previousSelected).template As<T>();
    }
    /// Shows it with a table that holds "message" and, if given, "title".
    template <class T>
    static Ref<T> ShowMessage(std::string message)
    {
        return Show<T>(ContentTable{{"message", std::move(message)}});
    }
    template <class T>
    static Ref<T> ShowMessage(std::string title, std::string message)
    {
        return Show<T>(ContentTable{{"title", std::move(title)}, {"message", std::move(message)}});
    }
    /// Makes the popup without a parent and leaves it off the stack; it ends with its scene.
    template <class T>
    static Ref<T> Instantiate(std::any content = {}, Ref<GameObject> previousSelected = {})
    {
        return Instance()->ShowPopup(TypeName<T>(), std::move(content), false, previousSelected).template As<T>();
    }
    template <class T>
    static Ref<T> InstantiateMessage(std::string message)
    {
        return Instantiate<T>(ContentTable{{"message", std::move(message)}});
    }
    template <class T>
    static Ref<T> GetOrShow(std::any content = {})
    {
        const Ref<T> open = Get<T>();
        return open ? open : Show<T>(std::move(content));
    }
    static Ref<Popup> ShowByName(std::string_view type, std::any content = {}, Ref<GameObject> previousSelected = {});
    /// Starts putting together, on other threads, the art of a popup that is soon to be shown, so that the frame that
    /// first draws it only hands its pages to the driver (`Graphics::PrepareArtOf`).
    template <class T>
    static void PrepareArt()
    {
        PrepareArtByName(TypeName<T>());
    }
    static void PrepareArtByName(std::string_view type);

    /// The lowest popup that is a `T` or derives from it. A closing popup counts until it has gone.
    template <class T>
    static Ref<T> Get()
    {
        for (const Ref<Popup>& popup : VisiblePopups()) {
            if (const Ref<T> match = popup.As<T>()) {
                return match;
            }
        }
        return {};
    }
    /// Whether a popup of exactly that type is on the stack.
    template <class T>
    static bool IsOpen()
    {
        return IsTypeOpen(typeid(T));
    }
    /// A copy of the stack, from the bottom.
    static std::vector<Ref<Popup>> VisiblePopups();
    static Ref<Popup> TopmostPopup();
    static bool Empty();
    static bool Blocking();
    /// Screens that are built as popups, and that never take the focus back from a dialog.
    static bool IsPopupToIgnore(const Popup& popup);

    template <class T>
    static void BringToFront()
    {
        BringToFront(Get<T>());
    }
    static void BringToFront(Ref<Popup> popup);
    static void ChangeBlockingType(Ref<Popup> popup, BlockingType blockingType);
    static void SetVisiblePopupsState(bool state);
    static void SetAllInteractables(bool state, Ref<Popup> focusedPopup);
    static void CloseAll();
    static void HandleBackButtonPress();
    static void PrintVisiblePopups();

    /// Covers the screen, runs the callback and uncovers it, in seconds of unscaled time.
    void PlayGameRestartTransition(float fadeInDuration, float fadeOutDuration, std::function<void()> onScreenFilled);
    /// Gives the popup a copy of a shade, and leaves the shared one where it is.
    Ref<RectTransform> InstantiateNewShade(Ref<Popup> popup, BlockingType blockingType);

    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    void ResetCamera();
    void ResetCanvas();
    /// The parent of the stacked popups.
    Ref<RectTransform> PopupAdjust() const { return m_popupRoot; }
    const std::string& DefaultAppearAnimName() const { return m_defaultAppearAnimName; }
    const std::string& DefaultDisappearAnimName() const { return m_defaultDisappearAnimName; }
    const ButtonShadowSO& ShadowEffectData() const { return m_shadowEffectData; }

    // Popups call these as they go.
    void HandleBlockingPopupDisappearingWithMainPopup(Ref<Popup> popup);
    void PopupClosed(Ref<Popup> popup);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnSceneLoaded();

    static bool IsTypeOpen(const std::type_info& type);
    Ref<Popup> ShowPopup(std::string_view type, std::any content, bool addToChildren, Ref<GameObject> previousSelected);
    void GiveCanvas(Popup& popup) const;
    void KeepDialogsOnTop(const Ref<Popup>& opened);
    void StartBlocking(Ref<Popup> popup);
    void SetShadeAsChild(Ref<Popup> popup);
    Routine FadeThroughCover(float fadeInDuration, float fadeOutDuration, std::function<void()> onScreenFilled);

    Ref<Canvas> m_canvas;
    Ref<RectTransform> m_popupRoot;
    OrderedMap<BlockingType, Ref<RectTransform>> m_blocks;
    Ref<Image> m_restartFade;
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
    std::string m_defaultAppearAnimName;
    std::string m_defaultDisappearAnimName;
    ButtonShadowSO m_shadowEffectData;

    /// Resource paths by class name.
    OrderedMap<std::string, std::string> m_popupTemplates;
    std::vector<Ref<Popup>> m_visiblePopups;
    OrderedMap<BlockingType, std::vector<Ref<Popup>>> m_blockingPopups;
};

} // namespace tarnwick
