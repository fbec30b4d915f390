/*
 * Builds the golden eggs' screen once the level scores are known. Awake resets the score query and
 * requests the scores, Start launches a routine that waits for the first query, and
 * InitializeLevelView then binds the placed buttons to their eggs and levels. The bound buttons go
 * into m_levelButtonViews, which afterwards serves score updates, the default selection and the
 * starting page. Whether the last page is shown depends on two separate states: that it is
 * unlocked, and that its animation is no longer pending.
 */
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"

#include "features/shop/GoldenEggsController.h"
#include "features/shop/HolidayCalendarController.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/shell/GameEvents.h"
#include "menus/calendar/HolidayCalendarPopup.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/goldeneggs/GoldenEggsLevelButton.h"
#include "menus/lobbies/ProfileSetting.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"
#include "view/input/InputManager.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(GoldenEggsButtonSpawner);

namespace {

ProfileSetting LastPageAnimationSetting()
{
    return {"_page3animation"};
}

} // namespace

void GoldenEggPage::Describe(Fields& fields)
{
    fields.Add("buttons", buttons);
}

bool GoldenEggsButtonSpawner::PlayLastPageAnimation()
{
    return LastPageAnimationSetting().IsOn();
}

void GoldenEggsButtonSpawner::SetPlayLastPageAnimation(bool pending)
{
    // While this is on, InitializeLevelView does not activate the last page and lights the ribbon
    // glow instead, provided the page is unlocked.
    LastPageAnimationSetting().SetOn(pending);
}

bool GoldenEggsButtonSpawner::LastPageUnlocked()
{
    // The calendar alone opens the page: the episodes whose end would open it too are not in the game.
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Find();
    // Without a calendar controller the page counts as locked.
    return calendar && calendar->AnyRewardLevelUnlocked();
}

void GoldenEggsButtonSpawner::Describe(Fields& fields)
{
    // The strings name the fields here, and four of them differ from their members by lacking the
    // leading m. The map of bound buttons is not listed, as it is filled while the screen is
    // built.
    fields.Add("m_PageParent", m_PageParent);
    fields.Add("m_pages", m_pages);
    fields.Add("m_eggPages", m_eggPages);
    fields.Add("m_ViewPort", m_ViewPort);
    fields.Add("m_starsContainer", m_starsContainer);
    fields.Add("m_controller", m_controller);
    fields.Add("_ribbonGlow", m_ribbonGlow);
    fields.Add("_preHolidayButton", m_preHolidayButton);
    fields.Add("_postHolidayButton", m_postHolidayButton);
    fields.Add("_dummyButton", m_dummyButton);
}

void GoldenEggsButtonSpawner::Awake()
{
    SetSingletonName();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // The reset comes before the new request; the routine begun in Start then waits on this same
    // controller's first query.
    island->ScoreQueryReset();
    TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
}

void GoldenEggsButtonSpawner::Start()
{
    StartRoutine(BuildOnceScoresArrive());
}

void GoldenEggsButtonSpawner::OnDestroy()
{
    for (const auto& [key, button] : m_levelButtonViews) {
        // A button may be gone before the spawner is, so each is checked before its event is
        // touched.
        if (button) {
            button->LevelFocused.RemoveAll(this);
        }
    }
    Singleton::OnDestroy();
}

