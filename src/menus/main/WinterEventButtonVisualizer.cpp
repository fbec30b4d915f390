/*
 * Dresses the winter-event button for one status at a time. SetVisualState hides all status parts,
 * then shows those of the new status, and on an active object also starts the routines that write
 * the countdowns. The lock timer leads back into SetVisualState when the quests begin, while the
 * ending timer closes the event: it moves the focus, may show the end popup and switches the
 * button off. Start picks a status by itself only if nobody has set one.
 */
#include "menus/main/WinterEventButtonVisualizer.h"

#include "cloud/VuzController.h"
#include "features/events/EventController.h"
#include "features/events/QuestController.h"
#include "features/events/WeeklyQuestMenuPopup.h"
#include "features/events/WinterEventEndPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "menus/common/CharacterAnimations.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/main/EggHuntButtonVisualizer.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(WinterEventButtonVisualizer);

namespace {

constexpr float TickSeconds = 1.0f;
// One quest's share of the bar. It belongs with QuestsPerWeek: 4 × 0.25 fills it exactly, so
// change both together.
constexpr float FillPerQuest = 0.25f;

} // namespace

// The order is the priority: an unseen introduction hides even a waiting reward, and a reward
// hides a quest still under way.
WinterEventButtonVisualizer::ButtonStatus WinterEventButtonVisualizer::CurrentStatus()
{
    const Ref<QuestController> quests = QuestController::Find();
    if (!WinterEventIntroductionPopup::IntroductionShown()) {
        return ButtonStatus::Introduction;
    }
    // A missing controller counts as having no quest, so the tests below can rely on a non-null
    // one.
    if (!quests || !quests->HasActiveQuest()) {
        return ButtonStatus::NewQuestAvailable;
    }
    if (quests->HasUncollectedRewards()) {
        return ButtonStatus::CollectReward;
    }
    if (quests->HasUncompletedQuest()) {
        return ButtonStatus::QuestTracker;
    }
    return ButtonStatus::ChallengeLevels;
}

// _buttonStatus is not registered, so it begins as NotInitialised, which Start relies on.
void WinterEventButtonVisualizer::Describe(Fields& fields)
{
    fields.Add("m_character", m_character);
    fields.Add("m_eventNameText", m_eventNameText);
    fields.Add("m_glow", m_glow);
    fields.Add("m_reward", m_reward);
    fields.Add("m_valueProgressContainer", m_valueProgressContainer);
    fields.Add("m_questText", m_questText);
    fields.Add("m_valueProgressText", m_valueProgressText);
    fields.Add("m_valueProgressFill", m_valueProgressFill);
    fields.Add("m_levelProgressContainer", m_levelProgressContainer);
    fields.Add("m_levelProgressText", m_levelProgressText);
    fields.Add("m_levelProgressFill", m_levelProgressFill);
    fields.Add("m_challengeLevelContainer", m_challengeLevelContainer);
    fields.Add("eventEndingTimer", eventEndingTimer);
    fields.Add("eventEndingTimerText", eventEndingTimerText);
    fields.Add("playButton", playButton);
}

void WinterEventButtonVisualizer::Start()
{
    // A status chosen by a caller before Start is kept.
    if (_buttonStatus == ButtonStatus::NotInitialised) {
        SetVisualState(EventId, CurrentStatus());
    }
}

void WinterEventButtonVisualizer::LateUpdate()
{
    if (m_glow && m_glow->ActiveSelf()) {
        // Scaling by the frame's time keeps the speed the same at any frame rate, and unscaled
        // time keeps the glow turning while the game's time is stopped.
        m_glow->GetTransform()->Rotate(EggHuntButtonVisualizer::GlowRotationSpeed * Time::UnscaledDeltaTime());
    }
}

void WinterEventButtonVisualizer::SetVisualState(const std::string& eventId, ButtonStatus status)
{
    // Returns before anything is touched, so after the event both the look and Status() stay as
    // they were.
    if (EventController::IsEventTimeOver(eventId)) {
        return;
    }
    _buttonStatus = status;
    // Everything goes off first, so the cases below need only switch on their own parts and
    // nothing of the previous status remains.
    for (const Ref<GameObject>& part :
        {m_glow, m_reward, m_valueProgressContainer, m_levelProgressContainer, m_challengeLevelContainer}) {
        part->SetActive(false);
    }
    m_questText->GetGameObject()->SetActive(false);
    m_eventNameText->GetGameObject()->SetActive(true);
    m_character->GetGameObject()->SetActive(true);
    // Also part of the reset: only NewQuestAvailable sets it back to true.
    WeeklyQuestMenuButtonSpawner::SetNewQuestsAvailable(false);
    // A hidden button gets its look but no countdowns; they need another call once it is active.
    const bool isActive = GetGameObject()->ActiveInHierarchy();
    if (isActive) {
        StartRoutine(ShowEventEndingTimer(eventId));
    }
    switch (status) {
    case ButtonStatus::NotInitialised:
        break;
    case ButtonStatus::ComingSoon:
        m_character->SetSpeechBubbleText("COMING_SOON", true);
        break;
    case ButtonStatus::StartsInTime:
        if (isActive) {
            // The lock timer waits for the start of quest 1 and writes the bubble's text itself,
            // which is why this case sets none.
            StartRoutine(UpdateLockTimer(eventId, QuestController::QuestStartDate(1)));
        }
        break;
    case ButtonStatus::Introduction:
        m_character->SetSpeechBubbleText("WINTER_EVENT_COME_CHECK_EVENT", true);
        break;
    case ButtonStatus::NewQuestAvailable:
        m_character->SetSpeechBubbleText("WINTER_EVENT_NEW_QUEST_AVAILABLE", true);
        WeeklyQuestMenuButtonSpawner::SetNewQuestsAvailable(true);
        break;
    case ButtonStatus::CollectReward:
        m_character->SetSpeechBubbleText("WINTER_EVENT_COLLECT_REWARD", true);
        m_glow->SetActive(true);
        m_reward->SetActive(true);
        break;
    case ButtonStatus::QuestTracker:
        m_character->SetSpeechBubbleText("WINTER_EVENT_NEW_QUEST_AVAILABLE", false);
        ShowQuestTracker();
        break;
    case ButtonStatus::ChallengeLevels:
        m_character->SetSpeechBubbleText("WINTER_EVENT_PLAY_CHALLENGE_LEVELS", true);
        m_challengeLevelContainer->SetActive(true);
        break;
    }
}

