/*
 * Takes one level from its chosen options to a running model and back out to another scene.
 * SetupOptions builds the options, StartGame makes a model and a fitting view from them, and
 * Update then steps the model and passes its output events to the view, while DispatchEvent
 * carries input the other way. Clear drops model, view and options together, and both quitting and
 * restarting go through it. SetOptions refuses new options while old ones are held, so a level has
 * to end before the next is set up. The game mode must be set before the options, which are partly
 * filled from it, and it survives Clear.
 */
#include "model/GameController.h"

#include "cloud/VuzController.h"
#include "framework/helpers/Logs.h"
#include "framework/shell/Constants.h"
#include "framework/shell/FPSAnalytics.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/menu/MenuStateController.h"
#include "hud/playerlevel/LevelingUpBonusConfigSO.h"
#include "hud/playerlevel/PlayerLevelConfigSO.h"
#include "hud/results/PostGameCompletePopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/BirdIslandGameModel.h"
#include "model/GameViewBase.h"
#include "model/bundles/BundleManager.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelSerialization.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneManager.h"
#include "ui/popups/PopupHost.h"
#include "view/BirdIslandGameView.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/ZephrokController.h"
#include "vudid/slingshot/SlingshotBasic.h"

namespace tarnwick {
namespace {

constexpr int NewFirstEpisodeId = 74;
constexpr int OldFirstEpisodeId = 1;
constexpr std::string_view FirstEpisodeRecord = "enable_new_first_episode";

// Themes are matched by their whole name, so a mirrored theme needs its own entry beside the plain
// one.
constexpr std::string_view SpaceThemes[] = {"pkv_eggsteroid_2023", "pkv_pigbang_2023", "pkv_coldcuts_2023",
    "pkv_frymemoon_2023", "pkv_utopia_2023", "pkv_redplanet_2023", "pkv_pigdipper_2024", "pkv_cosmiccrystals_2024",
    "pkv_beakimpact_2024", "pkv_brasshogs_2024", "pkv_solarsystem_2024", "pkv_mirrorworlds_pigbang_2024",
    "pkv_mirrorworlds_coldcuts_2024", "pkv_mirrorworlds_frymemoon_2024", "pkv_mirrorworlds_dangerzone_2024",
    "pkv_mirrorworlds_utopia_2024", "pkv_mirrorworlds_redplanet_2024", "pkv_mirrorworlds_pigdipper_2024",
    "pkv_mirrorworlds_cosmiccrystals_2025", "pkv_mirrorworlds_beakimpact_2025", "pkv_eggspansiontheory_2025",
    "pkv_mirrorworlds_brasshogs_2025", "pkv_vareradudez_2025", "pkv_mirrorworlds_eggspansiontheory_2025",
    "pkv_quavrix_2025", "pkv_mirrorworlds_vareradudez_2025", "pkv_portalclamity_2025", "pkv_mirrorworlds_quavrix_2025",
    "pkv_mirrorworlds_solarsystem_2025", "pkv_zizarerud_2026"};
// Both of these are in SpaceThemes as well, which is why SelectEagle has to look here first.
constexpr std::string_view BuzzardThemes[] = {"pkv_beakimpact_2024", "pkv_mirrorworlds_beakimpact_2025"};
// Also a member of RoskThemes, so a level with this theme gets both IsRoskLevel and
// IsRoskBlingLevel.
constexpr std::string_view RoskBlingTheme = "pkv_nightofthebling_2026";
constexpr std::string_view RoskThemes[] = {"pkv_branchout1_2026", "pkv_branchout2_2026", "pkv_beachday1_2026",
    "pkv_beachday2_2026", RoskBlingTheme, "pkv_luminouscaves_2026"};

// An exact, case-sensitive search from front to back; a theme that is not listed, the empty one
// included, gives false.
bool IsAmong(std::span<const std::string_view> themes, std::string_view theme)
{
    return std::ranges::find(themes, theme) != themes.end();
}

// Tests a range of the enum, so the order in which GameMode declares its values matters: a mode
// inserted between BirdIsland and Random gets the BirdIsland model and view without any change
// here.
bool IsPlayerMode(GameMode mode)
{
    return mode >= GameMode::BirdIsland && mode <= GameMode::Random;
}

std::shared_ptr<GameModelTarnwick> GenerateGameModelByMode(GameMode mode)
{
    if (IsPlayerMode(mode)) {
        return std::make_shared<BirdIslandGameModel>();
    }
    // Core takes the default model by design and stays quiet; another mode outside the player
    // range gets the same model, but with a warning.
    if (mode != GameMode::Core) {
        Log::Warning("Generating GameModel without GameMode set, using default");
    }
    return std::make_shared<GameModelTarnwick>();
}

// Null both without a controller and between levels, so the static queries built on it need a
// single test.
Ref<GameModelTarnwick> CurrentModel()
{
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

// Asks IsInitialized before touching the instance, so the answer is simply false while the episode
// menus have no controller.
bool IsInWorld(EpisodeWorld world)
{
    return BirdIslandController::IsInitialized() && BirdIslandController::Instance()->EpisodeWorld() == world;
}

bool IsInMode(GameMode mode)
{
    return GameController::Find() && GameController::Instance()->GameMode() == mode;
}

/// A level's first start begins as in a fresh run, whatever the menus and the levels before it left behind: their
/// pooled and warmed-up effects do not wake as new ones do, so the start would draw other cosmetic numbers, and a pig's
/// oink would wait on a time of another level's clock. Those numbers time the waiting birds' hops, which move their
/// bodies; the solver's tree of bounds remembers where they went and orders new contacts by it, so the same shots would
/// play out otherwise.
void StartAsInFreshRun(Ref<EffectFactory> effects, Ref<BlockFactory> blocks)
{
    PigAnimator::ForgetLastOink();
    if (effects) {
        // Goes back to the sizes the pools had at first, whereas a restart shrinks them to the
        // sizes noted in its FirstStart.
        effects->ShrinkPools(effects->FirstPoolSizes());
    }
    if (blocks) {
        // Zero keeps none of the warm-ups; a restart passes the count it noted instead.
        blocks->ForgetWarmUpsAfter(0);
    }
}

} // namespace

REGISTER_COMPONENT(GameController);

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Describe(Fields& fields)
{
    fields.Add("m_levelSpawnConfigs", m_levelSpawnConfigs);
    fields.Add("m_playerLevelConfig", m_playerLevelConfig);
    fields.Add("m_levelingUpBonusConfig", m_levelingUpBonusConfig);
    fields.Add("m_fpsAnalytics", m_fpsAnalytics);
}

void GameController::Awake()
{
    Singleton::Awake();
    Log::Info("GameController created");
    // Flattened once here and kept for the controller's lifetime; without the configs,
    // SpawnConfigs and SpawnLimits stay empty.
    if (m_levelSpawnConfigs) {
        m_levelSpawnDict = m_levelSpawnConfigs->FlatLookup();
        m_levelSpawnLimits = m_levelSpawnConfigs->FlatLimits();
    }
    SceneManager::SceneLoaded.Add(
        this, [this](const std::string& scene, LoadSceneMode mode) { EndLevelLeftBehind(scene, mode); });
}

// Runs after each scene load. An ordinary quit has already gone through Clear by then, so neither
// branch below finds anything to do; they act when a level is still held although a scene outside
// of play has loaded.
void GameController::EndLevelLeftBehind(const std::string& scene, LoadSceneMode mode)
{
    // These three scenes belong to playing a level, so model and options must survive their
    // loading. A restart depends on this too, as it loads the Game scene with its options already
    // put back.
    const bool staysInTheLevel = scene == SceneChanger::GetSceneByTag(SceneTag::Game)
        || scene == SceneChanger::GetSceneByTag(SceneTag::CutScene)
        || scene == SceneChanger::GetSceneByTag(SceneTag::LevelEndScreen);
    if (staysInTheLevel) {
        return;
    }
    if (m_model) {
        Log::Info("The level {} was left without its quit", m_options ? m_options->LevelName : std::string());
        // Asks for no next scene, since another one has just loaded and a second request would
        // replace it.
        QuitGame(false, false);
    } else if (m_options && mode == LoadSceneMode::Single) {
        // The level's scene was overtaken before it started: its options go with it, so that the next level can set
        // its own.
        Log::Info("The level {} was left before it started", m_options->LevelName);
        m_options = nullptr;
    }
}

// Parses the level and leaves the rest to the overload below. A LevelFormatError turns into a
// logged false before any options are touched; other exceptions pass through to the caller.
bool GameController::SetupOptions(const LevelSetup& setup, std::string_view levelJSON)
{
    std::shared_ptr<LevelData> level;
    try {
        level = std::make_shared<LevelData>(LevelSerialization::LoadLevel(levelJSON));
    } catch (const LevelFormatError& error) {
        Log::Error("Level {} cannot be loaded: {}", setup.levelName, error.what());
        return false;
    }
    return SetupOptions(setup, std::move(level));
}

bool GameController::SetupOptions(const LevelSetup& setup, std::shared_ptr<LevelData> levelData)
{
    // Checked before the options are made, so a level without both cameras leaves m_options as it
    // was.
    if (!levelData || !levelData->birdCameraData || !levelData->castleCameraData) {
        Log::Error("Level {} cannot be loaded: it needs both cameras", setup.levelName);
        return false;
    }
    SetOptions(GameOptions::Create(setup.levelName, std::move(levelData), setup.levelIndex, setup.defaultTheme,
        setup.world, setup.levelSeed, setup.previousScore, setup.scoreMultiplier));
    GameOptions& options = *m_options;
    // The theme is read back from the finished options, not from setup.defaultTheme, and decides
    // the eagle, the flags and the bundle below.
    const std::string& theme = options.LevelTheme;
    // LevelIndex counts from zero while the log counts from one: index 4 is shown as Level #5.
    Log::Info(":: GameOptions ({}) ::\nEpisode #{} ({}), Level #{}, {} ({})", EnumName(m_gameMode), setup.episodeId,
        EnumName(setup.world), setup.levelIndex + 1, setup.levelName, theme);

    options.IsTestingMode = setup.isTesting;
    options.LevelRestart = setup.isRestart;
    options.PlayerLevel = CurrentPlayerLevel();
    // A bonus level gets no eagle whatever its world and theme, so SelectEagle is not even asked.
    options.AvailableEagle = setup.isBonusLevel ? EagleType::None : SelectEagle(setup.world, theme);
    options.IsSpaceHogs = IsSpaceHogs(setup.world);
    options.IsSpaceLevel = IsSpaceLevel(theme);
    options.IsRoskLevel = IsRoskLevel(theme);
    options.IsRoskBlingLevel = IsRoskBlingLevel(theme);
    // Reads the controller's current mode, so SetGameMode has to come before the setup; a later
    // change of mode does not reach these options.
    options.IsDailyChallenge = m_gameMode == GameMode::DailyChallenge;
    if (setup.isBonusLevel) {
        options.NoPowerUpsMode = options.DisableNextLevelButton = options.SkipLevelEndScene = true;
        options.LevelNumberOverride = setup.levelNumberOverride;
    }
    // A blank theme leaves the bundle manager on the theme it already has.
    if (!Strings::IsBlank(theme)) {
        BundleManager::Instance()->SetTheme(theme);
    }
    return true;
}

// Does the ordinary setup first and then adds what belongs to the stage. When that setup fails
// nothing is written, as there may be no options to write to.
bool GameController::SetupMultiOptions(
    const LevelSetup& setup, std::string_view levelJSON, int stageNumber, int prevStagePoints, bool isEagleMode)
{
    if (!SetupOptions(setup, levelJSON)) {
        return false;
    }
    m_options->PointsFromPreviousStage = prevStagePoints;
    m_options->StageNumber = stageNumber;
    // Or-ed in, so a flag that the options already carry is not lost when isEagleMode is false.
    m_options->IsMultiStageEagleMode |= isEagleMode;
    return true;
}

// Never replaces options that are held: it logs an error and keeps the old ones. Whoever starts
// another level must have gone through Clear, usually by QuitGame.
void GameController::SetOptions(std::shared_ptr<GameOptions> options)
{
    if (m_options) {
        Logs::LogError(
            "Trying to override GameOptions. Was the previous game not ended correctly?", Logs::Channel::View);
        return;
    }
    m_options = std::move(options);
}

void GameController::SetView(Ref<GameViewBase> view)
{
    if (m_view) {
        Logs::LogError(
            "Trying to assign a second View. Was the previous game not ended correctly?", Logs::Channel::View);
        return;
    }
    m_view = view;
}

void GameController::SetGameMode(tarnwick::GameMode mode)
{
    // Raised before the mode is stored: a listener running inside the call gets the new mode as
    // its argument, but still reads the old one from GameMode().
    GameEvents::GameMode::GameModeChanged.Raise(mode);
    m_gameMode = mode;
}

bool GameController::IsSpaceLevel(std::string_view theme)
{
    return IsAmong(SpaceThemes, theme);
}

bool GameController::IsRoskLevel(std::string_view theme)
{
    return IsAmong(RoskThemes, theme);
}

bool GameController::IsRoskBlingLevel(std::string_view theme)
{
    return theme == RoskBlingTheme;
}

bool GameController::IsSpaceHogs(EpisodeWorld world)
{
    return world == EpisodeWorld::SpaceHog;
}

bool GameController::IsDadaruRavudeLevel(EpisodeWorld world)
{
    return world == EpisodeWorld::DadaruRavudeArea;
}

// The order of the tests decides, as a theme can satisfy several. With an eagle available,
// "pkv_beakimpact_2024" is both a buzzard and a space theme and gives Buzzard; "pkv_utopia_2023"
// gives Space in any world, and the world counts only for themes in neither list.
EagleType GameController::SelectEagle(EpisodeWorld world, std::string_view theme)
{
    if (!ZephrokController::IsAvailableIn(world, theme)) {
        return EagleType::None;
    }
    if (IsAmong(BuzzardThemes, theme)) {
        return EagleType::Buzzard;
    }
    if (IsSpaceLevel(theme)) {
        return EagleType::Space;
    }
    return IsDadaruRavudeLevel(world) ? EagleType::Skarra : EagleType::Zephrok;
}

// Expects the options from the menus and a view from SetView. Lacking either, it returns before
// random numbers, clocks or pools are touched.
void GameController::StartGame()
{
    if (!m_options) {
        Log::Error("The game scene cannot start a level: none was chosen (the game has no options for one)");
        return;
    }
    // The result must be stored, since the call may have destroyed the component that m_view
    // referred to.
    m_view = GenerateGameViewByMode(m_gameMode);
    if (!m_view) {
        Log::Warning("GameView has not been assigned to the controller. Could not start the game!");
        return;
    }
    const double startTime = Time::RealtimeSinceStartup();
    Log::Info("<color=green>>>>GameController StartGame()</color>");
    // Comes before the model is made, so that whatever the model draws while being built and
    // initialized already belongs to the level's own random stream and clocks.
    BeginRun(*m_options);
    m_model = GenerateGameModelByMode(m_gameMode);
    // Emptied here and not in Clear, so the events of a finished level can still be read until the
    // next one starts.
    m_inputEvents.clear();
    m_hasFinished = false;
    if (m_fpsAnalytics) {
        m_fpsAnalytics->StartAnalyze();
    }
    SetGamePaused(false);
    // A model that fails to initialize ends like any quit: everything is cleared and the mode's
    // menu scene is loaded, without waiting for the cloud.
    if (!m_model->Initialize(m_options)) {
        QuitGame(true, false);
        return;
    }
    if (NeedToUpdateLastPlayedLevelStateAtGameStart() && VuzController::IsInitialized()) {
        VuzController::Instance()->UpdateLastPlayedLevelState(true);
    }
    Log::Info("<color=green>>>>GameController StartGame() took {} milliseconds</color>",
        static_cast<float>((Time::RealtimeSinceStartup() - startTime) * 1000.0));
}

void GameController::BeginRun(GameOptions& options)
{
    // Either factory may be absent, so each use below is guarded and the note falls back to empty
    // sizes and a count of zero.
    const Ref<EffectFactory> effects = EffectFactory::Find();
    const Ref<BlockFactory> blocks = BlockFactory::Find();
    // Every start of a level in the sitting meets the same numbers of play, a restart as a first start, whatever the
    // menus, the results and the levels before it drew.
    Random::StartLevelStream(static_cast<std::uint32_t>(StableStringHash(options.LevelNameWithoutDotJson())));
    // Needs the noted start as well as the flag. A restart whose options hold no FirstStart takes
    // the path below and notes one, which its next restart then finds.
    if (options.LevelRestart && options.FirstStart) {
        const LevelStartState& start = *options.FirstStart;
        Clock::StartLevelAt(start.clocks);
        PigAnimator::SetLastOinkTime(start.lastOinkTime);
        if (effects) {
            effects->ShrinkPools(start.effectPools);
        }
        if (blocks) {
            blocks->ForgetWarmUpsAfter(start.warmedUpParticles);
        }
        return;
    }
    Clock::StartLevelNow();
    StartAsInFreshRun(effects, blocks);
    // Noted after the clocks, pools and warm-ups were reset, so a later restart returns to the
    // state this run really began in, not to what the menus had left.
    options.FirstStart = LevelStartState{.clocks = Clock::LevelStart(),
        .lastOinkTime = PigAnimator::LastOinkTime(),
        .effectPools = effects ? effects->PoolSizes() : EffectPoolSizes{},
        .warmedUpParticles = blocks ? blocks->WarmedUpParticles() : 0};
}

// Keeps a view that already fits the mode, and otherwise swaps the component on the same game
// object. Without a view it returns null, on which StartGame gives up.
Ref<GameViewBase> GameController::GenerateGameViewByMode(tarnwick::GameMode mode)
{
    if (!m_view || m_view->GameModeType() == mode) {
        return m_view;
    }
    // Fetched first, because the view can no longer be asked for its object once it is destroyed.
    const Ref<GameObject> host = m_view->GetGameObject();
    // Destroyed at once, so that the old view is gone before its successor joins the same object.
    DestroyImmediate(m_view);
    if (IsPlayerMode(mode)) {
        return host->AddComponent<BirdIslandGameView>();
    }
    if (mode != GameMode::Core) {
        Log::Warning("Generating GameView without GameMode set, using default");
    }
    return host->AddComponent<GameView>();
}

void GameController::Update()
{
    // This copy keeps the model alive through the frame: stepping it or handling its events can
    // end the level and reset m_model.
    const std::shared_ptr<GameModelTarnwick> model = m_model;
    if (!model) {
        return;
    }
    AdvanceModel(*model);
    // The step ended the level or put another model in place, so the old model's remaining events
    // are not shown.
    if (m_model != model) {
        return;
    }
    for (const std::unique_ptr<OutputEvent>& event : model->QueryEvents()) {
        // Tested again for each event, since handling one may quit the level and clear the view
        // halfway through the list.
        if (m_view) {
            m_view->HandleEvent(*event);
        }
    }
}

void GameController::AdvanceModel(GameModelTarnwick& model)
{
    switch (model.State()) {
    case GameState::Invalid:
        QuitGame(true, false);
        break;
    case GameState::Initialized:
        // Takes up the whole frame; the model's time first moves in the next Update, once its
        // state is Running.
        model.StartGame();
        break;
    case GameState::Running:
    case GameState::Paused:
        // Called in the paused state too, so pausing does not stop the calls to UpdateTime.
        model.UpdateTime(TicksFromSeconds(Time::DeltaTime()));
        break;
    case GameState::Finished:
        // The state stays Finished frame after frame, so the flag limits the log to once per run;
        // StartGame resets it.
        if (!std::exchange(m_hasFinished, true)) {
            Log::Info("OnFinishGame!");
        }
        break;
    case GameState::Uninitialized:
        break;
    }
}

void GameController::DispatchEvent(std::shared_ptr<InputEvent> event)
{
    // Held locally for the same reason as in Update: the event may make the level end while the
    // model is still handling it.
    const std::shared_ptr<GameModelTarnwick> model = m_model;
    if (!model) {
        Log::Warning("Game is Finished, model no longer exists. Cannot dispatch events");
        return;
    }
    // The model's own clock, so that an event sent from inside a step or a timer does not lie in its past.
    event->SetGameTimeMs(ToMilliseconds(model->TotalModelTime()));
    // Recorded before it is handled, so the list keeps the order of dispatch: if handling A
    // dispatches B, it reads A, B.
    m_inputEvents.push_back(event);
    Logs::Log(fmt::format("[{}] {}", event->GameTimeMs(), EnumName(event->Type())), Logs::Channel::InputEvents);
    model->HandleEvent(*event);
}

// A refusal leaves the time scale alone and raises no event, and it applies to resuming as much as
// to pausing. Without a model, the time scale and the event are all that change.
bool GameController::SetGamePaused(bool paused)
{
    if (m_model) {
        if (!m_model->CanGamePause() || m_model->State() == GameState::Finished) {
            return false;
        }
        // The model is told only of a real change: Running to paused, or Paused to running.
        // Pausing a level that is already paused skips the model, yet sets the scale to 0 and
        // raises the event again.
        if (m_model->State() == (paused ? GameState::Running : GameState::Paused)) {
            m_model->SetGamePaused(paused);
        }
    }
    Time::SetTimeScale(paused ? 0.0f : 1.0f);
    GameEvents::GamePlay::PauseStateChange.Raise(paused);
    return true;
}

void GameController::RestoreTimeScale()
{
    // Touches neither the model's state nor the pause event, so it does not resume a paused level.
    Time::SetTimeScale(1.0f);
}

void GameController::OnApplicationPause(bool paused)
{
    const Ref<MenuStateController> menus = MenuStateController::Find();
    // Handles just the way into the background. Coming back does nothing here, so the level stays
    // paused until something else resumes it.
    if (paused && menus && m_model && m_model->State() == GameState::Running) {
        menus->PauseButtonClicked(true);
    }
}

Ref<GameModelTarnwick> GameController::GameModel() const
{
    return m_model.get();
}

int GameController::GetScoreLevel() const
{
    return m_model ? m_model->ScoreLevel() : 0;
}

int GameController::GetScoreLevel(int score) const
{
    return m_model ? m_model->GetScoreLevel(score) : 0;
}

bool GameController::IsStampCollected(int score) const
{
    return m_model && m_model->IsStampCollected(score);
}

std::vector<std::string> GameController::GetUsedConsumables() const
{
    return m_model ? m_model->UsedConsumables() : std::vector<std::string>();
}

bool GameController::AllVudidFired() const
{
    // True without a model, unlike the queries above, which fall back to zero, false or empty.
    return !m_model || m_model->AllVudidFired();
}

void GameController::RefreshCachedHighscore(int score)
{
    if (m_options) {
        m_options->LevelHighscore = std::max(m_options->LevelHighscore, score);
    }
}

void GameController::RefreshCachedZephrokHighscore(int score)
{
    // The feather is judged again only with a new best score. With ScoreEagle at 50000 and a best
    // of 40000, a score of 48000 becomes the best without a feather, and 50000 then earns it; an
    // equal or lower score changes nothing.
    if (m_options && score > m_options->ZephrokHighscore) {
        m_options->ZephrokHighscore = score;
        m_options->ZephrokFeather = score >= m_options->LevelData->ScoreEagle();
    }
}

// A fight of several stages counts as one level, so it is noted at its first stage and not again
// at the later ones. Needs the options to be held.
bool GameController::NeedToUpdateLastPlayedLevelStateAtGameStart() const
{
    return !m_options->IsMultiStage() || m_options->MultiStageType() == MultiStageLevelType::First;
}

bool GameController::NeedToUpdateLastPlayedLevelStateAtGameEnd(GameEndReason reason) const
{
    // Before the last stage the answer is true exactly when the level has no stages: a plain level
    // is noted however it ended, while an earlier stage waits for the last one.
    if (m_options->MultiStageType() != MultiStageLevelType::Last) {
        return !m_options->IsMultiStage();
    }
    using enum GameEndReason;
    // The last stage counts only when it ended in one of these ways; after any other ending the
    // fight is not noted.
    return reason == GoalsCompleted || reason == ZephrokHighscore || reason == ZephrokFeather
        || reason == ZurirIdidiHighscore || reason == ZurirIdidiFeather;
}

bool GameController::IsGamePaused()
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    return model && model->State() == GameState::Paused;
}

bool GameController::IsGameFinished()
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    return model && model->State() == GameState::Finished;
}