Routine GoldenEggsButtonSpawner::BuildOnceScoresArrive()
{
    const Task<> scores = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await scores;
    // An exception while building ends in the log, and the steps after the one that failed are
    // skipped.
    try {
        InitializeLevelView();
        // Raised after the binding, so that listeners find the buttons already in
        // LevelButtonViews().
        GameEvents::Levels::LevelButtonsSpawned.Raise();
        // Both handlers are added only now, so neither meets a half-built screen. Scores that came
        // earlier are not lost, since InitializeButton reads the current ones itself.
        GameEvents::Lobby::InputModeChange.Add(this, &GoldenEggsButtonSpawner::InputModeChanged);
        GameEvents::TournamentLevels::ScoreChanged.Add(this, &GoldenEggsButtonSpawner::OnScoreChanged);
        // The exchange clears the request as it reads it, so it moves the screen only once.
        if (std::exchange(HolidayCalendarButtonSpawner::RewardLevel(), false)) {
            GotoPage(HolidayCalendarPage);
        }
        // Here -1 means that no page was remembered. If both requests are present, this scroll is
        // asked for last. The value is reset so that the next visit starts on its usual page.
        if (const int page = GoldenEggsController::LastActiveLevelsPage(); page != -1) {
            GotoPage(page);
            GoldenEggsController::SetLastActiveLevelsPage(-1);
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize GoldenEggsButtonSpawner: {}", error.what());
    }
}

void GoldenEggsButtonSpawner::InitializeLevelView()
{
    const float viewport = m_ViewPort ? m_ViewPort->Size().x : 0.0f;
    // A viewport 1000 wide with a spacing of 50 gives a step of -1050, and so positions 0, -1050
    // and -2100: the content moves left as the page number rises.
    const float step = -((m_PageParent ? m_PageParent->Spacing() : 0.0f) + viewport);
    std::vector<float> positions;
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        if (const Ref<LayoutElement> element = m_pages[page]->GetComponent<LayoutElement>()) {
            // Each page is made as wide as the viewport, which is what the positions assume; its
            // height is kept.
            element->SetPreferredSize({viewport, element->PreferredSize().y});
        }
        positions.push_back(step * static_cast<float>(page));
    }

    const Ref<GoldenEggsController> eggs = GoldenEggsController::Instance();
    for (std::size_t page = 0; page < m_eggPages.size(); ++page) {
        for (const Ref<GameObject>& button : m_eggPages[page].buttons) {
            if (!button) {
                continue;
            }
            // The object's name is the only link between a placed button and its egg. A name that
            // is no number, or a number without an entry, skips that button alone and leaves it as
            // it was placed.
            const std::optional<long long> number = Strings::ParseInteger(button->Name());
            if (!number) {
                Log::Warning("Wrong format of GE button name {}", button->Name());
                continue;
            }
            const auto entry = eggs->GetEntryByEggNumber(static_cast<int>(*number));
            if (!entry) {
                Log::Warning("No golden egg entry found for egg number {}", *number);
                continue;
            }
            InitializeButton(button, *entry, static_cast<int>(page));
        }
    }

    const bool showLastPage = LastPageUnlocked() && !PlayLastPageAnimation();
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        // With nine pages, 0 to 7 are turned on regardless and page 8 only when it may be shown.
        if (page + 1 < m_pages.size() || showLastPage) {
            m_pages[page]->SetActive(true);
        }
    }
    if (m_starsContainer) {
        m_starsContainer->SetActive(true);
    }
    // These are scroll positions, despite the method's name. This part has to follow the binding
    // loop, because GetInitialPage and the default selection read the bound buttons and would
    // otherwise find none.
    m_controller->SetPageWidths(std::move(positions));
    m_controller->Init(GetInitialPage());
    if (const Ref<GameObject> selection = GetLevelForDefaultSelection()) {
        EventSystemManager::SetButtonActiveForGamePad(selection);
    }
    // An unlocked page is either still to be revealed, which lights the glow, or already shown,
    // which lets navigation reach it. Navigation is not set up here in the first case, as the page
    // is still hidden.
    if (LastPageUnlocked()) {
        if (PlayLastPageAnimation()) {
            if (m_ribbonGlow) {
                m_ribbonGlow->SetActive(true);
            }
        } else {
            ActivateNavigationToLastPage();
        }
    }
    // The padlocked stand-in for the last page goes once the page itself is there.
    if (showLastPage && m_dummyButton) {
        m_dummyButton->SetActive(false);
    }
}

void GoldenEggsButtonSpawner::InitializeButton(
    Ref<GameObject> buttonObject, const ServerResponse::GetGoldenEggsEntry& entry, int page)
{
    const auto& levels = BirdIslandController::Instance()->CurrentLevels();
    // The keys carry an extension and the reward level does not: a key "egg.x" matches the reward
    // level "egg". The cut is at the first dot, and a key without one is compared whole.
    const auto level = std::ranges::find_if(levels, [&](const auto& pair) {
        return std::string_view(pair.first).substr(0, pair.first.find('.')) == entry.RewardLevel;
    });
    if (level == levels.end()) {
        Log::Warning("Level resource not found for reward level {}", entry.RewardLevel);
        return;
    }
    const Ref<GoldenEggsController> eggs = GoldenEggsController::Instance();
    // The mooncake egg has an unlock state of its own; the others are looked up by their reward
    // level.
    const bool acquired = entry.EggNumber == GoldenEggsController::MooncakeEggNumber
        ? GoldenEggsController::MooncakeGoldenEggUnlocked()
        : eggs->IsGoldenEggAcquiredForReward(entry.RewardLevel);
    // Turned on only after the level was found, so a button without a level is not activated here.
    buttonObject->SetActive(true);
    const Ref<GoldenEggsLevelButton> button = buttonObject->GetComponent<GoldenEggsLevelButton>();
    if (!button) {
        return;
    }
    // Keyed by the level's full key, extension included.
    m_levelButtonViews[level->first] = button;
    button->SetLevelButtonInfo(acquired, entry.Id, entry.RewardLevel, level->second);
    const std::optional<TournamentScores>& scores = TournamentNetworkHandler::CurrentTournamentScores();
    // The scores may be absent even now; the button is then told so with a null pointer.
    button->OnScoreChanged(scores ? &*scores : nullptr);
    button->PageNumber = page;
    // Focus reaching a button scrolls to its page, so moving by controller brings hidden pages
    // into view.
    button->LevelFocused.Add(this, &GoldenEggsButtonSpawner::GotoPage);

    const Ref<Button> control = button->GetButton();
    Navigation navigation = control->GetNavigation();
    // Only a button with explicit navigation and nothing below it is led down to the back button;
    // a target that was set by hand stays.
    if (navigation.mode == NavigationMode::Explicit && !navigation.down) {
        if (const Ref<SmallRoundButtonsPopup> round = PopupHost::Get<SmallRoundButtonsPopup>()) {
            navigation.down = round->BackButton().As<Selectable>();
            control->SetNavigation(navigation);
        }
    }
}

