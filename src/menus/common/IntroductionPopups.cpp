/*
 * Runs the popups that introduce events and features. Most share a base whose routines fade in a
 * backdrop, raise a panel, and on confirmation play this backwards before closing the popup. One
 * flag marks the movement and is tied to the input module, so input returns when a routine ends or
 * the popup is destroyed. The introductions differ in when they store that they were seen: the egg
 * hunt on closing, the leaderboard and the winter event on opening.
 */
#include "menus/common/IntroductionPopups.h"

#include "cloud/profiles/SeenRecord.h"
#include "features/events/LeaderboardsController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntEventTutorialPopup);
REGISTER_COMPONENT(LeaderboardTutorialPopup);
REGISTER_COMPONENT(WinterEventIntroductionPopup);
REGISTER_COMPONENT(MirrorWorldsDialogPopup);

namespace {

constexpr float StepSeconds = 0.2f;
constexpr float ShortDelay = 0.05f;
constexpr float ExitDelay = 0.1f;
// The panel rests at height 0, so it comes from below and leaves further down than it came from.
constexpr float EntranceY = -1500.0f;
constexpr float ExitY = -2500.0f;

constexpr SeenRecord LeaderboardRecord{
    "_lb_intro", &PlayerProfile::LeaderboardTutorialShown, &VuzController::UpdateLeaderboardTutorialShownState};
constexpr SeenRecord WinterEventRecord{
    "_we_intro", &PlayerProfile::WinterEventIntroductionShown, &VuzController::UpdateWinterEventIntroductionShownState};

/// The title of the episode that this week's competition plays.
void ShowCompetitionEpisodeTitle(const Ref<LocalizedRichTextText>& text)
{
    // If the label, a controller or the episode is missing, the label keeps the text it had.
    const Ref<LeaderboardsController> competition = LeaderboardsController::Find();
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    if (!text || !competition || !episodes) {
        return;
    }
    // Find gives a pointer to a stored pointer, so both the entry and what it holds are tested.
    if (const EpisodeItemDataPtr* episode = episodes->EpisodeInfoList.Find(competition->CurrentEpisode());
        episode && *episode) {
        text->SetShortLocalizationKey((*episode)->TitleLocalizationKey);
    }
}

} // namespace

void RisingPanelPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_background", m_background);
    // The key differs from the member's name here, so renaming the member must not change the key.
    fields.Add("m_content", m_panel);
    fields.Method("TweenOut", this, &RisingPanelPopup::TweenOut);
}

void RisingPanelPopup::TweenIn()
{
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
    StartRoutine(Rise());
}

void RisingPanelPopup::TweenOut()
{
    // A second press during the movement is ignored; otherwise two routines would move the same
    // panel and each would close the popup.
    if (!m_isMoving) {
        StartRoutine(Sink());
    }
}

void RisingPanelPopup::SetMoving(bool isMoving)
{
    // Flag and input module change together, which lets OnDestroy tell from the flag whether input
    // is still off.
    m_isMoving = isMoving;
    EventSystemManager::SetStateOfInputModule(!isMoving);
}

/// A change of scene may cut the movement short.
void RisingPanelPopup::OnDestroy()
{
    MenuDialog::OnDestroy();
    // The routine's own last step may never come, and input would then stay off in the next scene.
    if (m_isMoving) {
        SetMoving(false);
    }
}

Routine RisingPanelPopup::Rise()
{
    // Start values come first, so the panel is out of sight and at zero size while the backdrop
    // fades in.
    m_background->SetAlpha(0.0f);
    m_panel->SetAnchoredPosition({0.0f, EntranceY});
    m_panel->SetLocalScale(0.0f);
    SetMoving(true);
    const Tween fade = Tweens::Alpha(m_background, 1.0f, StepSeconds).SetDelay(ShortDelay);
    // The panel waits for the backdrop: 0.05 s of delay and 0.2 s of fading, then 0.2 s of rising,
    // about 0.45 s in all.
    co_await fade;
    // The scaling is not awaited, as it runs beside the rise and lasts just as long.
    Tweens::Scale(m_panel, 1.0f, StepSeconds).SetEase(Ease::OutCubic);
    const Tween rise = Tweens::MoveAnchored(m_panel, Vec2(0.0f), StepSeconds).SetEase(Ease::OutCubic);
    co_await rise;
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
    SetMoving(false);
}

