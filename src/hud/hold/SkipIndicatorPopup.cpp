/*
 * Runs the hold-to-skip popup: Init stores the skip action and routes button and touch input into
 * the same down, pressed and up handlers. Down shows the message, each pressed call advances the
 * ring, and a full ring runs the action once and closes the popup. Letting go earlier releases the
 * ring and hides the message after a delay.
 */
#include "hud/hold/SkipIndicatorPopup.h"

#include "hud/HudTools.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(SkipIndicatorPopup);

void SkipIndicatorPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("message", message);
    fields.Add("messageTimeToFade", messageTimeToFade);
    m_ring.Describe(fields);
}

void SkipIndicatorPopup::Init(Ref<PopupHost> host, std::any content)
{
    // Copied out before the content is moved on to the base class. Content of another type leaves
    // the action empty, and a full hold then just closes the popup.
    if (const auto* action = std::any_cast<std::function<void()>>(&content)) {
        m_onSkipAction = *action;
    }
    Popup::Init(host, std::move(content));
    const Ref<InputManager> input = InputManager::Instance();
    input->RegisterSkipEvents(this,
        {.down = [this] { OnSkipButtonDown(); },
            .pressed = [this] { OnSkipButtonPressed(); },
            .up = [this] { OnSkipButtonUp(); }});
    input->SetJoyStickMap(JoyStickMap::UI);
    input->SetPaused(false);
    input->RegisterInputHandler(this, &SkipIndicatorPopup::HandleTouchInput, InputManager::HandlerType::UI);
}

void SkipIndicatorPopup::OnDestroy()
{
    Popup::OnDestroy();
    // A level that has begun meanwhile keeps its input.
    const bool isPlaying = CurrentModel() && !GameController::IsGameFinished();
    if (const Ref<InputManager> input = InputManager::Find(); input && !isPlaying) {
        input->SetPaused(true);
    }
}

void SkipIndicatorPopup::HandleTouchInput(std::shared_ptr<TouchInput> touch, bool disabled)
{
    if (disabled) {
        return;
    }
    // Began, then Moved or Stationary, stand for down and pressed; whatever other phase arrives
    // counts as letting go.
    if (touch->Phase() == TouchPhase::Began) {
        OnSkipButtonDown();
    } else if (touch->Phase() == TouchPhase::Moved || touch->Phase() == TouchPhase::Stationary) {
        OnSkipButtonPressed();
    } else {
        OnSkipButtonUp();
    }
}

void SkipIndicatorPopup::OnSkipButtonDown()
{
    m_isDown = true;
    // A new hold cancels the pending hide, which would otherwise switch the message off in
    // mid-hold.
    m_disableMessageRoutine.Stop();
    message->SetActive(true);
}

void SkipIndicatorPopup::OnSkipButtonPressed()
{
    // A pressed call counts only after a down that this popup has seen.
    if (!m_isDown || m_shouldSkip || !m_ring.Advance()) {
        return;
    }
    // Set before the action runs, so that a further pressed call can't run it twice and a late
    // release starts no fade.
    m_shouldSkip = true;
    if (m_onSkipAction) {
        m_onSkipAction();
    }
    Close();
}

void SkipIndicatorPopup::OnSkipButtonUp()
{
    // The exchange makes a second up without a down do nothing.
    if (!m_shouldSkip && std::exchange(m_isDown, false)) {
        m_disableMessageRoutine = StartRoutine(WaitAndHideSkipMessage());
        m_ring.Release();
    }
}

Routine SkipIndicatorPopup::WaitAndHideSkipMessage()
{
    co_await Seconds(messageTimeToFade);
    message->SetActive(false);
}

} // namespace tarnwick
