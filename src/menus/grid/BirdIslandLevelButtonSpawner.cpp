/*
 * Builds the scrolling level grid of the selected episode and keeps its locks, totals and
 * controller links up to date. Awake requests the scores, and a routine begun in Start waits for
 * them before it creates the pages, since the lock states and the starting page depend on them.
 * Buttons are kept both in play order, where the level number minus one is the index, and by level
 * key, which the lock pass walks. Later score events refresh the same buttons without building
 * them again.
 */
#include "menus/grid/BirdIslandLevelButtonSpawner.h"

#include "cloud/VuzController.h"
#include "features/carnival/BeakImpactPageUnlockController.h"
#include "features/shop/BirdIslandBonusLevelsPage.h"
#include "features/shop/BirdIslandLevelReward.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/grid/BeakImpactUnlockPage.h"
#include "menus/grid/BirdIslandLevelButtonView.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandLevelButtonSpawner);

namespace {

using View = Ref<BirdIslandLevelButtonView>;

constexpr int BeakImpactRows = 4;
/// A viewport wider than this for its height leaves room enough between the buttons without any spacing.
constexpr float WideViewportAspect = 1.5f;
constexpr float PageFadeSeconds = 0.25f;
constexpr int AllStars = 3;

// Records by level key which levels have already been shown opening. It lives outside the spawner,
// so a grid built later does not play the same unlock again.
EngineLocal<OrderedMap<std::string, bool>> unlockAnimationsShown;

/// The selected episode's levels; one of several stages is there by its first.
std::vector<std::string> GridLevels()
{
    const BirdIslandController& island = *BirdIslandController::Instance();
    const Constants::Multistage::Stages* stages = Constants::Multistage::Episodes.Find(island.EpisodeID());
    std::vector<std::string> keys;
    for (const auto& [key, resource] : island.CurrentLevels()) {
        // With stages A, B and C only A gets a button, while B and C are left out. An episode
        // without stages keeps all its keys.
        const bool isLaterStage = stages != nullptr && key != stages->front() && std::ranges::count(*stages, key) > 0;
        if (!isLaterStage) {
            keys.push_back(key);
        }
    }
    return keys;
}

/// The size of each of `count` cells that share a length, with `spacing` between them.
float CellSize(float length, float spacing, int count)
{
    // The cells and the count - 1 gaps between them fill the length exactly: 1000 with a spacing
    // of 20 and 5 cells gives 1020 / 5 - 20 = 184, and 5 * 184 + 4 * 20 is 1000 again.
    return (length + spacing) / static_cast<float>(count) - spacing;
}

/// The run of at most `size` keys with that index.
std::span<const std::string> Chunk(std::span<const std::string> keys, int index, int size)
{
    // Both ends are clamped: of 40 keys in runs of 15, index 2 gives the 10 keys from 30 on, and
    // index 3 gives an empty run. The result views the caller's keys, which have to outlive it.
    const std::size_t first = std::min(keys.size(), static_cast<std::size_t>(index * size));
    return keys.subspan(first, std::min(keys.size() - first, static_cast<std::size_t>(size)));
}

} // namespace

OrderedMap<std::string, bool>& BirdIslandLevelButtonSpawner::UnlockAnimationsShown()
{
    return *unlockAnimationsShown;
}

void BirdIslandLevelButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_levelButton", m_levelButton);
    fields.Add("m_beakImpactUnlockPage", m_beakImpactUnlockPage);
    fields.Add("m_Page", m_Page);
    fields.Add("m_PageParent", m_PageParent);
    fields.Add("m_Row", m_Row);
    fields.Add("m_ViewPort", m_ViewPort);
    fields.Add("m_controller", m_controller);
    fields.Add("m_totalStars", m_totalStars);
    fields.Add("m_totalFeathers", m_totalFeathers);
    fields.Add("m_starRewards", m_starRewards);
    fields.Add("m_featherRewards", m_featherRewards);
    fields.Add("m_bonusPageTemplate", m_bonusPageTemplate);
    fields.Add("maxRowsInPage", m_maxRowsInPage);
    fields.Add("maxLevelsPerRow", m_maxLevelsPerRow);
    fields.Add("spacingBtwLevels", m_spacingBtwLevels);
}

