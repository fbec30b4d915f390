/*
 * Restarts the level once the restart button has been held until the ring is full. The handlers
 * registered in Init share two flags: m_isDown marks a hold that began while play was running, and
 * m_shouldRestart marks a restart under way, after which the handlers ignore the button. Update
 * drops a hold when play is interrupted.
 */
#include "hud/hold/RestartIndicatorPopup.h"

#include "hud/input/GameViewInputManager.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

namespace {

bool IsPlayInterrupted()
{
    return GameController::IsGamePaused() || GameController::IsGameFinished() || GameController::IsGameEnding()
        || RestartIndicatorPopup::IsTutorialPopupVisible();
}

} // namespace

bool RestartIndicatorPopup::IsTutorialPopupVisible()
{
    return GameViewInputManager::IsTutorialShown();
}

REGISTER_COMPONENT(RestartIndicatorPopup);

void RestartIndicatorPopup::RestartLevel()
{
    // Logged before the restart, while the level being left is still the current one.
    GameController::Instance()->LogLevelQuitIfApplicable();
    GameController::Instance()->RestartGame(false);
}

void RestartIndicatorPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_fadeInDuration", m_fadeInDuration);
    fields.Add("m_fadeOutDuration", m_fadeOutDuration);
    m_ring.Describe(fields);
}

void RestartIndicatorPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    InputManager::Instance()->RegisterRestartEvents(this,
        {.down = [this] { OnRestartButtonDown(); },
            .pressed = [this] { OnRestartButtonPressed(); },
            .up = [this] { OnRestartButtonUp(); }});
}

void RestartIndicatorPopup::Update()
{
    if (IsPlayInterrupted()) {
        m_ring.Reset();
        // A button still held when play resumes therefore does nothing until it is pressed anew.
        m_isDown = false;
    }
}

void RestartIndicatorPopup::OnRestartButtonDown()
{
    if (!m_shouldRestart && !IsPlayInterrupted() && !GameController::IsDailyChallenge()) {
        m_isDown = true;
        m_ring.Begin();
    }
}

void RestartIndicatorPopup::OnRestartButtonPressed()
{
    // Advance comes last because it adds time and shows the ring; the tests before it must be able
    // to prevent both.
    if (!m_isDown || m_shouldRestart || !m_ring.Advance()) {
        return;
    }
    // Asked again once the ring is full, since the game may have finished after the last Update.
    if (GameController::IsGameFinished()) {
        m_ring.Reset();
        return;
    }
    // Set before the transition, so that letting go no longer empties the ring.
    m_shouldRestart = true;
    m_host->PlayGameRestartTransition(m_fadeInDuration, m_fadeOutDuration, RestartLevel);
}

void RestartIndicatorPopup::OnRestartButtonUp()
{
    if (!m_shouldRestart) {
        m_isDown = false;
        m_ring.Release();
    }
}

} // namespace tarnwick
