#pragma once

#include "hud/ITutorialPopup.h"
#include "hud/tutorials/TutorialType.h"
#include "platform/animation/Tween.h"
#include "platform/core/OrderedMap.h"
#include "ui/popups/Popup.h"

#include <variant>

namespace tarnwick {

class HorizontalScrollController;
class Image;
class LocalizedRichTextText;
class RawImage;
class RenderTexture;
class Sprite;
class VideoPlayer;

/// What one card shows. The texts are keys.
struct TutorialEntry {
    /// Its row of content/Tutorials/Cards.family.json.
    static TutorialEntry Of(TutorialType card);
    void Describe(Fields& fields);

    std::string NameKey;
    std::string Category;
    Asset<Sprite> Icon;
    Asset<Sprite> SmallIcon;
    std::string LeftDescription;
    std::string RightDescription;
    /// Within content/Videos/.
    std::string VideoFilename;
    Color TopGradient;
    Color BottomGradient;
    Color EdgeColor;
};

struct ControllerTutorialEntry {
    void Describe(Fields& fields);

    std::string NameKey;
    Ref<GameObject> Root;
    std::string Category;
    Asset<Sprite> SmallIcon;
};

/// One tutorial card with its buttons, or, beside the pause menu, a row of cards to leaf through.
class TutorialsPopup final : public Popup, public ITutorialPopup {
public:
    Event<> OnConfirm;
    Event<> OnCancel;

    /// The one that is open and not on its way out.
    static Ref<TutorialsPopup> Current();
    /// Lets the level's input focus the button of the tutorial that is shown.
    static void SetInputTutorialToTrue();
    /// Focuses a tutorial's button when the player takes up a controller, and shrinks it back when they put it down.
    static void FollowInputMode(Ref<GameObject> okButton);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    Ref<Button> GetDefaultButton() override { return m_okayBtn; }
    Ref<GameObject> GetCheckButton() override;
    void ForceClose() override;

    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
    void ShowCancel(bool shown);
    /// `remaining` cards follow this one.
    void ShowTutorial(TutorialType card, int remaining);
    void ShowPauseTutorials(const std::vector<TutorialType>& cards, int focusIndex);

    void OnTutorialChange(int page);
    void ToggleVideoPlayback();
    void OnConfirmClicked();
    void OnCancelClicked();

private:
    using Page = std::variant<TutorialType, ControllerTutorialType>;

    void OnStart() override;
    void PrepareTutorial(const TutorialEntry& entry);
    void SetColorAndTexts(const TutorialEntry& entry);
    void OnVideoPrepared();
    Asset<Sprite> SmallIconOf(Page page) const;
    void LinkPauseNavigation();
    void UnlinkPauseNavigation();

    Ref<GameObject> m_defaultContainer;
    Ref<GameObject> m_controllerContainer;
    Ref<GameObject> m_browserContainer;
    Ref<GameObject> m_buttonsContainer;
    Ref<VideoPlayer> m_videoPlayer;
    Ref<RawImage> m_rawImage;
    Ref<LocalizedRichTextText> m_title;
    Ref<LocalizedRichTextText> m_leftDescription;
    Ref<LocalizedRichTextText> m_rightDescription;
    Ref<LocalizedRichTextText> m_category;
    Ref<LocalizedRichTextText> m_okayBtnText;
    Ref<Image> m_icon;
    Ref<Button> m_videoBtn;
    Ref<Image> m_videoBtnImage;
    Asset<Sprite> m_playIcon;
    Asset<Sprite> m_pauseIcon;
    Ref<Button> m_okayBtn;
    Ref<Button> m_cancelBtn;
    Ref<Button> m_leftArrow;
    Ref<Button> m_rightArrow;
    Ref<HorizontalScrollController> m_scroller;
    Ref<Image> m_scrollElement;
    float m_scrollableWidth = 0.0f;
    OrderedMap<ControllerTutorialType, ControllerTutorialEntry> m_controllerTutorials;
    float m_fadeTime = 0.5f;

    float m_tipTextWidth = 0.0f;
    std::vector<Page> m_showList;
    Tween m_titleFade;
};

} // namespace tarnwick
