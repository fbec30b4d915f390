/*
 * Keeps the carnival button's look apart from its clickability: SetButtonState changes both,
 * SetButtonUI the look alone. That split lets the unlock routine, started by Start, show a locked
 * button for the animation while clicks still work. A click opens the carnival menu directly or,
 * when the challenge has run out and there is a connection, after a new config has been fetched.
 */
#include "menus/main/OpenDailyChallengeButton.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/DailyChallengeController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/main/MainMenuButtonAnimations.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenDailyChallengeButton);

namespace {

constexpr float ClickLockSeconds = 0.2f;

// Reader and writer share this key, which follows the selected profile, so switching profiles also
// switches the remembered flag.
std::string AnimationKey()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    return (profile ? profile->OriginalName : "") + "_" + OpenDailyChallengeButton::DailyChallengeButtonAnimation;
}

} // namespace

bool OpenDailyChallengeButton::IsDailyChallengeAnimationPlayed()
{
    return KeyValueStore::GetInt(AnimationKey()) == 1;
}

// Storing false makes the animation due again at the button's next Start, provided it is clickable
// by then.
void OpenDailyChallengeButton::SetDailyChallengeAnimationPlayed(bool played)
{
    KeyValueStore::SetInt(AnimationKey(), played ? 1 : 0);
}

void OpenDailyChallengeButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_buttonImage", m_buttonImage);
    fields.Add("m_lockBluishPanel", m_lockBluishPanel);
    fields.Add("m_unlockAfter", m_unlockAfter);
    fields.Add("m_remainingStars", m_remainingStars);
    fields.Add("m_TintColor", m_TintColor);
    fields.Add("m_indicators", m_indicators);
}

void OpenDailyChallengeButton::SetButtonState(bool unlocked, int remainingStars)
{
    m_clickable = unlocked;
    SetButtonUI(unlocked, remainingStars);
}

void OpenDailyChallengeButton::Start()
{
    ButtonBase::Start();
    m_buttonUnlockAnimator = GetComponent<MainMenuButtonAnimations>();
    StartRoutine(PlayUnlockWhenDue());
}

Routine OpenDailyChallengeButton::PlayUnlockWhenDue()
{
    // A state set during the first frame is taken into account; before it, m_clickable is false
    // and nothing would play.
    co_await NextFrame();
    if (!ShouldPlayDailyChallengeAnimation() || !m_buttonUnlockAnimator) {
        co_return;
    }
    // The button stays clickable; it only looks locked until the smoke covers it.
    SetButtonUI(false, 0);
    // The flag is stored by the second callback only, so an unlock that never gets that far stays
    // due.
    co_await m_buttonUnlockAnimator->PlayUnlockWhenIdle(
        [this] { SetButtonUI(true, 0); }, [] { SetDailyChallengeAnimationPlayed(true); });
}

// Every part is optional, and a missing one is skipped. m_clickable is left untouched on purpose
// of the unlock routine, which calls this with false on an open button.
void OpenDailyChallengeButton::SetButtonUI(bool unlocked, int remainingStars)
{
    if (m_unlockAfter) {
        m_unlockAfter->SetActive(!unlocked);
    }
    if (m_remainingStars) {
        m_remainingStars->SetArgument("stars", remainingStars);
    }
    if (m_buttonImage) {
        m_buttonImage->SetColor(unlocked ? Color::White() : m_TintColor);
    }
    if (m_lockBluishPanel) {
        m_lockBluishPanel->SetActive(!unlocked);
    }
}

void OpenDailyChallengeButton::SetIndicatorActive(CarnivalIndicators indicator, bool active)
{
    // The enum's order is the list's order: SpaceHogRefresh is 2 and needs a third entry. A
    // shorter list or an empty slot is ignored.
    const auto index = static_cast<std::size_t>(indicator);
    if (index < m_indicators.size() && m_indicators[index]) {
        m_indicators[index]->SetActive(active);
    }
}

void OpenDailyChallengeButton::OnClick()
{
    if (!EventSystemManager::TryLockInputForRealtimeDelay(ClickLockSeconds)) {
        return;
    }
    ButtonBase::OnClick();
    if (!m_clickable) {
        return;
    }
    // Without a connection the remaining time is not even asked for, and the menu opens with what
    // is there. At exactly zero the challenge counts as run out.
    if (InternetChecker::CheckInternetConnectivity() && DailyChallengeController::RemainingTime() <= TimeSpan::Zero()) {
        DailyChallengeController::Instance()->FetchNewConfigFromLobby(
            [](const std::shared_ptr<EpisodeItemData>&) { OpenCarnival(); });
        // The callback opens the menu; going on from here would open it a second time.
        return;
    }
    OpenCarnival();
}

void OpenDailyChallengeButton::OpenCarnival()
{
    BirdIslandController::OpenDailyChallengeMenu();
}

} // namespace tarnwick