void BirdIslandLevelButtonSpawner::Awake()
{
    SetSingletonName();
    if (BirdIslandController::IsBeakImpact() || BirdIslandController::IsMirrorWorldsBeakImpact()) {
        // Has to be set before the grid is built, because the cell height is worked out from it.
        m_maxRowsInPage = BeakImpactRows;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // The query is reset before the new request goes out, and both happen before Start begins to
    // wait for the first result.
    island->ScoreQueryReset();
    TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
}

void BirdIslandLevelButtonSpawner::Start()
{
    StartRoutine(BuildOnceScoresArrive());
}

Routine BirdIslandLevelButtonSpawner::BuildOnceScoresArrive()
{
    const Task<> scores = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await scores;
    co_await NextFrame();
    // If building throws, the error is logged and the remaining steps are skipped, so no listener
    // hears that the buttons were spawned.
    try {
        BuildGrid();
        GameEvents::TournamentLevels::ScoreChanged.Add(this, &BirdIslandLevelButtonSpawner::OnScoreChanged);
        // Run before the event is raised, so that its listeners find the locks already settled.
        RefreshLocks();
        GameEvents::Levels::LevelButtonsSpawned.Raise();
        SetTournamentButtonNavigation(m_controller->GetCurrentPage());
        m_controller->OnPageScroll.Add(this, &BirdIslandLevelButtonSpawner::SetTournamentButtonNavigation);
    } catch (const std::exception& error) {
        Log::Error("Error initializing BirdIslandLevelButtonSpawner: {}", error.what());
    }
}

int BirdIslandLevelButtonSpawner::GetPageCount(int totalLevels) const
{
    // Rounds up: at 15 levels a page, 31 levels give 45 / 15 = 3 pages and 30 give 44 / 15 = 2. No
    // levels give no page.
    return (totalLevels + TotalLevelsPerPage() - 1) / TotalLevelsPerPage();
}

void BirdIslandLevelButtonSpawner::BuildGrid()
{
    // Without any scores yet, the totals are shown from an empty record.
    ShowTotals(TournamentNetworkHandler::CurrentTournamentScores().value_or(TournamentScores()));
    BuildMilestoneRows();
    GameEvents::InventoryEvents::EpisodeInventoryUpdated.Add(this, &BirdIslandLevelButtonSpawner::BuildMilestoneRows);
    const std::vector<std::string> levels = GridLevels();
    for (int page = 0; page < GetPageCount(static_cast<int>(levels.size())); ++page) {
        BuildPage(page, Chunk(levels, page, TotalLevelsPerPage()));
    }
    // Comes before the bonus page is added, as it takes the page at index 1 for the second page of
    // levels; in a grid with one page of levels that would be the bonus page. Scrolling is set up
    // last because it needs the final number of pages.
    CoverLockedSecondPage();
    BuildBonusPage();
    StartScrolling();
}

// Also runs on each inventory update, so it only shows, hides and refreshes the existing buttons
// and creates none.
void BirdIslandLevelButtonSpawner::BuildMilestoneRows()
{
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    if (!milestones || !milestones->GetEpisodeMilestones(episodeId).episodeId) {
        for (const Ref<BirdIslandLevelReward>& reward : m_starRewards) {
            reward->GetGameObject()->SetActive(false);
        }
        for (const Ref<BirdIslandLevelReward>& reward : m_featherRewards) {
            reward->GetGameObject()->SetActive(false);
        }
        return;
    }
    const EpisodeMilestones entry = milestones->GetEpisodeMilestones(episodeId);
    const EpisodeUIDataSO& looks = EpisodeController::Instance()->UIData();
    const VerticalGradientData colors = looks.GetLevelNumberBgGradientColor(episodeId, m_controller->GetCurrentPage());
    const auto setUp = [&](const Ref<BirdIslandLevelReward>& button, Milestones::MilestoneId id, int target) {
        // Undoes the hiding from an earlier run that found no milestones.
        button->GetGameObject()->SetActive(true);
        button->SetData(episodeId, id, target);
        button->SetState(milestones->GetMilestoneState(episodeId, id));
        button->SetToolTip(milestones->GetMilestoneReward(episodeId, id));
        button->SetColor(colors);
    };
    // At most three rewards are filled, and fewer if the scene has fewer buttons. The milestone
    // list has to hold an entry for each button filled.
    for (int index = 0; index < std::min<int>(3, std::ssize(m_starRewards)); ++index) {
        setUp(m_starRewards[static_cast<std::size_t>(index)],
            EpisodeMilestonesController::MilestoneIdByStarIndex(index),
            entry.GetStarMilestones()[static_cast<std::size_t>(index)].starsCountReq);
    }
    for (int index = 0; index < std::min<int>(3, std::ssize(m_featherRewards)); ++index) {
        setUp(m_featherRewards[static_cast<std::size_t>(index)],
            EpisodeMilestonesController::MilestoneIdByFeatherIndex(index),
            entry.GetEagleMilestones()[static_cast<std::size_t>(index)].eaglesCountReq);
    }
}

void BirdIslandLevelButtonSpawner::BuildBonusPage()
{
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    if (!m_bonusPageTemplate || !milestones || !milestones->HasBonusLevels(episodeId)) {
        return;
    }
    // The page joins m_pages, so it gets a scroll stop, but its buttons stay out of m_buttons and
    // therefore out of level numbering and default selection.
    const Ref<GameObject> page = m_pages.emplace_back(AddPage(m_bonusPageTemplate->GetGameObject()));
    page->SetName("BonusPage");
    m_bonusLevelsPage = page->GetComponent<BirdIslandBonusLevelsPage>();
    m_bonusLevelsPage->InitializeBonusButtons(milestones->GetBonusLevels(episodeId));
}

void BirdIslandLevelButtonSpawner::HideAllRewardTooltips()
{
    for (const Ref<BirdIslandLevelReward>& reward : m_starRewards) {
        reward->HideTooltip();
    }
    for (const Ref<BirdIslandLevelReward>& reward : m_featherRewards) {
        reward->HideTooltip();
    }
    // Empty when the episode has no bonus page.
    if (m_bonusLevelsPage) {
        m_bonusLevelsPage->HideAllTooltips();
    }
}

Ref<GameObject> BirdIslandLevelButtonSpawner::AddPage(Ref<GameObject> source) const
{
    const Ref<GameObject> page = Instantiate(source, m_PageParent->GetTransform());
    // Each page is as wide as the viewport, which the distance between scroll stops in
    // StartScrolling counts on.
    RectTransform::Of(page)->SetSizeDelta(m_ViewPort->Size());
    return page;
}

void BirdIslandLevelButtonSpawner::BuildPage(int pageNumber, std::span<const std::string> levelKeys)
{
    const Ref<GameObject> page = m_pages.emplace_back(AddPage(m_Page));
    const Vec2 viewport = m_ViewPort->Size();
    // A viewport of 1600 by 1000 has an aspect of 1.6 and drops the spacing; one of 1400 by 1000
    // keeps it.
    const float spacing = viewport.x / viewport.y > WideViewportAspect ? 0.0f : m_spacingBtwLevels;
    // Sized for a full page even if this one has fewer rows or a short last row, so the buttons
    // are equally large on each page.
    const Vec2 cell(CellSize(viewport.x, spacing, m_maxLevelsPerRow),
        CellSize(viewport.y, page->GetComponent<LinearLayoutGroup>()->Spacing(), m_maxRowsInPage));
    // With 5 levels a row, 12 keys start rows at 0, 5 and 10, and the loop stops at 15; the third
    // row holds two buttons.
    for (int rowNumber = 0; rowNumber * m_maxLevelsPerRow < std::ssize(levelKeys); ++rowNumber) {
        const Ref<LinearLayoutGroup> row = Instantiate(m_Row, page->GetTransform());
        row->SetSpacing(spacing);
        RectTransform::Of(row)->SetSizeDelta({viewport.x, cell.y});
        for (const std::string& key : Chunk(levelKeys, rowNumber, m_maxLevelsPerRow)) {
            RectTransform::Of(AddButton(key, pageNumber, row->GetTransform()))->SetSizeDelta(cell);
        }
    }
}

View BirdIslandLevelButtonSpawner::AddButton(const std::string& key, int pageNumber, Ref<Transform> row)
{
    const View button = m_buttons.emplace_back(Instantiate(m_levelButton, row));
    m_levelButtonViews[key] = button;
    // Taken after the button is added, so numbers start at one and the button with number n is at
    // index n - 1.
    const int number = static_cast<int>(m_buttons.size());
    button->GetGameObject()->SetName(fmt::format("Level{}", number));

    const BirdIslandController& island = *BirdIslandController::Instance();
    const EpisodeUIDataSO& looks = EpisodeController::Instance()->UIData();
    const VerticalGradientData colors = looks.GetLevelNumberBgGradientColor(island.EpisodeID(), pageNumber);
    // The name loses everything from the first dot on. Without a dot, find gives npos and the
    // whole key is used. The maps keep the full key.
    button->SetLevelButtonInfo(number, key.substr(0, key.find('.')), island.EpisodeWorld(),
        island.CurrentLevels().at(key), colors.m_lowerColor, colors.m_upperColor,
        looks.HasZurirIdidi(island.EpisodeID()));
    // A level not yet shown opening starts out locked, even if it is open by now, so that
    // RefreshLocks can play its unlock. The lookup also adds a missing key as false.
    button->SetLocked(!button->IsFirstLevel() && !UnlockAnimationsShown()[key], false);
    button->OnScoreChanged(TournamentNetworkHandler::CurrentTournamentScores());
    button->PageNumber = pageNumber;
    button->LevelFocused.Add(this, &BirdIslandLevelButtonSpawner::SelectedButton);
    return button;
}

void BirdIslandLevelButtonSpawner::CoverLockedSecondPage()
{
    const bool isLocked = BirdIslandController::IsBeakImpact()
        && !VuzController::Instance()->SelectedProfile()->BeakImpact2UnlockPopupShown;
    if (isLocked && m_beakImpactUnlockPage && m_pages.size() > 1) {
        m_pages[1]->SetActive(false);
        // Left out of m_pages: it takes the place of the hidden second page, and the number of
        // scroll stops stays the same.
        m_unlockPage = AddPage(m_beakImpactUnlockPage);
        if (const Ref<BeakImpactUnlockPage> page = m_unlockPage->GetComponentInChildren<BeakImpactUnlockPage>()) {
            page->LevelFocused.Add(this, &BirdIslandLevelButtonSpawner::SelectedButton);
        }
    }
}

void BirdIslandLevelButtonSpawner::StartScrolling()
{
    // Pages lie to the right, so the content moves left to reach them: a viewport of 1000 and a
    // spacing of 40 give stops at 0, -1040 and -2080.
    const float step = -(m_PageParent->Spacing() + m_ViewPort->Size().x);
    std::vector<float> positions;
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        positions.push_back(step * static_cast<float>(page));
    }
    m_controller->SetPageWidths(std::move(positions));
    // Just opened, Vozi Dereve's second page is where the grid starts.
    if (BirdIslandController::IsBeakImpact() && std::exchange(BeakImpactPageUnlockController::GotoPage2(), false)) {
        // The exchange has cleared the request, so it is honoured once and the next grid opens on
        // its default page.
        m_controller->Init(1);
        return;
    }
    const View selection = GetLevelViewForDefaultSelection();
    m_controller->Init(selection ? selection->PageNumber : 0);
}

