/*
 * Turns a click on a level's button into a test game of that level. The plain button carries the
 * number, name and text it was given; the debug button looks its level up by name in a shared
 * table and takes over the episode, place, theme and world found there. That table is gathered
 * from the server's episodes, golden eggs and events at the first lookup. Both kinds of button end
 * in the same click, which hands a setup to the game controller and changes the scene if the setup
 * is accepted.
 */
#include "debug/levels/DebugLevelButtonView.h"

#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"

namespace tarnwick {

REGISTER_COMPONENT(LevelButtonView);
REGISTER_COMPONENT(DebugLevelButtonView);

namespace {

using LevelInfo = DebugLevelButtonView::LevelInfo;

constexpr auto SpaceTheme = "pkv_pigbang_2023";

/// By level name; filled at its first use.
EngineLocal<OrderedMap<std::string, LevelInfo>> levelInfos;

void AddEpisodeLevels(const ServerResponse::BirdIslandEpisodes& list)
{
    for (const ServerResponse::EpisodeInfo& episode : list.Episodes) {
        for (int index = 0; const ServerResponse::LevelName& level : episode.Levels) {
            // The index is raised here, so the theme is looked up from 0 while the entry stored
            // below counts from 1: the third level asks with 2 and is stored as 3.
            const std::string theme = EpisodeController::GetThemeForLevel(episode, index++);
            // The earlier entry stays when a name comes twice; the golden eggs and events below
            // replace it instead.
            if (const LevelInfo* earlier = levelInfos->Find(level.name)) {
                Log::Warning("Level name conflict for {}. Previous entry uses {} theme which conflicts with {}",
                    level.name, earlier->Theme, theme);
            } else {
                (*levelInfos)[level.name] = {episode.Id, index, theme, episode.World};
            }
        }
    }
}

void AddGoldenEggLevels(const ServerResponse::GoldenEggsConfig& config)
{
    // One count runs through all golden eggs, beginning at 1.
    for (int number = 0; const ServerResponse::GetGoldenEggsEntry& egg : config.GoldenEggLevels) {
        (*levelInfos)[egg.RewardLevel]
            = {Constants::EpisodeIds::GOLDENEGGS, ++number, egg.Theme, EpisodeWorld::GoldenEgg};
    }
}

void AddEventLevels(const ServerResponse::EventLevelConfig& event)
{
    for (const ServerResponse::EventWeekLevels& week : event.Weeks) {
        // The count begins again with each week, so the first level of week 2 has place 1.
        for (int number = 0; const std::string& level : week.Levels) {
            (*levelInfos)[level] = {event.EpisodeId, ++number, week.Theme, EpisodeWorld::Event};
        }
    }
}

FailCallback LogFailureOf(const char* request)
{
    // Keeps the bare pointer, so the name has to outlive the request; the string literals passed
    // below do.
    return [request](const ManagedError::ErrorData& error) {
        Log::Error("Unexpected failure of {}: {}", request, error.ToString());
    };
}

void GatherLevelInfos()
{
    IConnectionMethods& server = NetworkProvider::ConnectionMethods();
    server.GetBirdIslandEpisodes(AddEpisodeLevels, LogFailureOf("GetBirdIslandEpisodes"));
    server.GetGoldenEggs(AddGoldenEggLevels, LogFailureOf("GetGoldenEggs"));
    for (const auto& [key, event] : server.GetAllEventLevels()) {
        AddEventLevels(event);
    }
}

} // namespace

void LevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_levelNameText", m_levelNameText);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_background", m_background);
}

void LevelButtonView::SetLevelButtonInfo(int number, std::string levelName, std::string levelJsonString)
{
    LevelNumber = number;
    LevelName = std::move(levelName);
    LevelJsonString = std::move(levelJsonString);
    // This button shows its number and hides its name. The theme and world are left as they were.
    m_background->SetActive(true);
    m_levelNumberText->SetText(std::to_string(number));
    m_levelNameText->GetGameObject()->SetActive(false);
}

void LevelButtonView::SetSpaceWorld()
{
    LevelWorld = EpisodeWorld::SpaceArea;
    LevelTheme = SpaceTheme;
}

void LevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    Log::Info("OnSelectLevel : {}", LevelName);
    // The button counts from 1 and the setup from 0, so button 1 asks for place 0.
    LevelSetup setup{BirdIslandController::Instance()->EpisodeID(), LevelName, LevelTheme, LevelWorld, LevelNumber - 1};
    setup.isTesting = true;
    // A refused setup leaves the browser open with a message instead of loading the game scene.
    if (GameController::Instance()->SetupOptions(setup, LevelJsonString)) {
        SceneChanger::LoadSceneByTag(SceneTag::Game);
    } else {
        BirdIslandController::ShowLevelUnavailable();
    }
}

LevelInfo DebugLevelButtonView::ResolveProperties(const std::string& levelName)
{
    // Tested at each lookup, so a gathering that brought nothing is tried again at the next one.
    if (levelInfos->empty()) {
        GatherLevelInfos();
    }
    if (const LevelInfo* info = levelInfos->Find(levelName)) {
        return *info;
    }
    Log::Warning("Level episode is unknown, unable to select correct theming!");
    return {};
}

void DebugLevelButtonView::SetLevelButtonInfo(int, std::string levelName, std::string levelJsonString)
{
    // The number passed in is ignored in favour of the level's place in its episode. The lookup
    // needs the name before it is moved away in the next line.
    ExtraInfo = ResolveProperties(levelName);
    LevelName = std::move(levelName);
    LevelJsonString = std::move(levelJsonString);
    LevelNumber = ExtraInfo.Index;
    LevelTheme = ExtraInfo.Theme;
    LevelWorld = ExtraInfo.World;
    m_levelNameText->SetText(LevelName);
}

void DebugLevelButtonView::OnClick()
{
    // The episode of a timed feature is in the list only while the feature runs.
    if (EpisodeController::Instance()->FindEpisode(ExtraInfo.EpisodeId)) {
        // Has to come before the base click, which reads the episode from BirdIslandController for
        // its setup. An episode that is not found leaves the current one in place.
        BirdIslandController::Instance()->SetEpisodeByIndex(ExtraInfo.EpisodeId);
    }
    LevelButtonView::OnClick();
    if (const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options()) {
        // Set after the base click, so that the mark lands on the options as SetupOptions left
        // them.
        options->IsDebugMenuLevel = true;
    }
}

} // namespace tarnwick
