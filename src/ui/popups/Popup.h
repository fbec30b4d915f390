#pragma once

#include "ui/popups/BlockingType.h"
#include "ui/views/UIView.h"

namespace tarnwick {

class Button;
class Canvas;
class PopupHost;
class RectTransform;
class UIAnimSequencePlayer;

/// The base of every dialog, panel and overlay: it appears, is idle, disappears and destroys itself.
/// `PopupHost` makes one from the template that is named after its class.
class Popup : public UIView {
public:
    enum class State { Appearing, Idle, Disappearing };

    /// Run in order once the popup has gone.
    std::vector<std::function<void()>> onClose;
    Ref<Canvas> canvas;
    bool animateTransitions = true;

    void Describe(Fields& fields) override;

    /// Called by the host right after it made the popup. An override calls this first.
    virtual void Init(Ref<PopupHost> host, std::any content);
    virtual void Close();
    /// False lets the host offer the press to the popup below.
    virtual bool OnBackButtonPressed();
    /// The button that gets the controller's focus: the template's choice, else the first.
    virtual Ref<Button> GetDefaultButton();
    virtual void SetShade(Ref<RectTransform> shade);

    /// Takes the focus and makes the other popups' buttons deaf, or gives both back.
    void FocusInputs(bool state);
    void SetButtonComponentsEnabled(bool enabled);
    void SetCloseWithBackButton(bool value) { m_closeWithBackButton = value; }
    /// Shows another popup once this one has gone.
    template <class T>
    void Queue(ContentTable content = {})
    {
        QueueByName(TypeName<T>(), std::move(content));
    }

    BlockingType GetBlockingType() const { return m_blockingType; }
    void SetBlockingType(BlockingType type) { m_blockingType = type; }
    bool IsBlocking() const { return m_blockingType != BlockingType::NotBlocking; }
    State GetState() const { return m_state; }
    bool IsAppearing() const { return m_state == State::Appearing; }
    bool IsDisappearing() const { return m_state == State::Disappearing; }
    std::string AppearAnimName() const;
    std::string DisappearAnimName() const;
    /// The control that gets the focus back when the popup closes.
    Ref<GameObject> PreviousSelectedSceneObject() const { return m_selectedBeforeShow; }
    void SetPreviousSelectedSceneObject(Ref<GameObject> object) { m_selectedBeforeShow = object; }

protected:
    virtual Routine CoAppear();
    virtual void OnAppeared();
    virtual void OnDisappearing();
    virtual Routine CoDisappear();
    virtual void OnDisappeared();

    Ref<PopupHost> m_host;
    Ref<UIAnimSequencePlayer> animSequencePlayer;
    Ref<RectTransform> m_shade;
    bool m_closeWithBackButton = false;

private:
    void QueueByName(std::string type, ContentTable content);
    Routine PlayTransition(bool opening);

    BlockingType m_blockingType = BlockingType::NotBlocking;
    State m_state = State::Appearing;
    std::string m_overrideAppearAnimName;
    std::string m_overrideDisappearAnimName;
    std::vector<Ref<Button>> m_buttons;
    Ref<Button> m_defaultButton;
    Ref<GameObject> m_previousSelectedObject;
    Ref<GameObject> m_selectedBeforeShow;
};

} // namespace tarnwick