void BirdIslandLevelButtonSpawner::OnScoreChanged(const TournamentScores& scores)
{
    // The buttons take the scores first, because RefreshLocks asks them whether their levels are
    // beaten.
    for (const View& button : m_buttons) {
        button->OnScoreChanged(scores);
    }
    ShowTotals(scores);
    RefreshLocks();
}

void BirdIslandLevelButtonSpawner::RefreshLocks()
{
    // The first level has none before it and is therefore always open.
    bool isPreviousBeaten = true;
    for (const auto& [key, button] : m_levelButtonViews) {
        // The exchange runs only for an open level, so a locked one keeps its mark for later. If
        // levels 1 and 2 are beaten, the first pass opens 1, 2 and 3; once 3 is beaten, the next
        // pass animates only 4.
        const bool opensNow = isPreviousBeaten && !std::exchange(UnlockAnimationsShown()[key], true);
        button->SetLocked(!isPreviousBeaten, opensNow);
        isPreviousBeaten = button->LevelBeaten();
    }
}

void BirdIslandLevelButtonSpawner::ShowTotals(const TournamentScores& scores)
{
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    if (!island->EpisodeData()) {
        return;
    }
    const EpisodeItemData& episode = *island->EpisodeData();
    if (m_totalStars) {
        m_totalStars->SetStarIconVisible();
        m_totalStars->SetTotalRewards(scores.Stars(), episode.TotalStars);
    }
    if (m_totalFeathers) {
        m_totalFeathers->SetFeatherIconVisible();
        m_totalFeathers->SetTotalRewards(scores.Feathers(), episode.TotalFeathers);
    }
}