bool GameController::IsGameEnding()
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    return model && model->LevelEndHasBeenAccepted();
}

bool GameController::IsDailyChallenge()
{
    return IsInMode(GameMode::DailyChallenge);
}

bool GameController::IsVudiriRidoz()
{
    return IsInMode(GameMode::VudiriRidoz);
}

bool GameController::IsSpaceHog()
{
    return IsInMode(GameMode::SpaceHog);
}

bool GameController::IsWeeklyEvent()
{
    return IsInMode(GameMode::Event);
}

bool GameController::IsRandomLevel()
{
    return IsInMode(GameMode::Random);
}

bool GameController::IsMirrorWorld()
{
    return IsInWorld(EpisodeWorld::MirrorWorldArea);
}

bool GameController::IsSpaceOrMirrorWorld()
{
    return IsInWorld(EpisodeWorld::SpaceArea) || IsMirrorWorld();
}

void GameController::QuitGame(bool loadNextScene, bool sync)
{
    if (m_fpsAnalytics) {
        m_fpsAnalytics->PauseAnalyze();
    }
    // Quitting is possible from a paused level, whose time scale of 0 would otherwise carry over
    // into the next scene.
    RestoreTimeScale();
    Clear();
    // The pools outlive the scene, and would go on showing the level's smoke and points in the next one.
    if (const Ref<EffectFactory> effects = EffectFactory::Find()) {
        effects->RecycleAllEffects();
    }
    if (!loadNextScene) {
        return;
    }
    // Can still be asked after Clear, which leaves m_gameMode alone.
    const SceneTag next = NextSceneOnGameQuit(m_gameMode);
    // DevLevels is loaded directly even when a sync is asked for.
    if (sync && next != SceneTag::DevLevels) {
        SceneChanger::LoadSceneAfterSync(next, false);
    } else {
        SceneChanger::LoadSceneByTag(next);
    }
}