void WinterEventButtonVisualizer::ShowQuestTracker()
{
    const Ref<QuestController> quests = QuestController::Find();
    const std::optional<QuestController::Quest> quest = quests ? quests->TryGetUncompletedQuest() : std::nullopt;
    // SetVisualState has already hidden the tracker's parts, so leaving here shows the character
    // without a tracker.
    if (!quest) {
        return;
    }
    // Progress comes from the quest, wording and week from the UI config with the same Id. Either
    // the config object or a matching entry may be missing; the tracker then still shows its
    // numbers.
    const Quests::QuestConfigSO* display = quests->QuestsUiConfig();
    const Quests::QuestConfig* config = nullptr;
    if (display != nullptr) {
        const auto found = std::ranges::find(display->quests, quest->Id, &Quests::QuestConfig::Id);
        config = found != display->quests.end() ? &*found : nullptr;
    }
    m_questText->GetGameObject()->SetActive(true);
    if (config != nullptr) {
        m_questText->SetShortLocalizationKey(config->ObjectiveLocalizationKey);
    } else {
        m_questText->SetTextWithoutLocalizing("");
    }
    m_valueProgressContainer->SetActive(true);
    m_valueProgressText->SetText(fmt::format("{}/{}", quest->Count, quest->Target));
    // 3 of 4 fills 0.75; without the casts, integer division would give 0. A target of 0 or less
    // counts as full, which also avoids dividing by zero.
    m_valueProgressFill->SetFillAmount(
        quest->Target > 0 ? static_cast<float>(quest->Count) / static_cast<float>(quest->Target) : 1.0f);
    // Without a config the week is unknown, and week 1 is counted.
    const int completed = quests->CompletedQuests(config != nullptr ? config->WeekNumber : 1);
    m_levelProgressContainer->SetActive(true);
    m_levelProgressText->SetText(fmt::format("{}/{}", completed, QuestsPerWeek));
    // Three completed quests read "3/4" and fill 0.75 of the bar.
    m_levelProgressFill->SetFillAmount(static_cast<float>(completed) * FillPerQuest);
}

// The id is taken by value because the coroutine outlives the call: a reference could dangle after
// the first co_await.
Routine WinterEventButtonVisualizer::UpdateLockTimer(std::string eventId, DateTime startsAt)
{
    while (startsAt > WallClock::Now()) {
        const std::string text
            = Localizer::GetLocalizationByIdentifier("WINTER_EVENT_STARTS_TIMER")
                  .InsertArguments({{"time", TimeUtil::FormatTimeLeftVerbose(startsAt - WallClock::Now())}});
        m_character->SetSpeechBubbleLocalizedText(text, true);
        co_await RealSecondsOrNewLanguage(TickSeconds);
    }
    // Reached at once if the start has already passed. The status becomes Introduction without
    // asking CurrentStatus.
    SetVisualState(eventId, ButtonStatus::Introduction);
}

Routine WinterEventButtonVisualizer::ShowEventEndingTimer(std::string eventId)
{
    const DateTime endsAt = EventController::Instance()->EventEndDate(eventId);
    // Whole days are compared: 7 days and 23 hours still count as 7 and show the tag, 8 days hide
    // it. The routine then ends, so the tag can appear only after another SetVisualState. An event
    // that is already over also leaves here, without the closing steps below.
    if (EventController::IsEventTimeOver(eventId) || (endsAt - WallClock::Now()).Days() > EndingTimerDays) {
        eventEndingTimer->SetActive(false);
        co_return;
    }
    eventEndingTimer->SetActive(true);
    while (endsAt > WallClock::Now()) {
        eventEndingTimerText->SetText(TimeUtil::FormatTimeLeftVerbose(endsAt - WallClock::Now()));
        co_await RealSecondsOrNewLanguage(TickSeconds);
    }
    // The button is about to be switched off, so a gamepad focus resting on it is first handed to
    // playButton.
    if (EventSystemManager::CurrentSelectedSceneObject() == GetGameObject()) {
        EventSystemManager::SetButtonActiveForGamePad(playButton);
    }
    const Ref<QuestController> quests = QuestController::Find();
    const Ref<VuzController> cloud = VuzController::Find();
    // The week's end stays past on every later visit of the menu: its screen comes once to a profile.
    const bool shownBefore = cloud && cloud->SelectedProfile() && cloud->SelectedProfile()->WinterEventEndPopupShown;
    // The end screen is for profiles that played at least one quest. Without a cloud controller
    // shownBefore is false, so the popup can still appear, but the showing is not recorded.
    if (quests && quests->AnyQuestPlayed() && !shownBefore) {
        PopupHost::Show<WinterEventEndPopup>();
        if (cloud) {
            cloud->UpdateWinterEventPopupShownState();
        }
    }
    // Comes last and does not depend on the popup: the button goes away for those who never
    // played, too.
    GetGameObject()->SetActive(false);
}

} // namespace tarnwick
