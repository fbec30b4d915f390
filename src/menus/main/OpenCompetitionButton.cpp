/*
 * Drives a menu button that has three looks: counting down to the first competition, open with the
 * current one's remaining time, or locked behind stars. SetButtonState is the entry for a new
 * state; it clears m_clickable and lets SetButtonUI choose the look, which alone can set the flag
 * again. At most one time-writing routine is held in m_timer, and SetButtonUI replaces or stops it
 * on each change. One frame after Start, a further routine may play the unlock animation, whose
 * outcome is remembered per profile in KeyValueStore.
 */
#include "menus/main/OpenCompetitionButton.h"

#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "features/events/LeaderboardsController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/shell/SceneChanger.h"
#include "menus/main/EntryButtons.h"
#include "menus/main/MainMenuButtonAnimations.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "server/ServerTimeManager.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenCompetitionButton);

namespace {

constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);

// The key follows the profile selected at the moment of the call: the name "Kid" gives
// "Kid_CompetitionButtonAnimation". A missing controller or profile falls back to a shared key
// instead of failing.
std::string AnimationKey()
{
    const Ref<VuzController> cloud = VuzController::Find();
    const PlayerProfilePtr profile = cloud ? cloud->SelectedProfile() : nullptr;
    return (profile ? profile->OriginalName : "") + "_" + OpenCompetitionButton::CompetitionButtonAnimation;
}

} // namespace

bool OpenCompetitionButton::IsCompetitionAnimationPlayed()
{
    return KeyValueStore::GetInt(AnimationKey()) == 1;
}

void OpenCompetitionButton::SetCompetitionAnimationPlayed(bool played)
{
    KeyValueStore::SetInt(AnimationKey(), played ? 1 : 0);
}

// The animator, m_clickable and m_timer are not registered: Start and SetButtonUI fill them at run
// time.
void OpenCompetitionButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_buttonImage", m_buttonImage);
    fields.Add("m_lockBluishPanel", m_lockBluishPanel);
    fields.Add("m_unlockAfter", m_unlockAfter);
    fields.Add("m_starBanner", m_starBanner);
    fields.Add("m_remainingStars", m_remainingStars);
    fields.Add("m_remainingTime", m_remainingTime);
    fields.Add("m_tintColor", m_tintColor);
}

void OpenCompetitionButton::Start()
{
    ButtonBase::Start();
    m_buttonUnlockAnimator = GetComponent<MainMenuButtonAnimations>();
    StartRoutine(PlayUnlockWhenDue());
}

void OpenCompetitionButton::SetButtonState(bool unlocked, std::optional<int> remainingStars)
{
    // SetButtonUI sets this flag in its open branch but never clears it, so without this line a
    // button that locks again would stay clickable.
    m_clickable = false;
    SetButtonUI(unlocked, remainingStars.value_or(0));
}

void OpenCompetitionButton::RestartTimer(Routine routine)
{
    // Stopping the old routine first keeps two loops from writing to m_remainingTime in turn.
    m_timer.Stop();
    m_timer = StartRoutine(std::move(routine));
}

void OpenCompetitionButton::ShowRemainingTime(bool show)
{
    m_remainingTime->GetTransform()->Parent()->GetGameObject()->SetActive(show);
}

void OpenCompetitionButton::SetButtonUI(bool unlocked, int remainingStars)
{
    // Tested before unlocked, so a profile with enough stars still gets the countdown while no
    // competition is active.
    if (!LeaderboardsController::IsActive()) {
        m_unlockAfter->SetActive(true);
        m_starBanner->SetActive(false);
        ShowRemainingTime(true);
        RestartTimer(CountDownToFirstCompetition());
    } else if (unlocked) {
        m_unlockAfter->SetActive(false);
        m_starBanner->SetActive(false);
        ShowRemainingTime(true);
        RestartTimer(ShowDuration());
        m_clickable = true;
    } else {
        // A countdown left running would show the time tag again on its next pass.
        m_timer.Stop();
        m_unlockAfter->SetActive(true);
        m_starBanner->SetActive(true);
        ShowRemainingTime(false);
        m_remainingStars->SetArgument("stars", remainingStars);
    }
    // Must follow the branches, since the open one has just set m_clickable.
    m_buttonImage->SetColor(m_clickable ? Color::White() : m_tintColor);
    m_lockBluishPanel->SetActive(!m_clickable);
}

Routine OpenCompetitionButton::CountDownToFirstCompetition()
{
    const DateTime start = LeaderboardsController::FirstCompetition();
    while (true) {
        if (ServerTimeManager::HasServerTime()) {
            const TimeSpan remaining = start - LeaderboardsController::Clock();
            // At exactly zero the loop makes one more pass; only a negative rest switches the
            // look.
            if (remaining < TimeSpan::Zero()) {
                SetButtonState(LeaderboardsController::IsUnlocked(), MainMenuButtonsPopup::RemainingCompetitionStars());
                // SetButtonState has by now stopped or replaced m_timer, which holds this very
                // routine, so nothing more may be done here.
                co_return;
            }
            // The added second keeps the last moments from reading as nothing: 0.4 s left is
            // formatted as 1.4 s.
            m_remainingTime->SetArgument("time", TimeUtil::FormatTimeLeftVerbose(remaining + OneSecond));
            m_remainingTime->SetShortLocalizationKey("MAIN_MENU_COMPETITION_STARTS_IN");
            ShowRemainingTime(true);
        } else {
            ShowRemainingTime(false);
        }
        co_await RealSecondsOrNewLanguage(1.0);
    }
}

Routine OpenCompetitionButton::ShowDuration()
{
    // Has no end of its own; it runs until SetButtonUI stops or replaces m_timer. The end is read
    // anew on each pass, so a changed one shows up at the next tick.
    while (true) {
        const TimeSpan remaining = LeaderboardsController::GetCompetitionEnd() - LeaderboardsController::Clock();
        m_remainingTime->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(remaining + OneSecond));
        co_await RealSecondsOrNewLanguage(1.0);
    }
}

Routine OpenCompetitionButton::PlayUnlockWhenDue()
{
    // m_clickable starts out false, so the wait lets a state set during the first frame count.
    co_await NextFrame();
    if (!m_clickable || IsCompetitionAnimationPlayed() || !m_buttonUnlockAnimator) {
        co_return;
    }
    // Locks the button for real, not just in looks: clicks do not load the lobby until the first
    // callback below calls SetButtonUI(true, 0).
    SetButtonState(false, 0);
    co_await m_buttonUnlockAnimator->PlayUnlockWhenIdle(
        [this] { SetButtonUI(true, 0); }, [] { SetCompetitionAnimationPlayed(true); });
}

void OpenCompetitionButton::OnClick()
{
    // A refused lock drops the click whole, before ButtonBase sees it. A locked button, by
    // contrast, still runs ButtonBase::OnClick and merely loads no scene.
    if (!EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock)) {
        return;
    }
    ButtonBase::OnClick();
    if (m_clickable) {
        SceneChanger::LoadSceneByTag(SceneTag::LeaderboardLobby);
    }
}

} // namespace tarnwick