float BirdIslandLevelButtonSpawner::GetScrollPosition() const
{
    // A page index with a fraction while the grid is between pages; the backdrop popup uses the
    // fraction for its fade.
    return m_controller->GetPageCursor();
}

void BirdIslandLevelButtonSpawner::SelectedButton(int page)
{
    m_controller->ScrollToLevelPage(page);
}

View BirdIslandLevelButtonSpawner::GetLevelViewForDefaultSelection() const
{
    if (m_buttons.empty()) {
        return {};
    }
    // A negative number means that no level was played. Numbers start at one: with 30 buttons, 7
    // selects index 6, while 0 or 45 falls back to the last button.
    if (const int last = GameController::LastLevelPlayed(); last >= 0) {
        return last >= 1 && last <= std::ssize(m_buttons) ? m_buttons[static_cast<std::size_t>(last - 1)]
                                                          : m_buttons.back();
    }
    // The first of the levels that lack the most important thing; the very first when none lacks anything.
    const auto achieved = [](const View& button) {
        const bool hasAllStars = button->LevelBeaten() && button->StarCount() >= AllStars;
        return std::tuple(button->LevelBeaten(), hasAllStars, hasAllStars && button->TotalDestruction());
    };
    // False sorts before true, so an unbeaten level comes first, then one short of stars, then one
    // without total destruction. If level 1 lacks only destruction and levels 2 and 3 lack stars,
    // 2 is chosen, as min_element returns the first of equals.
    return *std::ranges::min_element(m_buttons, {}, achieved);
}

