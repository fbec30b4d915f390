// Starting a level, playing it with the mouse, and waiting for what happens.

#include "drive/Driver.h"
#include "drive/EagleOffer.h"
#include "drive/LevelPlay.h"
#include "drive/SaveCommands.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/random/RandomLevelController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/shell/CreatePersistentObject.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/bundles/BundleManager.h"
#include "model/level/LoadFilesUtil.h"
#include "model/spawn/SeededRandom.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraUtil.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

/// Levels with motors or water never come to rest.
constexpr float SettleLimitSeconds = 12.0f;

Ref<GameModelTarnwick> RunningModel()
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    if (!model) {
        throw ScriptFailure("no level is running");
    }
    return model;
}

/// The screen point at which the game will read that world point, whatever the camera's shake.
Vec2 ToScreen(Vec2 world)
{
    const Ref<Camera> camera = CameraManager::Instance()->Camera();
    const Vec2 misread = CameraUtil::GetWorldPos2D(*camera, camera->WorldToScreenPoint(world)) - world;
    return camera->WorldToScreenPoint(world - misread);
}

/// On the screen, and not behind the UI or a change of scene.
/// Where the mouse is now, and which button has the focus, do not count: `aim` moves the mouse there first.
bool IsInReach(const Driver& driver, Vec2 world)
{
    const Vec2 point = ToScreen(world);
    const Ref<EventSystem> events = EventSystemManager::GetEventSystem();
    return Rect::FromMinMax({}, driver.Options().size).Contains(point) && events && events->Enabled()
        && !EventSystemManager::CheckUIObjectsInPosition(point);
}

constexpr std::string_view BonusFolder = "Bonus/";
constexpr std::string_view SpaceHogFolder = "SpaceHog/";

/// A bonus level that an episode's milestones open is played as its button on that episode's bonus page starts it:
/// with the episode's world, the level's own theme and the number after the episode's levels.
bool EnterBonusLevelOf(const EpisodeItemDataPtr& episode, EpisodeWorld world, LevelSetup& setup)
{
    const std::vector<EpisodeMilestoneConfigLevel> bonus
        = EpisodeMilestonesController::Instance()->GetBonusLevels(episode->EpisodeId);
    const auto level = std::ranges::find(bonus, setup.levelName, &EpisodeMilestoneConfigLevel::LevelName);
    if (level == bonus.end()) {
        return false;
    }
    BirdIslandController::Instance()->SetEpisodeInfo(episode);
    setup.episodeId = episode->EpisodeId;
    setup.world = world;
    setup.levelIndex = episode->LevelCount() + static_cast<int>(level - bonus.begin());
    setup.defaultTheme
        = EpisodeMilestonesController::GetBonusLevelResource(episode->EpisodeId, level->LevelName).LevelTheme();
    setup.isBonusLevel = true;
    setup.levelNumberOverride = level->LevelNumberOverride;
    return true;
}

/// A space hogs' level is played as the booth starts it: in their world, whose borders bounce and whose blocks stand
/// still while they settle, with the theme that their weeks give it.
bool EnterSpaceHogLevel(Driver& driver, std::string_view file, LevelSetup& setup)
{
    if (!Strings::Contains(file, SpaceHogFolder)) {
        return false;
    }
    const Ref<SpaceHogController> hogs = SpaceHogController::Instance();
    if (!hogs->IsSynchronized()) {
        hogs->Synchronize({}, 1);
        driver.WaitUntil("the space hogs' weeks", [&] { return hogs->IsSynchronized(); });
    }
    setup.world = EpisodeWorld::SpaceHog;
    for (const ServerResponse::SpaceHogChallenge& week : hogs->SpaceHogChallengeData()) {
        for (const ServerResponse::SpaceHogLevel& level : week.Levels) {
            if (std::filesystem::path(level.LevelPath).stem() == setup.levelName) {
                setup.defaultTheme = level.Theme;
                return true;
            }
        }
    }
    return true;
}

/// A level that an episode lists is played with that episode's world and theme.
void EnterEpisodeOf(std::string_view file, LevelSetup& setup)
{
    for (const EpisodeWorld world : EnumValues<EpisodeWorld>()) {
        for (const EpisodeItemDataPtr& episode : EpisodeController::Instance()->GetEpisodesFor(world)) {
            const std::optional<int> number = episode->NumberOf(setup.levelName);
            if (number && Strings::Contains(file, episode->FolderName)) {
                BirdIslandController::Instance()->SetEpisodeInfo(episode);
                setup.episodeId = episode->EpisodeId;
                setup.world = world;
                setup.levelIndex = *number - 1;
                setup.defaultTheme = episode->Level(*number).Theme;
                return;
            }
            if (Strings::Contains(file, BonusFolder) && EnterBonusLevelOf(episode, world, setup)) {
                return;
            }
        }
    }
}