void GameController::OnGoBackToMenuSelected(bool sync)
{
    // Raised before the quit, so listeners can still reach the level's model and options.
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.Raise();
    QuitGame(true, sync);
}

namespace {

/// Quits the last stage and starts its fight again at the first stage; false outside an episode that lists its stages.
bool RestartAtFirstStage(GameController& controller, const GameOptions& options)
{
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(island->EpisodeID());
    const auto* stages = Constants::Multistage::Episodes.Find(island->EpisodeID());
    // Tested before anything is quit, so that on false RestartGame still holds its options and can
    // replay this stage alone.
    if (!episode || stages == nullptr || stages->empty()) {
        Log::Warning(
            "{} is a last stage outside an episode with stages; it is played again on its own", options.LevelName);
        return false;
    }
    // The fight's first stage is found by name among the episode's levels, since it need not be
    // the episode's first level.
    const auto first = std::ranges::find(episode->Levels, stages->front(), &ThemedLevel::Name);
    if (first == episode->Levels.end()) {
        return false;
    }
    // Level numbers count from one: a first stage at index 3 has number 4.
    const int firstNumber = static_cast<int>(first - episode->Levels.begin()) + 1;
    // Drops the options that RestartGame has just put back; SetOptions would otherwise turn away
    // those of the first stage.
    controller.QuitGame(false, false);
    // The whole fight starts again, with no score carried from the stages already won.
    island->LoadNextMultiPartLevel(island->EpisodeID(), firstNumber, 0, 1, false, true);
    return true;
}

} // namespace

