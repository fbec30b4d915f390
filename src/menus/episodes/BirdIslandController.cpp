/*
 * Keeps the selected episode with its levels' resources, and takes a level from its number to the
 * game scene. SetEpisodeInfo fills m_episodeData and m_currentLevels together, and ResourceOf
 * reads both, so an episode has to be selected before a level is looked up. Regular, staged and
 * golden egg levels pass through SetUpLevel, bonus levels through LoadBonusLevel, and the scene
 * changes only after the game controller has accepted the level. Scores come in by event and
 * complete the task on which FetchPlayerLevelScore waits.
 */
#include "menus/episodes/BirdIslandController.h"

#include "features/shop/GoldenEggsController.h"

#include "features/shop/EpisodeMilestonesController.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/level/LevelData.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "model/level/LevelSerialization.h"
#include "model/level/LoadFilesUtil.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/scenery/LevelBackground.h"

namespace tarnwick {
namespace {

constexpr int MirrorWorldsBeakImpactId = 51;
constexpr int TransitionToGoldenEgg = 1;
constexpr int TransitionFromGoldenEgg = 2;

// Has the shape of Setup, so that LoadLevelDirect and LoadGoldenEggLevel can pass it to
// SetUpLevel; staged levels pass a lambda of their own.
bool SetUpPlainLevel(LevelSetup& setup, std::string_view levelJSON)
{
    return GameController::Instance()->SetupOptions(setup, levelJSON);
}

// Answers false when there is no controller, so the static queries below can be asked in any
// scene.
bool IsSelected(int episodeId)
{
    const Ref<BirdIslandController> controller = BirdIslandController::Find();
    return controller && controller->EpisodeID() == episodeId;
}

} // namespace

LevelResource::LevelResource(std::string levelPath, std::string levelTheme)
    : m_levelPath(std::move(levelPath))
    , m_levelTheme(std::move(levelTheme))
{
}

const std::optional<std::string>& LevelResource::LevelJSON() const
{
    // Only a text that was read is kept. After a failed read m_text is still empty, and the next
    // call tries again.
    if (!m_text) {
        m_text = LoadFilesUtil::LoadResourceLevel(m_levelPath);
    }
    return m_text;
}

REGISTER_COMPONENT(BirdIslandController);

void BirdIslandController::Awake()
{
    SetSingletonName();
    GameEvents::TournamentLevels::ScoreChanged.Add(this, &BirdIslandController::OnScoreQueryComplete);
}

void BirdIslandController::SetEpisodeInfo(EpisodeItemDataPtr episode)
{
    // Records are compared, not ids: after a login the same episode carries another profile's progress.
    if (episode == m_episodeData) {
        return;
    }
    // The parameter is empty after the move, so the lines below read the member. The new record
    // must not be null here; ClearEpisodeSelection is the way to select nothing.
    m_episodeData = std::move(episode);
    EpisodeController::Instance()->SetCurrentEpisode(m_episodeData->EpisodeId);
    m_currentLevels.clear();
    for (const ThemedLevel& level : m_episodeData->Levels) {
        // Folder and name are joined without a separator, so the folder's name must end with its
        // own: "A/" and "Level3.json" give "A/Level3.json".
        m_currentLevels[level.Name] = LevelResource(m_episodeData->FolderName + level.Name, level.Theme);
    }
}

// Afterwards EpisodeID gives 0 and EpisodeWorld gives Bird. EpisodeController is not told and
// keeps its current episode.
void BirdIslandController::ClearEpisodeSelection()
{
    m_episodeData = nullptr;
    m_currentLevels.clear();
}

// The argument is the episode's id, the key of EpisodeInfoList, and not a position in it.
void BirdIslandController::SetEpisodeByIndex(int episodeId)
{
    SetEpisodeInfo(EpisodeController::Instance()->EpisodeInfoList.at(episodeId));
}

EpisodeWorld BirdIslandController::EpisodeWorld() const
{
    // The enum needs its namespace here, since inside the class the plain name means this method.
    return m_episodeData ? m_episodeData->World : tarnwick::EpisodeWorld::Bird;
}

bool BirdIslandController::IsBeakImpact()
{
    return IsSelected(Constants::EpisodeIds::BEAK_IMPACT);
}

bool BirdIslandController::IsMirrorWorldsBeakImpact()
{
    return IsSelected(MirrorWorldsBeakImpactId);
}

void BirdIslandController::ShowLevelUnavailable()
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "PLAYER_PROFILE_ERROR",
        .MessageLocalizationKey = "LEVEL_UNAVAILABLE_MESSAGE",
        .LButtonLocalizationKey = "PLAYER_PROFILE_OK",
    });
}