/// The set of golden-island pins that the watchtower shows on the day of `seedText`: today's as drawn, any other day's
/// as it would be drawn for this profile (with the tutorial pin first while the profile has no score on the island).
RandomLevelSet DayOfPin(
    RandomLevelController& daily, const RandomLevelController::Config& config, const std::string& seedText)
{
    const std::string day = seedText.substr(0, seedText.find('#'));
    if (daily.Refresh() && daily.GetDadaruRavudeLevels().BaseSeed == day) {
        return daily.GetDadaruRavudeLevels();
    }
    const TournamentScores* scores = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(config.EpisodeId);
    const bool withTutorial = scores == nullptr || scores->playerScores.empty();
    return RandomLevelController::GenerateSet(config, day, withTutorial);
}

/// A pin's place among its day's levels, as its button gives it. A seed text that its day does not draw (the sweeps
/// play every level on a few days) takes the place of that day's pin of the same number.
int PinPlace(RandomLevelController& daily, const RandomLevelController::Config& config, const std::string& seedText)
{
    const std::vector<RandomEventLevel> levels = DayOfPin(daily, config, seedText).Levels;
    const auto pin = std::ranges::find(levels, seedText, &RandomEventLevel::Seed);
    if (pin != levels.end()) {
        return static_cast<int>(pin - levels.begin());
    }
    const std::string number = seedText.substr(0, seedText.find('_') + 1);
    const auto same = std::ranges::find_if(
        levels, [&number](const RandomEventLevel& level) { return level.Seed.starts_with(number); });
    return same != levels.end() ? static_cast<int>(same - levels.begin()) : 0;
}

/// A golden-island level started by its seed text ("20261229#1_Sandcastle") is played as its pin plays it: in game mode
/// Random, named and seeded by that text, so that its boxes and its claim are those of the pin, claimed or not.
void EnterDailyLevel(const std::string& seedText, LevelSetup& setup)
{
    const Ref<RandomLevelController> daily = RandomLevelController::Find();
    const EpisodeItemDataPtr episode = daily ? daily->GetDadaruRavudeData() : nullptr;
    if (!episode) {
        throw ScriptFailure("the golden island's daily levels are not loaded: log in first");
    }
    BirdIslandController::Instance()->SetEpisodeInfo(episode);
    const RandomLevelController::Config& config = daily->GetConfig(RandomLevelController::DadaruRavude);
    const std::string levelName = seedText.substr(seedText.find('_') + 1);
    const auto entry = std::ranges::find(config.Levels, levelName, &ServerResponse::RandomLevels::Level);
    if (seedText.find('#') == std::string::npos || entry == config.Levels.end()) {
        throw ScriptError("\"" + seedText + "\" is not the seed text of a golden-island level");
    }
    setup.episodeId = config.EpisodeId;
    setup.world = config.World;
    setup.levelName = seedText;
    setup.defaultTheme = entry->Theme;
    setup.levelIndex = PinPlace(*daily, config, seedText);
    setup.levelSeed = StableStringHash(seedText);
    GameController::Instance()->SetGameMode(GameMode::Random);
}

void StartLevel(Driver& driver, const Arguments& arguments)
{
    const std::string& file = arguments.Word(0);
    if (!GameController::Find()) {
        CreatePersistentManagers();
        LogInWithThrowAwayProfile(driver);
    }
    const std::optional<std::string> text = LoadFilesUtil::LoadResourceLevel(file);
    const Ref<GameController> controller = GameController::Instance();
    controller->QuitGame(false, false);
    controller->SetGameMode(GameMode::Core);

    LevelSetup setup{.levelName = std::filesystem::path(file).stem(),
        .defaultTheme = BundleManager::Instance()->BrandName(),
        .levelSeed = static_cast<int>(driver.Options().seed)};
    if (arguments.Count() > 1) {
        EnterDailyLevel(arguments.Word(1), setup);
    } else if (!EnterSpaceHogLevel(driver, file, setup)) {
        EnterEpisodeOf(file, setup);
    }
    if (!text || !controller->SetupOptions(setup, *text)) {
        throw ScriptFailure("the level " + file + " cannot be loaded");
    }
    ApplyPendingEagleOffer(*controller->Options());
    SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::Game);
    driver.WaitUntil(
        "the level to start", [] { return LevelPlay::Model() && LevelPlay::Model()->State() == GameState::Running; });
}

