/*
 * Runs the egg hunt screen as two cooperating components: the popup owns the title, countdown and
 * help button, while the spawner builds the week pages and picks the one to open on. The popup's
 * Init passes the event id to the spawner, which creates the pages, and the spawner's Start then
 * positions the scroll controller on them. Both listen to the same scroll controller, one to
 * update the title and the other to remember the page. Pages count from 0 and weeks from 1, so
 * page 0 shows week 1.
 */
#include "features/events/EggHuntMenuPopup.h"

#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "features/events/EggHuntWeekPage.h"
#include "features/events/EventController.h"
#include "features/events/EventCountdown.h"
#include "features/events/WeekPages.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/EggHuntLevelButtonView.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntWeekPageSpawner);
REGISTER_COMPONENT(EggHuntMenuPopup);

namespace {

constexpr float IntroductionDelay = 0.2f;
const Vec2 ShadePivot{0.5f, 0.6f};

/// The page last seen, while the game runs.
struct LastPage {
    int page = 0;
    std::string player;
    std::string eventId;
};
EngineLocal<LastPage> s_lastPage;

// Gives an empty name when there is no cloud controller or no selected profile.
std::string SelectedProfileName()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->OriginalName : std::string{};
}

} // namespace

void EggHuntWeekPageSpawner::Describe(Fields& fields)
{
    fields.Add("pageTemplate", pageTemplate);
    fields.Add("pageParent", pageParent);
    fields.Add("viewPort", viewPort);
    fields.Add("scrollController", scrollController);
}

void EggHuntWeekPageSpawner::SetEventId(std::string eventId)
{
    m_eventId = std::move(eventId);
    InitializeView();
}

int EggHuntWeekPageSpawner::CurrentPage() const
{
    return scrollController->GetCurrentPage();
}

void EggHuntWeekPageSpawner::GotoPage(int page)
{
    scrollController->ScrollToLevelPage(page);
}

// Needs m_eventId to be set. It appends to m_pages without clearing it, so it should run once for
// each spawner.
void EggHuntWeekPageSpawner::InitializeView()
{
    const int weeks = EventController::Instance()->GetNumberOfWeeks(m_eventId);
    const float width = viewPort->Size().x;
    for (int index = 0; index < weeks; ++index) {
        const Ref<EggHuntWeekPage> page = Instantiate(pageTemplate, pageParent->GetTransform());
        WeekPages::Prepare(page->GetGameObject(), index + 1, width);
        page->Init(index + 1, m_eventId);
        page->OnButtonSelected.Add(this, &EggHuntWeekPageSpawner::GotoPage);
        m_pages.push_back(page);
    }
    // Linking and page widths come after the loop because they concern the whole set of pages.
    WeekPages::Link(m_pages);
    WeekPages::SetPageWidths(*scrollController, weeks, width, pageParent->Spacing());
}

// The first rule that applies wins: the tutorial forces page 0, then comes the remembered page,
// then page 1 while HasSecondWeekStartedShownOnce holds, then a week with rewards, and finally
// page 1.
int EggHuntWeekPageSpawner::ChooseFirstPage() const
{
    const bool notVisited = EventController::HasSecondWeekStartedShownOnce(m_eventId);
    const Ref<EventController> events = EventController::Instance();
    if (EggHuntEventTutorialPopup::ShouldShow()) {
        return 0;
    }
    // Player and event must both match, so a page remembered under another profile or event is not
    // reused.
    if (s_lastPage->player == SelectedProfileName() && s_lastPage->eventId == m_eventId) {
        return s_lastPage->page;
    }
    if (notVisited) {
        return 1;
    }
    int week = -1;
    // Claimable rewards go before locked ones: the second call is made only when the first finds
    // nothing.
    if (events->HasClaimableRewards(m_eventId, week) || events->HasLockedRewards(m_eventId, week)) {
        return week;
    }
    return 1;
}

void EggHuntWeekPageSpawner::Start()
{
    // The page is chosen before SecondWeekVisited is called below, because the choice reads the
    // state that this visit concerns.
    const int page = ChooseFirstPage();
    if (EggHuntEventTutorialPopup::ShouldShow()) {
        RoutineRunner::DoAfterRealtimeDelay(
            this, IntroductionDelay, [] { PopupHost::Show<EggHuntEventTutorialPopup>(); });
    }
    if (EventController::HasSecondWeekStartedShownOnce(m_eventId)) {
        EventController::SecondWeekVisited(m_eventId);
    }
    GameEvents::Lobby::InputModeChange.Add(this, &EggHuntWeekPageSpawner::OnInputModeChange);
    // Subscribed before Init, so that a scroll reported while the controller moves to its first
    // page is not missed.
    scrollController->OnPageScroll.Add(this, &EggHuntWeekPageSpawner::OnPageScroll);
    scrollController->Init(page);
    FocusPage(CurrentPage());
}