// "Level12" becomes "12".
std::string BirdIslandController::ShortLevelName(std::string_view level)
{
    return Strings::Replace(level, "Level", "");
}

bool BirdIslandController::IsLastLevelOfEpisode(int episodeNumber, int levelNumber)
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeNumber);
    if (!episode || !episode->HasLevel(levelNumber)) {
        return false;
    }
    // For a staged level the number of its last stage is compared instead of its own. If levels
    // 10, 11 and 12 of a 12-level episode are stages of one fight, asking for 10 compares 12 with
    // 12 and gives true; a plain level 11 gives false.
    const auto* stages = Constants::Multistage::Levels.Find(episode->Level(levelNumber).Name);
    return (stages != nullptr ? episode->NumberOf(stages->back()) : levelNumber) == episode->LevelCount();
}

// Needs a selected episode that has this level. The reference is good only until the selection
// changes, because that clears the map.
const LevelResource& BirdIslandController::ResourceOf(int levelNumber) const
{
    return m_currentLevels.at(m_episodeData->Level(levelNumber).Name);
}

LevelData BirdIslandController::GetLevelData(int episodeNumber, int levelNumber)
{
    SetEpisodeByIndex(episodeNumber);
    return LevelSerialization::LoadLevel(ResourceOf(levelNumber).LevelJSON().value_or(""));
}

void BirdIslandController::OnScoreQueryComplete(const TournamentScores& scores)
{
    // The scores are stored before the task completes, so whoever waited for it reads the new
    // ones.
    m_scores = scores;
    m_firstScoreQuery.TrySetResult();
}

std::optional<PlayerLevelScore> BirdIslandController::GetPlayerLevelScore(std::string_view levelName) const
{
    const PlayerLevelScore* score = m_scores.Find(LevelNameFormattingUtil::GetMinimalLevelName(levelName));
    return score != nullptr ? std::optional(*score) : std::nullopt;
}

// The name is taken by value because the coroutine may resume after the caller's string is gone. A
// level start can complete the task as well, so the result may be empty even after the wait.
Task<std::optional<PlayerLevelScore>> BirdIslandController::FetchPlayerLevelScore(std::string levelName)
{
    const Task<> query = FirstScoreQueryTask();
    co_await query;
    co_return GetPlayerLevelScore(levelName);
}

/// Selects the episode and hands the level to the game controller, with the score of `scoredLevelNumber` to beat.
bool BirdIslandController::SetUpLevel(int episodeNumber, int levelNumber, int scoredLevelNumber, const Setup& setUp)
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeNumber);
    if (!episode || !episode->HasLevel(levelNumber)) {
        Log::Warning("Episode {} has no level {}", episodeNumber, levelNumber);
        ShowLevelUnavailable();
        return false;
    }
    // Selecting comes before ResourceOf, which looks the level up in the selected episode.
    SetEpisodeInfo(episode);
    const LevelResource& resource = ResourceOf(levelNumber);
    const std::string& key = episode->Level(levelNumber).Name;
    const auto previousScore = NetworkProvider::ConnectionMethods().GetLevelScore(episodeNumber, scoredLevelNumber);

    GameController::SetLastPlayedLevelNumber(levelNumber);
    // The name is cut at its first dot, and the index counts from 0: level 7, "Level7.json", is
    // passed as "Level7" and 6. The setup holds only a pointer to the score, so previousScore has
    // to outlive the call of setUp.
    LevelSetup setup{episodeNumber, key.substr(0, key.find('.')), resource.LevelTheme(), episode->World,
        levelNumber - 1, previousScore ? &*previousScore : nullptr};
    // setUp runs only with a text in hand; a missing text and a refused setup end in the same
    // message.
    if (!resource.LevelJSON() || !setUp(setup, *resource.LevelJSON())) {
        ShowLevelUnavailable();
        return false;
    }
    return true;
}