void GoldenEggsButtonSpawner::OnScoreChanged(const TournamentScores& scores)
{
    for (const auto& [key, button] : m_levelButtonViews) {
        button->OnScoreChanged(&scores);
    }
}

// Tries the last played level, then the lowest numbered one not completed, then the lowest of all.
// With levels 3, 5 and 9, of which only 3 is completed, a last level of 9 selects 9, and none
// selects 5; once all are completed it is 3. Null only when no button was bound.
Ref<GoldenEggsLevelButton> GoldenEggsButtonSpawner::GetLevelViewForDefaultSelection() const
{
    if (m_levelButtonViews.empty()) {
        return nullptr;
    }
    // A negative number means no last level. One that is not on this screen falls through to the
    // search below.
    if (const int last = GameController::LastLevelPlayed(); last >= 0) {
        for (const auto& [key, button] : m_levelButtonViews) {
            if (button->LevelNumber == last) {
                return button;
            }
        }
    }
    std::vector<Ref<GoldenEggsLevelButton>> ordered;
    for (const auto& [key, button] : m_levelButtonViews) {
        ordered.push_back(button);
    }
    // The map is keyed by level name, so the buttons are sorted by number first; the stable sort
    // keeps the map's order for equal numbers.
    std::ranges::stable_sort(ordered, {}, [](const Ref<GoldenEggsLevelButton>& button) { return button->LevelNumber; });
    const auto open = std::ranges::find_if(ordered, [](const auto& button) { return !button->Completed(); });
    return open != ordered.end() ? *open : ordered.front();
}

Ref<GameObject> GoldenEggsButtonSpawner::GetLevelForDefaultSelection() const
{
    const Ref<GoldenEggsLevelButton> button = GetLevelViewForDefaultSelection();
    return button ? button->GetGameObject() : nullptr;
}

int GoldenEggsButtonSpawner::GetInitialPage() const
{
    const Ref<GoldenEggsLevelButton> button = GetLevelViewForDefaultSelection();
    // A screen without bound buttons opens on page 0.
    return button ? button->PageNumber : 0;
}

void GoldenEggsButtonSpawner::GotoPage(int page)
{
    m_controller->ScrollToLevelPage(page);
}

// Reveals the page and puts out the glow, but leaves the pending flag, the navigation and the
// dummy button as they are.
void GoldenEggsButtonSpawner::SetLastPageActive()
{
    if (!m_pages.empty()) {
        m_pages.back()->SetActive(true);
    }
    if (m_ribbonGlow) {
        m_ribbonGlow->SetActive(false);
    }
}

void GoldenEggsButtonSpawner::ActivateNavigationToLastPage()
{
    // An unset object, or one without a level button, gives null. If that is the button before the
    // page, no link is made.
    const auto control = [](const Ref<GameObject>& object) {
        const Ref<GoldenEggsLevelButton> button = object ? object->GetComponent<GoldenEggsLevelButton>() : nullptr;
        return button ? button->GetButton() : nullptr;
    };
    if (const Ref<Button> pre = control(m_preHolidayButton)) {
        UIExtensions::SetRightNavigation(pre.As<Selectable>(), control(m_postHolidayButton).As<Selectable>());
    }
}

void GoldenEggsButtonSpawner::InputModeChanged()
{
    const Ref<InputManager> input = InputManager::Find();
    // Only a controller needs a selected button, and while a modal popup is open the selection is
    // not taken from it.
    if (input && input->InputMode() == InputMode::Controller && GameController::Instance()->ModalPopupsOpen == 0) {
        if (const Ref<GameObject> selection = GetLevelForDefaultSelection()) {
            EventSystemManager::SetButtonActiveForGamePad(selection);
        }
    }
}

} // namespace tarnwick