/// The moment from which `level` hands a level to its script.
void WaitRunning(Driver& driver, const Arguments&)
{
    driver.WaitUntil(
        "the level to start", [] { return LevelPlay::Model() && LevelPlay::Model()->State() == GameState::Running; });
}

void WaitReady(Driver& driver, const Arguments&)
{
    driver.WaitUntil("a bird in the slingshot", LevelPlay::IsReady);
}

void WaitSettled(Driver& driver, const Arguments&)
{
    const Ref<GameModelTarnwick> model = RunningModel();
    const Ticks limit = model->GameTime() + TicksFromSeconds(SettleLimitSeconds);
    driver.WaitUntil("the level to settle", [&] {
        return !model || model->LevelEndHasBeenAccepted() || LevelPlay::IsSettled() || model->GameTime() >= limit;
    });
}

void WaitFinished(Driver& driver, const Arguments&)
{
    driver.WaitUntil("the level to finish", GameController::IsGameFinished);
}

/// What still keeps the slingshot from being pulled, or nothing.
std::optional<std::string_view> NotAimableBecause(const Driver& driver)
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    if (!LevelPlay::IsReady()) {
        return "no bird sits in the slingshot";
    }
    if (model->HasActivatableVudid()) {
        return "a bird can still use its ability, and a press would be taken for it";
    }
    if (!IsInReach(driver, model->Slingshot()->SlingAnchorPosition())) {
        // A tap on the level once no bird can act is the camera's: it sends the view to the other end and leaves it
        // there, as a player's tap does.
        return "the slingshot is out of sight or behind the UI";
    }
    return std::nullopt;
}

/// A press is taken as the last bird's ability while that can be used, and the slingshot must be in sight.
void WaitAimable(Driver& driver, const Arguments&)
{
    const auto aimable = [&] {
        const Ref<GameModelTarnwick> model = LevelPlay::Model();
        if (model && model->LevelEndHasBeenAccepted()) {
            throw ScriptFailure("the level is over");
        }
        if (model && model->IsWonEndPrompted()) {
            throw ScriptFailure("the level is won, and its slingshot takes no more shots");
        }
        if (model && model->IsLostEndPrompted()) {
            throw ScriptFailure("the level is lost with every target it keeps, and its slingshot takes no more shots");
        }
        return !NotAimableBecause(driver);
    };
    try {
        driver.WaitUntil("a slingshot that can be pulled", aimable);
    } catch (const ScriptFailure& failure) {
        const bool timedOut = std::string_view(failure.what()).starts_with("gave up");
        const std::optional<std::string_view> reason
            = timedOut && LevelPlay::Model() ? NotAimableBecause(driver) : std::nullopt;
        if (!reason) {
            throw;
        }
        throw ScriptFailure(fmt::format("{}; {}", *reason, failure.what()));
    }
}

/// What a pull asked for and what the slingshot holds: its lower limit raises a steep pull, and a locked aim keeps its
/// own direction.
struct Held {
    Vec2 point;
    Vec2 asked;
    Vec2 aim;
    bool locked = false;

    /// Beyond the rounding of a pull to whole steps and of a point to the screen and back.
    bool IsOtherThanAsked() const { return Distance(aim, asked) > 0.01f; }

    /// Where the held pull sends the bird, as `sling` takes it.
    std::string Describe(float maxMagnitude) const
    {
        return fmt::format("{:.2f} degrees, power {:.3f}", AngleOf(-aim), Length(aim) / maxMagnitude);
    }

    /// Why the pull is held otherwise.
    std::string_view Reason() const
    {
        return locked ? "the slingshot's aim is locked" : "the slingshot's lower limit raises the pull";
    }
};

/// Pulls the slingshot as asked and keeps hold.
Held Pull(Driver& driver, const Arguments& arguments)
{
    const Vec2 direction = Direction(arguments.Number(0));
    const float power = arguments.Number(1);
    if (power < 0.0f || power > 1.0f) {
        throw ScriptError("the power must lie between 0 and 1");
    }
    WaitAimable(driver, arguments);
    const Ref<SlingshotBase> slingshot = RunningModel()->Slingshot();
    const Vec2 anchor = slingshot->SlingAnchorPosition();
    driver.MoveMouse(ToScreen(anchor));
    driver.PressMouse();
    if (!slingshot->IsAiming()) {
        throw ScriptFailure("the press did not take hold of the slingshot");
    }
    // Twice, since the camera may still have been moving.
    const Vec2 pull = SlingshotBase::SnapPull(-direction * power * slingshot->MaxMagnitude());
    const Vec2 held = anchor + pull;
    driver.MoveMouse(ToScreen(held));
    driver.MoveMouse(ToScreen(held));
    return {held, pull, slingshot->GetAimPullVector(), slingshot->LockedAimVector().has_value()};
}