bool BirdIslandController::LoadLevelDirect(int episodeNumber, int levelNumber, bool eggsteroid)
{
    // Bonus levels are numbered after the regular ones and are not among the episode's levels, so
    // SetUpLevel would turn them down.
    if (EpisodeMilestonesController::Instance()->IsBonusLevel(episodeNumber, levelNumber)) {
        return LoadBonusLevel(episodeNumber, levelNumber);
    }
    if (!SetUpLevel(episodeNumber, levelNumber, levelNumber, SetUpPlainLevel)) {
        return false;
    }
    // Releases those who still wait for scores, whether or not any have arrived.
    m_firstScoreQuery.TrySetResult();

    const std::string story
        = levelNumber == 1 ? Constants::CutScene::Starting : LevelCutScenePopup::NameForLevel(levelNumber);
    // The scene changes in the callback, so true means that the level is set up, not that its
    // scene is loaded.
    LevelCutScenePopup::PlayThen(story, [eggsteroid] {
        if (eggsteroid) {
            SceneChanger::LoadSceneByTagForEggsteroid(SceneTag::Game, TransitionFromGoldenEgg);
        } else {
            SceneChanger::LoadSceneByTag(SceneTag::Game);
        }
    });
    return true;
}

bool BirdIslandController::LoadBonusLevel(int episodeNumber, int levelNumber)
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeNumber);
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Instance();
    // Checked here as well, because this method is also called without going through
    // LoadLevelDirect.
    if (!episode || !milestones->IsBonusLevel(episodeNumber, levelNumber)) {
        Log::Warning("Episode {} has no bonus level {}", episodeNumber, levelNumber);
        ShowLevelUnavailable();
        return false;
    }
    SetEpisodeInfo(episode);
    const std::string name = milestones->GetLevelName(episodeNumber, levelNumber);
    // The resource is made for this start alone and does not enter m_currentLevels.
    const LevelResource resource = EpisodeMilestonesController::GetBonusLevelResource(episodeNumber, name);
    // The score to beat comes from the scores last received by event, while SetUpLevel asks the
    // connection for it.
    const std::optional<PlayerLevelScore> previous = GetPlayerLevelScore(ShortLevelName(name));
    GameController::SetLastPlayedLevelNumber(levelNumber);
    LevelSetup setup{
        episodeNumber, name, resource.LevelTheme(), episode->World, levelNumber - 1, previous ? &*previous : nullptr};
    setup.isBonusLevel = true;
    setup.levelNumberOverride = milestones->GetLevelNumberOverride(episodeNumber, levelNumber);
    if (!resource.LevelJSON() || !GameController::Instance()->SetupOptions(setup, *resource.LevelJSON())) {
        ShowLevelUnavailable();
        return false;
    }
    m_firstScoreQuery.TrySetResult();
    SceneChanger::LoadSceneByTag(SceneTag::Game);
    return true;
}