void GameController::RestartGame(bool sync)
{
    GameEvents::MenuEvents::LevelRestartSelected.Raise();
    // Holds the options across Clear, which would let go of them; the reloaded game scene starts
    // from this same object, with the FirstStart noted in it.
    const std::shared_ptr<GameOptions> options = m_options;
    if (!options) {
        return;
    }
    Clear();
    m_options = options;
    // Makes BeginRun go back to the noted start instead of making a new one.
    options->LevelRestart = true;

    // The whole fight is repeated only from the popup that follows its completion; a last stage
    // restarted at another moment is replayed by itself.
    if (options->MultiStageType() == MultiStageLevelType::Last && PopupHost::IsOpen<PostGameCompletePopup>()
        && RestartAtFirstStage(*this, *options)) {
        return;
    }
    // A level under test does not wait for the cloud, even when sync is set.
    if (sync && !options->IsTestingMode) {
        SceneChanger::LoadSceneAfterSync(SceneTag::Game, false);
    } else {
        SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::Game);
    }
}

void GameController::GoToEggsteroidLevel(int eggsteroidLevelId)
{
    if (m_fpsAnalytics) {
        m_fpsAnalytics->PauseAnalyze();
    }
    const Ref<BirdIslandController> menus = BirdIslandController::Instance();
    // Read before Clear drops the options, and raised by one because levels are numbered from one:
    // index 6 becomes 7.
    const int levelNumber = m_options->LevelIndex + 1;
    Clear();
    menus->LoadGoldenEggLevel(menus->EpisodeID(), levelNumber, eggsteroidLevelId);
}