/// A shot that the slingshot holds otherwise than asked is told, since it is not the one that the script names.
void TellIfOtherThanAsked(std::string_view command, const Held& held, const Arguments& arguments)
{
    if (held.IsOtherThanAsked()) {
        Log::Warning("{} {} {}: {}, so the bird is sent at {}", command, arguments.Word(0), arguments.Word(1),
            held.Reason(), held.Describe(RunningModel()->Slingshot()->MaxMagnitude()));
    }
}

/// A pull begun on the camera's way moves the camera until the pouch is in sight; the hold follows it, so that the
/// picture shows the aim asked for.
void Aim(Driver& driver, const Arguments& arguments)
{
    constexpr int LongestEaseFrames = 240;
    constexpr float StillDistance = 1e-3f;
    const Held held = Pull(driver, arguments);
    TellIfOtherThanAsked("aim", held, arguments);
    const Ref<CameraManager> camera = CameraManager::Instance();
    for (int frame = 0; frame < LongestEaseFrames
         && Distance(camera->CameraBounds().Center(), camera->TargetPosition()) > StillDistance;
         ++frame) {
        driver.MoveMouse(ToScreen(held.point));
    }
}

void Sling(Driver& driver, const Arguments& arguments)
{
    const Held held = Pull(driver, arguments);
    // A pull too short to launch puts the bird back in the pouch; a script that went on would count a shot never fired.
    bool cancelled = false;
    const ListenerId listener
        = GameEvents::GamePlay::SlingshotCancel.Add(RunningModel()->Slingshot(), [&cancelled] { cancelled = true; });
    driver.ReleaseMouse();
    GameEvents::GamePlay::SlingshotCancel.Remove(listener);
    if (cancelled && held.IsOtherThanAsked()) {
        throw ScriptError(
            fmt::format("{}: a pull of power {} at {} degrees is held at power {:.3f}, too short to launch "
                        "the bird",
                held.Reason(), arguments.Word(1), arguments.Word(0),
                Length(held.aim) / RunningModel()->Slingshot()->MaxMagnitude()));
    }
    if (cancelled) {
        throw ScriptError("a pull of power " + arguments.Word(1) + " is too short to launch the bird");
    }
    TellIfOtherThanAsked("sling", held, arguments);
}

void Tap(Driver& driver, const Arguments& arguments)
{
    const Vec2 middle = Vec2(driver.Options().size) / 2.0f;
    driver.Click(arguments.Count() == 0 ? middle : Vec2(arguments.Number(0), arguments.Number(1)));
}

void TapAt(Driver& driver, const Arguments& arguments)
{
    RunningModel();
    driver.Click(ToScreen({arguments.Number(0), arguments.Number(1)}));
}

const DriverCommand level("level", "FILE [SEED-TEXT]",
    "start that level directly: a resource path or a file; a golden-island level with a seed text as its pin does",
    StartLevel);
const DriverCommand waitRunning(
    "wait running", "", "run until the level has started, as `level` does before the script goes on", WaitRunning);
const DriverCommand waitReady("wait ready", "", "run until a bird sits in the slingshot", WaitReady);
const DriverCommand waitAimable(
    "wait aimable", "", "run until the loaded slingshot is in sight and can be pulled", WaitAimable);
const DriverCommand waitSettled(
    "wait settled", "", "run until no bird flies, no block moves and no blast spreads, for 12 s at most", WaitSettled);
const DriverCommand waitFinished("wait finished", "", "run until the level has finished", WaitFinished);
const DriverCommand aim(
    "aim", "DEGREES POWER", "pull the slingshot as `sling` does, and keep hold of it while the camera settles", Aim);
const DriverCommand sling(
    "sling", "DEGREES POWER", "launch the bird in that direction (0 right, 90 up), power 0 to 1", Sling);
const DriverCommand tap("tap", "[X Y]", "click that screen point, or the middle", Tap);
const DriverCommand tapAt("tap at", "X Y", "click that point of the level", TapAt);

} // namespace
} // namespace tarnwick