bool BirdIslandController::LoadNextMultiPartLevel(
    int episodeNumber, int levelNumber, int prevScore, int stage, bool eagleMode, bool levelRestart)
{
    const auto setUpStage = [=](LevelSetup& setup, std::string_view levelJSON) {
        setup.isRestart = levelRestart;
        return GameController::Instance()->SetupMultiOptions(setup, levelJSON, stage, prevScore, eagleMode);
    };
    // The score of all stages is kept under the episode's last entry.
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeNumber);
    // The 0 for an unknown episode is never used as a level number: SetUpLevel looks the episode
    // up first and fails.
    if (!SetUpLevel(episodeNumber, levelNumber, episode ? episode->LevelCount() : 0, setUpStage)) {
        return false;
    }
    SceneChanger::LoadSceneByTag(SceneTag::Game);
    GameEvents::GamePlay::MultiStageLevelLoaded.Raise();
    return true;
}

bool BirdIslandController::LoadGoldenEggLevel(int oldEpisode, int oldLevel, int levelNumber)
{
    LastPlayedEpisode = oldEpisode;
    LastPlayedLevel = oldLevel;
    LevelBackground::CleanupIfPresent();
    EggsteroidTransitionFromGameplay = true;
    GameController::Instance()->SetGameMode(GameMode::GoldenEggs);

    const auto episodes = EpisodeController::Instance()->GetEpisodesFor(tarnwick::EpisodeWorld::GoldenEgg);
    // If the list has no episode of this world, the constant id is tried, and SetUpLevel shows the
    // message when that is not listed either.
    const int episodeId = episodes.empty() ? Constants::EpisodeIds::GOLDENEGGS : episodes.front()->EpisodeId;
    if (!SetUpLevel(episodeId, levelNumber, levelNumber, SetUpPlainLevel)) {
        return false;
    }
    if (const Ref<GameController> game = GameController::Instance(); game->Options()) {
        // The egg is marked as played only once its level has been set up.
        GoldenEggsController::Instance()->SetGoldenEggPlayedOnce(game->Options()->LevelNameWithoutDotJson());
    }
    GoldenEggsController::SetLastActiveLevelsPage(EggsteroidLevelsPage);
    SceneChanger::LoadSceneByTagForEggsteroid(SceneTag::Game, TransitionToGoldenEgg);
    return true;
}

// Needs an earlier LoadGoldenEggLevel, which stores the level to return to; until then both
// numbers are -1. The game mode is put back before that level is set up.
bool BirdIslandController::GetBackToEggsteroidUnlockLevel()
{
    LevelBackground::CleanupIfPresent();
    EggsteroidTransitionFromGameplay = false;
    GameController::Instance()->SetGameMode(GameMode::BirdIsland);
    return LoadLevelDirect(LastPlayedEpisode, LastPlayedLevel, true);
}

void BirdIslandController::OpenMenu(EpisodeItemDataPtr episode, SceneTag scene)
{
    if (episode && !episode->Levels.empty()) {
        // The selection is made before the scene is asked for, so that the menu finds its episode.
        SetEpisodeInfo(std::move(episode));
        SceneChanger::LoadSceneByTag(scene);
    }
}

void BirdIslandController::OpenBirdIslandMenu(EpisodeItemDataPtr episode)
{
    OpenMenu(std::move(episode), SceneTag::BirdIsland);
}

void BirdIslandController::OpenGoldenEggMenu(EpisodeItemDataPtr episode)
{
    OpenMenu(std::move(episode), SceneTag::GoldenEggsLobby);
}

void BirdIslandController::OpenHolidayCalender(EpisodeItemDataPtr episode)
{
    // Only the calendar's level days need the golden eggs' episode; the other days open without it.
    if (episode && !episode->Levels.empty()) {
        SetEpisodeInfo(std::move(episode));
    }
    SceneChanger::LoadSceneByTag(SceneTag::HolidayCalendarLobby);
}

void BirdIslandController::OpenDailyChallengeMenu()
{
    GameEvents::GamePlay::CarnivalLobbyOpened.Raise();
    SceneChanger::LoadSceneByTag(SceneTag::DailyChallengeLobby);
}

} // namespace tarnwick