void EggHuntWeekPageSpawner::OnPageScroll(int page)
{
    // A scroll reported while this component is inactive or disabled must not overwrite the
    // remembered page.
    if (!IsActiveAndEnabled()) {
        return;
    }
    *s_lastPage = {page, SelectedProfileName(), m_eventId};
}

void EggHuntWeekPageSpawner::OnInputModeChange()
{
    // With a modal popup open, moving the focus to a page button would take the selection away
    // from that popup.
    if (EventSystemManager::IsControllerMode() && GameController::Instance()->ModalPopupsOpen == 0) {
        FocusPage(CurrentPage());
    }
}

void EggHuntWeekPageSpawner::FocusPage(int page) const
{
    // The index is checked against the pages built, since an event may have no weeks, and a page
    // may have no default button. In either case the focus stays where it is.
    if (page >= 0 && page < std::ssize(m_pages) && m_pages[static_cast<std::size_t>(page)]->DefaultButton()) {
        EventSystemManager::SetButtonActiveForGamePad(m_pages[static_cast<std::size_t>(page)]->DefaultButton());
    }
}

void EggHuntMenuPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("eventDurationTimerText", eventDurationTimerText);
    fields.Add("weekTitleText", weekTitleText);
    fields.Add("helpButton", helpButton);
    fields.Add("scrollController", scrollController);
    fields.Add("pigsAnimation", pigsAnimation);
    fields.Method("OnHelpButtonClick", this, &EggHuntMenuPopup::OnHelpButtonClick);
}

void EggHuntMenuPopup::Init(Ref<PopupHost> host, std::any content)
{
    // The content is passed on as a copy because it is read again below. Moving it here would make
    // the cast fail and leave the event id empty.
    Popup::Init(host, content);
    const std::string* id = std::any_cast<std::string>(&content);
    m_eventId = id != nullptr ? *id : std::string{};
    GetComponent<EggHuntWeekPageSpawner>()->SetEventId(m_eventId);
    const Ref<SmallRoundButtonsPopup> buttons = SmallRoundButtonsPopup::OpenOrShow();
    buttons->SetBackButtonOnly(SceneTag::MainMenu);
    backButton = buttons->BackButton();
    scrollController->OnPageScroll.Add(this, &EggHuntMenuPopup::OnPage);
}

void EggHuntMenuPopup::SetShade(Ref<RectTransform> shade)
{
    Popup::SetShade(shade);
    WeekPages::PlaceShade(shade, ShadePivot);
}

void EggHuntMenuPopup::OnStart()
{
    Popup::OnStart();
    weekTitleText->SetArgument("WeekNum", 1);
    weekTitleText->SetShortLocalizationKey("EGGHUNT_PLAN_WEEK");
    // The end time must be known before the routine starts, since the countdown subtracts the
    // clock from it.
    m_eventEndTime = EventController::Instance()->EventEndDate(m_eventId);
    StartRoutine(ShowEventTimerRoutine());
}

void EggHuntMenuPopup::OnPage(int page)
{
    weekTitleText->SetArgument("WeekNum", page + 1);
    weekTitleText->SetShortLocalizationKey("EGGHUNT_PLAN_WEEK");
    // The animation shows only for weeks that have begun: scrolling to page 1 asks about week 2.
    pigsAnimation->SetActive(EventController::HasWeekStarted(m_eventId, page + 1));
}

Routine EggHuntMenuPopup::ShowEventTimerRoutine()
{
    // The time left is computed afresh from the event clock at each call, so it follows the clock
    // instead of adding up its own error. The second callback supplies the text to use in place of
    // a time.
    return ShowEventCountdown([this] { return m_eventEndTime - EventController::Clock().ToLocalTime(); },
        [this] {
            return EventController::IsEventTimeOver(m_eventId)
                ? Localizer::GetLocalizationByIdentifier("EVENT_HAS_ENDED_TITLE").translation
                : std::string("---");
        },
        [this](const std::string& text) { eventDurationTimerText->SetTextWithoutLocalizing(text); });
}

void EggHuntMenuPopup::OnHelpButtonClick()
{
    PopupHost::Show<EggHuntEventTutorialPopup>();
}

bool EggHuntMenuPopup::OnBackButtonPressed()
{
    SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    return true;
}

} // namespace tarnwick
