/*
 * Shows the player's own rank and score on the result popup, and opens a board of the device's
 * profiles. The self entry hides its object in Start unless ShouldShow holds; otherwise Start
 * stores the episode and level, and FetchAndShowScore runs the FetchScore routine, whose answer
 * ends in ShowScore. The active states of its child objects double as its state: m_ScoreFetching
 * marks a running fetch, while m_Entry keeps the answer for later calls.
 */
#include "features/events/LeaderboardWidgets.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/events/LeaderboardViewPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "hud/HudTools.h"
#include "hud/leaderboard/LeaderboardPopup.h"
#include "hud/results/PostGameCompletePopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "server/LevelLeaderboardManager.h"
#include "server/ManagedError.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardSelfEntry);
REGISTER_COMPONENT(ShowGlobalLeaderboard);

namespace {

// Real seconds.
constexpr float PendingPoll = 0.1f;
constexpr float SettleTime = 1.0f;
constexpr std::int64_t ShownRankLimit = 10000;

} // namespace

void LeaderboardSelfEntry::Describe(Fields& fields)
{
    fields.Add("m_NotConnected", m_NotConnected);
    fields.Add("m_ScoreFetching", m_ScoreFetching);
    fields.Add("m_FetchingFailed", m_FetchingFailed);
    fields.Add("m_ScoreContent", m_ScoreContent);
    fields.Add("m_DisplayName", m_DisplayName);
    fields.Add("m_Score", m_Score);
    fields.Add("m_Rank", m_Rank);
}

bool LeaderboardSelfEntry::ShouldShow()
{
    const Ref<LeaderboardsController> competition = LeaderboardsController::Find();
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    // Both references are tested first, since the last test reads the episode through them.
    // IsActive may also store the verified start, so asking has a side effect.
    return competition && island && PopupHost::IsOpen<PostGameCompletePopup>() && LeaderboardsController::IsUnlocked()
        && LeaderboardsController::IsActive() && competition->IsCurrentCompetition(island->EpisodeID());
}

// Rank 0 means no rank and gives a dash. 9999 is still written out, while 10000 and above become
// 9999+.
std::string LeaderboardSelfEntry::RankText(std::int64_t rank)
{
    if (rank == 0) {
        return "-";
    }
    return rank >= ShownRankLimit ? "9999+" : std::to_string(rank);
}

void LeaderboardSelfEntry::Start()
{
    m_ScoreFetching->SetActive(false);
    m_FetchingFailed->SetActive(false);
    m_ScoreContent->SetActive(false);
    if (!ShouldShow()) {
        GetGameObject()->SetActive(false);
        return;
    }
    m_episodeId = BirdIslandController::Instance()->EpisodeID();
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    // Zero-based; without options it falls back to the first level.
    m_levelIndex = options ? options->LevelIndex : 0;
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    competition->RefreshLocalPlayer();
    const bool connected = InternetChecker::IsInternetReachable() && competition->IsAuthenticated();
    m_NotConnected->SetActive(!connected);
    if (connected) {
        FetchAndShowScore();
    }
}

void LeaderboardSelfEntry::FetchAndShowScore()
{
    // The active object marks a fetch under way, so a second call can't start another routine.
    // After a failure it is off and m_Entry is empty, so a further call tries again.
    if (m_ScoreFetching->ActiveSelf()) {
        return;
    }
    if (m_Entry) {
        ShowScore(*m_Entry);
        return;
    }
    StartRoutine(FetchScore());
}

Routine LeaderboardSelfEntry::FetchScore()
{
    m_ScoreFetching->SetActive(true);
    m_FetchingFailed->SetActive(false);
    const Ref<LeaderboardsController> competition = LeaderboardsController::Instance();
    // A submit still under way could leave the older score on the board, so the fetch waits until
    // the controller's count is back to 0.
    while (competition->AreSubmitsPending()) {
        co_await RealSeconds(PendingPoll);
    }
    // Waited even if no submit was pending.
    co_await RealSeconds(SettleTime);
    const auto fetched = [this](const LeaderboardEntry& entry) {
        m_ScoreFetching->SetActive(false);
        m_Entry = entry;
        ShowScore(entry);
    };
    const auto failed = [this](const ManagedError::ErrorData& error) {
        Log::Warning("Failed to fetch own level score: {}", error.errorMessage);
        m_ScoreFetching->SetActive(false);
        m_FetchingFailed->SetActive(true);
    };
    // Boards are numbered from 1, so level index 0 asks for board Level1, the same shift that
    // OnLevelCompleted makes when it reports.
    competition->FetchOwnRank(m_levelIndex + 1, m_episodeId, Guarded(this, fetched), Guarded(this, failed));
}

void LeaderboardSelfEntry::ShowScore(const LeaderboardEntry& entry)
{
    // The texts are written once; later calls change nothing, whatever entry they bring.
    if (m_IsFilled) {
        return;
    }
    m_DisplayName->SetTextWithoutLocalizing(entry.DisplayName);
    m_Score->SetTextWithoutLocalizing(LeaderboardEpisodePageEntry::ScoreText(entry.Score));
    m_Rank->SetTextWithoutLocalizing(RankText(entry.Rank));
    m_ScoreContent->SetActive(true);
    m_IsFilled = true;
}

namespace {

/// The device's profiles by their total scores; none where there is no leaderboard to show.
std::vector<LeaderboardEntryInfo> GlobalEntries()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud ? LevelLeaderboardManager::GetPlayersTotalScore(cloud->ListedProfiles())
                 : std::vector<LeaderboardEntryInfo>{};
}

} // namespace

void ShowGlobalLeaderboard::PrepareArt()
{
    // The same test as in Show, so no art is prepared for a popup that would not open.
    if (!GlobalEntries().empty()) {
        PopupHost::PrepareArt<LeaderboardPopup>();
    }
}

void ShowGlobalLeaderboard::Show()
{
    const std::vector<LeaderboardEntryInfo> entries = GlobalEntries();
    if (entries.empty()) {
        return;
    }
    const Ref<LeaderboardPopup> panel = PopupHost::Show<LeaderboardPopup>(entries);
    panel->SetControllerNavigationType(ControllerNavigationType::MainMenu);
}

} // namespace tarnwick