Routine RisingPanelPopup::Sink()
{
    SetMoving(true);
    co_await Seconds(ExitDelay);
    Tweens::Scale(m_panel, 0.0f, StepSeconds).SetEase(Ease::InCubic);
    const Tween sink
        = Tweens::MoveAnchored(m_panel, {0.0f, ExitY}, StepSeconds).SetEase(Ease::InCubic).SetDelay(ShortDelay);
    // The move ends last, 0.05 s after the scaling, so it is the one to wait for. With the first
    // pause and the final fade the exit takes about 0.55 s.
    co_await sink;
    const Tween fade = Tweens::Alpha(m_background, 0.0f, StepSeconds);
    co_await fade;
    // Input has to be back on before closing, since Close may end this popup.
    SetMoving(false);
    Close();
}

bool EggHuntEventTutorialPopup::IntroductionShown()
{
    return VuzController::Instance()->CheckProfileFlag(EggHuntIntroductionShown);
}

void EggHuntEventTutorialPopup::SetIntroductionShown(bool shown)
{
    VuzController::Instance()->UpdateProfileFlags(EggHuntIntroductionShown, shown);
}

void EggHuntEventTutorialPopup::Describe(Fields& fields)
{
    RisingPanelPopup::Describe(fields);
    fields.Add("m_episodeText", m_episodeText);
}

void EggHuntEventTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    ShowCompetitionEpisodeTitle(m_episodeText);
    // Read once at opening, so that Close writes the flag only if the popup was still unseen then.
    m_firstTimeShown = ShouldShow();
    BeginModal();
    TweenIn();
}

void EggHuntEventTutorialPopup::Close()
{
    MenuDialog::Close();
    if (m_firstTimeShown) {
        SetIntroductionShown(true);
    }
}

bool LeaderboardTutorialPopup::IntroductionShown()
{
    return LeaderboardRecord.Read();
}

void LeaderboardTutorialPopup::SetIntroductionShown(bool shown)
{
    LeaderboardRecord.Write(shown);
}

void LeaderboardTutorialPopup::Describe(Fields& fields)
{
    RisingPanelPopup::Describe(fields);
    fields.Add("m_episodeText", m_episodeText);
}

void LeaderboardTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    ShowCompetitionEpisodeTitle(m_episodeText);
    // Stored before the panel moves, so a popup cut short by a change of scene still counts as
    // seen.
    SetIntroductionShown(true);
    TweenIn();
}

bool WinterEventIntroductionPopup::IntroductionShown()
{
    return WinterEventRecord.Read();
}

void WinterEventIntroductionPopup::SetIntroductionShown(bool shown)
{
    WinterEventRecord.Write(shown);
}

void WinterEventIntroductionPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_completeAllQuestText", m_completeAllQuestText);
}

void WinterEventIntroductionPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // The text is already localized here, with 4 put in for QuestCount, so it must not be looked
    // up as a key again.
    m_completeAllQuestText->SetTextWithoutLocalizing(
        Localizer::GetLocalizationByIdentifier("WINTER_EVENT_INTRODUCTION_3")
            .InsertArguments({{"QuestCount", TotalQuests}}));
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
    SetIntroductionShown(true);
}

void MirrorWorldsDialogPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    TweenIn();
}

bool MirrorWorldsDialogPopup::OnBackButtonPressed()
{
    // Back takes the same way out as the confirm button, and true is returned even if the panel is
    // still moving.
    TweenOut();
    return true;
}

} // namespace tarnwick
