/*
 * Builds the event menu with one page per quest week, chooses the page it opens on, and keeps the
 * title and the tracker in step with scrolling. The spawner makes the pages in Awake, wires them
 * in OnEnable and picks the first one in Start, so these steps rely on that order. A scroll
 * reaches the spawner, which passes the page to the popup and then refreshes the page itself.
 * s_memory outlives a single menu, so a later opening can return to the page last shown. Pages
 * count from 0, weeks from 1.
 */
#include "features/events/WeeklyQuestMenuPopup.h"

#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "features/events/EventController.h"
#include "features/events/EventCountdown.h"
#include "features/events/QuestController.h"
#include "features/events/WeekPages.h"
#include "features/events/WeeklyChallengeLevelsView.h"
#include "features/events/WeeklyQuestPage.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/lobbies/EventLevelButtonView.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick {

REGISTER_COMPONENT(WeeklyQuestMenuButtonSpawner);
REGISTER_COMPONENT(WeeklyQuestMenuPopup);

namespace {

using WeekState = QuestController::WeeklyQuestState;

constexpr int FramesBeforeFocus = 2;
// Belongs with QuestsPerWeek: 4 quests at 0.25 each fill the bar exactly, so the two have to
// change together.
constexpr float TrackerFillPerQuest = 0.25f;
/// A level below three stars still has something to win.
constexpr int FullStars = 3;
const Vec2 ShadePivot{0.5f, 0.5f};

/// What the menu remembers while the game runs.
struct MenuMemory {
    // lastPage counts only for the profile named here; SelectInitialPage ignores it for another
    // one.
    std::string lastPlayer;
    int lastPage = 0;
    bool newQuestsAvailable = false;
};
EngineLocal<MenuMemory> s_memory;

std::string SelectedProfileName()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->OriginalName : std::string{};
}

} // namespace

bool WeeklyQuestMenuButtonSpawner::NewQuestsAvailable()
{
    return s_memory->newQuestsAvailable;
}

void WeeklyQuestMenuButtonSpawner::SetNewQuestsAvailable(bool available)
{
    s_memory->newQuestsAvailable = available;
}

void WeeklyQuestMenuButtonSpawner::Describe(Fields& fields)
{
    fields.Add("questPage", questPage);
    fields.Add("questPagesParent", questPagesParent);
    fields.Add("viewPort", viewPort);
    fields.Add("scrollController", scrollController);
    fields.Add("objectiveProgress", objectiveProgress);
    fields.Add("unlockPrompt", unlockPrompt);
}

void WeeklyQuestMenuButtonSpawner::Awake()
{
    InitializeQuestView();
    // Kept from this moment, so a change of the flag while the menu is open does not alter what
    // IsIntroductionShowing says.
    _introductionShown = WinterEventIntroductionPopup::IntroductionShown();
}

// Without a quest config, or with an empty one, no page is made; SelectInitialPage and PageAt
// allow for the empty list.
void WeeklyQuestMenuButtonSpawner::InitializeQuestView()
{
    const Ref<QuestController> quests = QuestController::Instance();
    if (quests->QuestsUiConfig() == nullptr || quests->QuestsUiConfig()->quests.empty()) {
        return;
    }
    const int weeks = quests->QuestWeeksTotalNumber();
    const float width = viewPort->Size().x;
    for (int index = 0; index < weeks; ++index) {
        const Ref<WeeklyQuestPage> page = Instantiate(questPage, questPagesParent->GetTransform());
        WeekPages::Prepare(page->GetGameObject(), index + 1, width);
        // Set ahead of Init, so that the page can already reach its spawner while it sets itself
        // up.
        page->Spawner = this;
        page->Init(quests->QuestsUiConfig(), index + 1);
        _questPages.push_back(page);
        page->RefreshQuestsProgression();
    }
    // Runs after the loop, because linking takes the full list of pages.
    WeekPages::Link(_questPages);
    WeekPages::SetPageWidths(*scrollController, weeks, width, questPagesParent->Spacing());
}

// Selecting a button that lies on another page raises that page's number and so scrolls to it. The
// loop covers the pages that Awake built; one made after this call would not be wired.
void WeeklyQuestMenuButtonSpawner::OnEnable()
{
    scrollController->OnPageScroll.Add(this, &WeeklyQuestMenuButtonSpawner::OnPageScroll);
    for (const Ref<WeeklyQuestPage>& page : _questPages) {
        for (const Ref<WeeklyQuestMenuButton>& button : page->QuestButtons()) {
            button->OnButtonSelected.Add(this, &WeeklyQuestMenuButtonSpawner::GotoPage);
        }
        page->Timer()->OnButtonSelected.Add(this, &WeeklyQuestMenuButtonSpawner::GotoPage);
    }
}