Ref<GameObject> BirdIslandLevelButtonSpawner::GetBirdLevelForDefaultSelection() const
{
    const View selection = GetLevelViewForDefaultSelection();
    return selection ? selection->GetGameObject() : nullptr;
}

Ref<GameObject> BirdIslandLevelButtonSpawner::GetBirdLevelAtPosition(int levelNumber) const
{
    // Positions start at one; anything outside the grid gives null.
    const bool exists = levelNumber >= 1 && levelNumber <= std::ssize(m_buttons);
    return exists ? m_buttons[static_cast<std::size_t>(levelNumber - 1)]->GetGameObject() : nullptr;
}

void BirdIslandLevelButtonSpawner::ActivatePageForBeakImpact2()
{
    // The cover exists only if a second page was hidden behind it, so past this check index 1 is
    // valid.
    if (!m_unlockPage) {
        return;
    }
    // Shown before the focus goes to its first button, which is the first level after a full first
    // page.
    m_pages[1]->SetActive(true);
    EventSystemManager::SetButtonActiveForGamePad(GetBirdLevelAtPosition(TotalLevelsPerPage() + 1));
    m_controller->ScrollToPage(1);
    const Ref<CanvasGroup> levels = m_pages[1]->GetOrAddComponent<CanvasGroup>();
    levels->SetAlpha(0.0f);
    // Both fades ignore the game's time scale. The cover is switched off only when its own fade
    // has ended, so the two pages cross over.
    Tweens::Alpha(levels, 1.0f, PageFadeSeconds).Unscaled();
    Tweens::Alpha(m_unlockPage->GetOrAddComponent<CanvasGroup>(), 0.0f, PageFadeSeconds)
        .Unscaled()
        .OnComplete(this, [this] { m_unlockPage->SetActive(false); });
}

Ref<Selectable> BirdIslandLevelButtonSpawner::GetLevelsForTournamentButtonScrolling(Direction direction, int page) const
{
    if (direction == Direction::Up) {
        return {};
    }
    // With 15 levels a page and 5 a row, page 1 links right to level 31, the first of the next
    // page, and left or down to level 20, the end of its own first row.
    const int placeAfterPageStart = direction == Direction::Right ? TotalLevelsPerPage() + 1 : m_maxLevelsPerRow;
    const Ref<GameObject> level = GetBirdLevelAtPosition(page * TotalLevelsPerPage() + placeAfterPageStart);
    // A level on a hidden page gives no link, so the focus cannot land on a button that is not
    // shown.
    return level && level->ActiveInHierarchy() ? level->GetComponent<Selectable>() : nullptr;
}

// Runs once after the grid is built and again on page scrolls, because the neighbouring levels
// differ from page to page.
void BirdIslandLevelButtonSpawner::SetTournamentButtonNavigation(int page)
{
    const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>();
    const Ref<Button> competition = buttons ? buttons->CompetitionButton() : nullptr;
    if (!competition || !competition->GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    const Navigation links{
        .mode = NavigationMode::Explicit,
        .up = GetLevelsForTournamentButtonScrolling(Direction::Up, page),
        .down = GetLevelsForTournamentButtonScrolling(Direction::Down, page),
        .left = GetLevelsForTournamentButtonScrolling(Direction::Left, page),
        .right = GetLevelsForTournamentButtonScrolling(Direction::Right, page),
    };
    // With no level to link to, the button gets default navigation, as an explicit set without
    // targets would leave the focus stuck on it.
    competition->SetNavigation(links.up || links.down || links.left || links.right ? links : Navigation());
}

} // namespace tarnwick