void GameController::HideSlingAndVudidOnMultiPhaseLevelTransition()
{
    for (const Ref<Bird>& bird : GameObject::FindObjectsOfType<Bird>()) {
        // The birds are switched off, not destroyed, and the model is not told.
        bird->GetGameObject()->SetActive(false);
    }
    if (const Ref<SlingshotBasic> slingshot = GameObject::FindObjectOfType<SlingshotBasic>()) {
        slingshot->GetGameObject()->SetActive(false);
    }
}

void GameController::Clear()
{
    Log::Info(">>> Clear GameController");
    if (m_model) {
        // The model tidies up while view and options are still in place. If it is in the middle of
        // Update or DispatchEvent, their local copy keeps it alive until they return.
        m_model->Clear();
    }
    m_model = nullptr;
    m_view = nullptr;
    m_options = nullptr;
}

// There is no default, so a mode added to the enum needs its own case here; until then quitting to
// a next scene from it throws.
SceneTag GameController::NextSceneOnGameQuit(tarnwick::GameMode mode)
{
    switch (mode) {
    case GameMode::Core:
        return SceneTag::DevLevels;
    case GameMode::BirdIsland:
        return SceneTag::BirdIsland;
    case GameMode::GoldenEggs:
        return SceneTag::GoldenEggsLobby;
    case GameMode::DailyChallenge:
    case GameMode::VudiriRidoz:
    case GameMode::SpaceHog:
        return SceneTag::DailyChallengeLobby;
    case GameMode::Event:
        return SceneTag::EventAreaLobby;
    case GameMode::Random:
        return SceneTag::DadaruRavudeLobby;
    }
    throw std::out_of_range("mode");
}