void WeeklyQuestMenuButtonSpawner::OnDisable()
{
    scrollController->OnPageScroll.RemoveAll(this);
    for (const Ref<WeeklyQuestPage>& page : _questPages) {
        for (const Ref<WeeklyQuestMenuButton>& button : page->QuestButtons()) {
            button->OnButtonSelected.RemoveAll(this);
        }
        page->Timer()->OnButtonSelected.RemoveAll(this);
    }
}

void WeeklyQuestMenuButtonSpawner::Start()
{
    SelectInitialPage();
}

int WeeklyQuestMenuButtonSpawner::CurrentPage() const
{
    return scrollController->GetCurrentPage();
}

void WeeklyQuestMenuButtonSpawner::GotoPage(int page)
{
    if (page != CurrentPage()) {
        scrollController->ScrollToLevelPage(page);
    }
}

// An index out of range gives an empty reference, so a caller can pass a neighbouring page's
// number and test the result.
Ref<WeeklyQuestPage> WeeklyQuestMenuButtonSpawner::PageAt(int page) const
{
    return page >= 0 && page < std::ssize(_questPages) ? _questPages[static_cast<std::size_t>(page)]
                                                       : Ref<WeeklyQuestPage>{};
}

void WeeklyQuestMenuButtonSpawner::OnPageScroll(int page)
{
    OnPageQuestScroll.Raise(page);
    RefreshPage(page);
}

void WeeklyQuestMenuButtonSpawner::RefreshPage(int page)
{
    RefreshTrackerUI(page, page + 1);
    if (const Ref<WeeklyQuestPage> shown = PageAt(page)) {
        shown->RefreshQuestsProgression();
        shown->SetPageNavigationRoutine();
        shown->RefreshWeeklyQuestState();
    }
    // Remembered with each refresh, so the next menu for the same profile opens here.
    s_memory->lastPage = page;
}

// Takes both numbers of the same week, such as page 2 and week 3. The progress and the prompt show
// only while the week's state is Started, and not on a challenge page, where the tracker's quest
// count does not apply.
void WeeklyQuestMenuButtonSpawner::RefreshTrackerUI(int page, int week)
{
    const bool show = QuestController::Instance()->GetQuestState(week) == WeekState::Started && !IsChallengePage(page);
    objectiveProgress->SetActive(show);
    unlockPrompt->SetActive(show);
}

bool WeeklyQuestMenuButtonSpawner::IsChallengePage(int page) const
{
    const Ref<WeeklyQuestPage> shown = PageAt(page);
    return shown && shown->IsChallengeLevels();
}

Ref<GameObject> WeeklyQuestMenuButtonSpawner::SelectQuestButton(int page, int quest) const
{
    const Ref<WeeklyQuestPage> shown = PageAt(page);
    if (!shown || quest < 0 || quest >= std::ssize(shown->QuestButtons())) {
        return {};
    }
    return shown->QuestButtons()[static_cast<std::size_t>(quest)]->GetGameObject();
}

bool WeeklyQuestMenuButtonSpawner::IsIntroductionShowing() const
{
    return !_introductionShown && PopupHost::IsOpen<WinterEventIntroductionPopup>();
}

// Uses the flag up: a call that finds it set clears it, so the next menu goes on to the other
// searches. When the remembered page or the introduction wins first, this is not called and the
// flag stays set.
bool WeeklyQuestMenuButtonSpawner::AreNewQuestsAvailable(int& page, Ref<GameObject>& focus) const
{
    if (!s_memory->newQuestsAvailable) {
        return false;
    }
    // The number of unlocked pages minus one is the last unlocked page, as long as the locked ones
    // come last: 3 unlocked of 5 give page 2. With none unlocked the result is -1, which the next
    // step raises to 0.
    page = static_cast<int>(std::ranges::count_if(_questPages, [](const Ref<WeeklyQuestPage>& p) {
        return !p->IsLocked();
    })) - 1;
    page = std::max(page, 0);
    s_memory->newQuestsAvailable = false;
    focus = SelectQuestButton(page, 0);
    return true;
}

// Searches in page order and gives up at the first locked week, so the weeks behind it are not
// looked at. A page that is not a quest page is taken to have a ChallengeView.
bool WeeklyQuestMenuButtonSpawner::HasClaimableRewards(int& page, Ref<GameObject>& focus) const
{
    for (int index = 0; index < std::ssize(_questPages); ++index) {
        const Ref<WeeklyQuestPage>& shown = _questPages[static_cast<std::size_t>(index)];
        if (shown->IsLocked()) {
            return false;
        }
        if (shown->IsQuests()) {
            for (const Ref<WeeklyQuestMenuButton>& button : shown->QuestButtons()) {
                if (button->IsClaimable()) {
                    page = index;
                    focus = button->GetGameObject();
                    return true;
                }
            }
        } else if (shown->ChallengeView()->IsGiftClaimable()) {
            page = index;
            focus = shown->ChallengeView()->GiftButton();
            return true;
        }
    }
    return false;
}