// Zero without the cloud controller or a selected profile, which CurrentPlayerLevel then looks up
// like any other amount.
int GameController::CurrentPlayerXp() const
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->CurrentPlayerExperience : 0;
}

int GameController::CurrentPlayerLevel() const
{
    // Needs the level config to be assigned, as setting up any level comes through here.
    return m_playerLevelConfig->GetLevelFromXp(CurrentPlayerXp());
}

int GameController::LastLevelPlayed()
{
    return Instance()->m_lastLevelPlayed;
}

void GameController::SetLastPlayedLevelNumber(int number)
{
    Instance()->m_lastLevelPlayed = number;
}

int GameController::FirstEpisodeId() const
{
    return m_enableNewFirstEpisode ? NewFirstEpisodeId : OldFirstEpisodeId;
}

// Changes the choice only for a clear answer: with a missing or unreadable record, the earlier
// value stays, which is false at first and means episode 1.
void GameController::FetchFirstEpisodeConfig(const SavedGames& publicRecords)
{
    const SavedGame* record = FindGame(publicRecords, FirstEpisodeRecord);
    if (record == nullptr) {
        Log::Warning("{} not found in the public cloud database", FirstEpisodeRecord);
        return;
    }
    // Spaces around the word and its case do not matter, so " True " is read as "true"; "1" or
    // "yes" is rejected below.
    const std::string value = Strings::ToLower(Strings::Trim(record->content));
    if (value != "true" && value != "false") {
        Log::Error("Failed to parse bool from {} content ('{}')", FirstEpisodeRecord, record->content);
        return;
    }
    m_enableNewFirstEpisode = value == "true";
    Log::Info("{} = {}", FirstEpisodeRecord, m_enableNewFirstEpisode ? "True" : "False");
}

} // namespace tarnwick