// Skips challenge pages and takes the first button that reports IsLocked, in page order and then
// button order. On failure page and focus stay untouched, which SelectInitialPage relies on when
// it tries the next search.
bool WeeklyQuestMenuButtonSpawner::HasUncompletedQuests(int& page, Ref<GameObject>& focus) const
{
    for (int index = 0; index < std::ssize(_questPages); ++index) {
        const Ref<WeeklyQuestPage>& shown = _questPages[static_cast<std::size_t>(index)];
        if (!shown->IsQuests()) {
            continue;
        }
        for (const Ref<WeeklyQuestMenuButton>& button : shown->QuestButtons()) {
            if (button->IsLocked()) {
                page = index;
                focus = button->GetGameObject();
                return true;
            }
        }
    }
    return false;
}

bool WeeklyQuestMenuButtonSpawner::HasUncompletedLevels(int& page, Ref<GameObject>& focus) const
{
    for (int index = 0; index < std::ssize(_questPages); ++index) {
        const Ref<WeeklyQuestPage>& shown = _questPages[static_cast<std::size_t>(index)];
        if (!shown->IsChallengeLevels()) {
            continue;
        }
        for (const Ref<EventLevelButtonView>& button : shown->ChallengeView()->LevelButtons()) {
            if (button->StarCount() < FullStars) {
                page = index;
                focus = button->GetGameObject();
                return true;
            }
        }
    }
    return false;
}

bool WeeklyQuestMenuButtonSpawner::HasLockedWeeks(int& page, Ref<GameObject>& focus) const
{
    for (int index = 0; index < std::ssize(_questPages); ++index) {
        const Ref<WeeklyQuestPage>& shown = _questPages[static_cast<std::size_t>(index)];
        if (shown->IsLocked()) {
            page = index;
            focus = shown->LockButton();
            return true;
        }
    }
    return false;
}

// Chooses by priority: the page last shown to the same profile, then the introduction, new quests,
// rewards to claim, uncompleted quests, levels short of stars, locked weeks, and failing all these
// the final page.
void WeeklyQuestMenuButtonSpawner::SelectInitialPage()
{
    if (_questPages.empty()) {
        return;
    }
    int page = 0;
    Ref<GameObject> focus;
    bool waitForIntroduction = false;
    if (SelectedProfileName() == s_memory->lastPlayer) {
        // The remembered page may lie past the end: page 4 with 3 pages becomes 2. The early
        // return for an empty list keeps the upper bound from falling below 0.
        page = std::clamp(s_memory->lastPage, 0, static_cast<int>(_questPages.size()) - 1);
        focus = PageAt(page)->DefaultButton();
    } else if (IsIntroductionShowing()) {
        page = 0;
        // Leaves the focus to FocusWhenIntroductionCloses, so that it is not taken from the popup
        // on top.
        waitForIntroduction = true;
    } else if (!AreNewQuestsAvailable(page, focus) && !HasClaimableRewards(page, focus)
        && !HasUncompletedQuests(page, focus) && !HasUncompletedLevels(page, focus) && !HasLockedWeeks(page, focus)) {
        // Reached when all five searches fail; the && chain stops at the first that succeeds, and
        // its page and focus then stand.
        page = static_cast<int>(_questPages.size()) - 1;
        focus = scrollController->PreviousButton();
    }
    scrollController->Init(page);
    s_memory->lastPage = page;
    s_memory->lastPlayer = SelectedProfileName();
    if (waitForIntroduction) {
        StartRoutine(FocusWhenIntroductionCloses());
    } else if (focus) {
        RoutineRunner::DoAfterFrames(
            this, [focus] { EventSystemManager::SetButtonActiveForGamePad(focus); }, FramesBeforeFocus);
    }
}

Routine WeeklyQuestMenuButtonSpawner::FocusWhenIntroductionCloses()
{
    co_await Until([] { return !PopupHost::IsOpen<WinterEventIntroductionPopup>(); });
    // The button is looked up after the wait and has to be active, since the menu may have changed
    // in the meantime. Page 0 is the one that SelectInitialPage opened for the introduction.
    if (const Ref<GameObject> first = SelectQuestButton(0, 0); first && first->ActiveInHierarchy()) {
        EventSystemManager::SetButtonActiveForGamePad(first);
    }
}

void WeeklyQuestMenuPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("eventDurationTimerText", eventDurationTimerText);
    fields.Add("weekTitleText", weekTitleText);
    fields.Add("pageHeader", pageHeader);
    fields.Add("progressContainer", progressContainer);
    fields.Add("objectiveProgressText", objectiveProgressText);
    fields.Add("objectiveProgressBar", objectiveProgressBar);
    fields.Add("helpButton", helpButton);
    fields.Add("scrollController", scrollController);
    fields.Method("OnHelpButtonClick", this, &WeeklyQuestMenuPopup::OnHelpButtonClick);
}

Ref<WeeklyQuestMenuButtonSpawner> WeeklyQuestMenuPopup::Spawner() const
{
    return GetComponent<WeeklyQuestMenuButtonSpawner>();
}

void WeeklyQuestMenuPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, content);
    const Ref<SmallRoundButtonsPopup> buttons = SmallRoundButtonsPopup::OpenOrShow();
    buttons->SetBackButtonOnly(SceneTag::MainMenu);
    m_backButton = buttons->BackButton();
    // Recorded for ResetProgressContainer, which would otherwise put the container at zero.
    progressContainerStartPosition = RectTransform::Of(progressContainer)->AnchoredPosition();
}

void WeeklyQuestMenuPopup::SetShade(Ref<RectTransform> shade)
{
    Popup::SetShade(shade);
    WeekPages::PlaceShade(shade, ShadePivot);
}

void WeeklyQuestMenuPopup::OnEnable()
{
    Popup::OnEnable();
    Spawner()->OnPageQuestScroll.Add(this, &WeeklyQuestMenuPopup::OnQuestPageScroll);
}

void WeeklyQuestMenuPopup::OnDisable()
{
    Popup::OnDisable();
    Spawner()->OnPageQuestScroll.RemoveAll(this);
}

void WeeklyQuestMenuPopup::OnStart()
{
    Popup::OnStart();
    weekTitleText->SetArgument("WeekNum", 1);
    weekTitleText->SetShortLocalizationKey("WINTER_EVENT_WEEK");
    // Has to be known before the timer routine starts, because the countdown subtracts the clock
    // from it.
    _eventEndTime = EventController::Instance()->EventEndDate(EventId);
    StartRoutine(ShowEventTimerRoutine());
    // Fills the title and the tracker for the page already open, without waiting for a scroll.
    OnQuestPageScroll(scrollController->GetCurrentPage());
}

void WeeklyQuestMenuPopup::OnQuestPageScroll(int page)
{
    weekTitleText->SetArgument("WeekNum", page + 1);
    weekTitleText->SetShortLocalizationKey("WINTER_EVENT_WEEK");
    RefreshTitle(page);
    // With 2 completed quests the text reads "2/4" and the bar is filled to 0.5.
    const int completed = QuestController::Instance()->CompletedQuests(page + 1);
    objectiveProgressText->SetText(fmt::format("{}/{}", completed, QuestsPerWeek));
    objectiveProgressBar->SetFillAmount(static_cast<float>(completed) * TrackerFillPerQuest);
}

// A call for a page other than the current one is ignored, so it cannot put its header over
// another week. The header stays hidden unless the week's state is Started.
void WeeklyQuestMenuPopup::RefreshTitle(int page)
{
    if (page != scrollController->GetCurrentPage()) {
        return;
    }
    const bool started = QuestController::Instance()->GetQuestState(page + 1) == WeekState::Started;
    pageHeader->GetGameObject()->SetActive(started);
    pageHeader->SetShortLocalizationKey(Spawner()->IsChallengePage(page) ? "CHALLENGES" : "WINTER_EVENT_QUESTS");
}

// Undoes a shift or fade of the container, such as one made by code that reaches it through
// ProgressContainer().
void WeeklyQuestMenuPopup::ResetProgressContainer()
{
    RectTransform::Of(progressContainer)->SetAnchoredPosition(progressContainerStartPosition);
    progressContainer->GetOrAddComponent<CanvasGroup>()->SetAlpha(1.0f);
}

// The time left is worked out afresh from the end date whenever the first lambda is called, so no
// error adds up between updates. The second supplies the text for an event that is over, and the
// third writes to the label.
Routine WeeklyQuestMenuPopup::ShowEventTimerRoutine()
{
    return ShowEventCountdown([this] { return _eventEndTime - WallClock::Now(); }, [] { return std::string("Ended"); },
        [this](const std::string& text) { eventDurationTimerText->SetText(text); });
}

void WeeklyQuestMenuPopup::OnHelpButtonClick()
{
    PopupHost::Show<WinterEventIntroductionPopup>();
}

bool WeeklyQuestMenuPopup::OnBackButtonPressed()
{
    SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    return true;
}

} // namespace tarnwick
