/*
 * Decides whether an eagle may be called, announces the call, spawns the Skarra attack and keeps
 * the last use of the eagles in a cached server state. Availability rests on how many levels have
 * a score, while the cooldown is worked out from the cache on demand, so no timer runs here.
 * Initialize has to finish before the cooldown answers reflect the player's stored uses.
 * ActivateZephrok dispatches an input event to the game, whereas Skarra also travels through a
 * GameEvents signal that this controller listens to itself.
 */
#include "vudid/eagle/ZephrokController.h"

#include "framework/helpers/TimeUtil.h"
#include "framework/shell/GameEvents.h"
#include "hud/AimingHintPopups.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/eagle/SkarraAttack.h"

namespace tarnwick {
namespace {

constexpr TimeSpan CooldownDuration = TimeSpan::FromHours(3);

// How many levels a player must have finished before the eagles come.
constexpr int ClassicFirstEpisodeId = 1;
constexpr std::size_t LevelsOfNewFirstEpisode = 2;
constexpr std::size_t LevelsOfArea = 3;

// Counts the scores the server connection holds for one episode. An episode without a score table
// counts as zero, so callers need no null check.
std::size_t LevelsScoredIn(int episodeId)
{
    const auto* scores = NetworkProvider::ConnectionMethods().TryGetEpisodeScores(episodeId);
    return scores != nullptr ? scores->size() : 0;
}

// Adds up the scored levels of each episode in the area, so the levels needed may be spread over
// several episodes.
std::size_t LevelsScoredIn(EpisodeWorld area)
{
    std::size_t count = 0;
    for (const EpisodeItemDataPtr& episode : EpisodeController::Instance()->GetEpisodesFor(area)) {
        count += LevelsScoredIn(episode->EpisodeId);
    }
    return count;
}

bool HasBegunTheGame()
{
    // One scored level of the classic first episode is enough. The new first episode counts only
    // while it is enabled, and then needs two.
    const Ref<GameController> game = GameController::Instance();
    return LevelsScoredIn(ClassicFirstEpisodeId) > 0
        || (game->EnableNewFirstEpisode() && LevelsScoredIn(game->FirstEpisodeId()) >= LevelsOfNewFirstEpisode);
}

} // namespace

REGISTER_COMPONENT(ZephrokController);

TimeSpan ZephrokController::GetCooldownDuration()
{
    return CooldownDuration;
}

bool ZephrokController::IsAvailableIn(EpisodeWorld world, std::string_view)
{
    switch (world) {
    case EpisodeWorld::Bird:
    case EpisodeWorld::Eagle:
    case EpisodeWorld::Special:
    case EpisodeWorld::Vudiriridoz:
        return HasBegunTheGame();
    case EpisodeWorld::SpaceArea:
    case EpisodeWorld::MirrorWorldArea:
        // The mirror world is judged by the scores of the space area, not by its own: three scored
        // space levels open both.
        return LevelsScoredIn(EpisodeWorld::SpaceArea) >= LevelsOfArea;
    case EpisodeWorld::DadaruRavudeArea:
        // This area is judged by its own scores, and random levels are left out however many the
        // player has finished.
        return !GameController::IsRandomLevel() && LevelsScoredIn(world) >= LevelsOfArea;
    default:
        return false;
    }
}

bool ZephrokController::IsCurrentLevelCleared()
{
    const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options();
    // A highscore made with or without the eagle clears the level. Without options there is no
    // level to judge, and the answer is false.
    return options && (options->LevelHighscore > 0 || options->ZephrokHighscore > 0);
}

void ZephrokController::ActivateZephrok()
{
    const Ref<GameController> game = GameController::Instance();
    // Power-ups are removed before the event goes out, so its listeners find the level already
    // without them. Without a model this step is skipped, but the event is still sent.
    if (const Ref<GameModelTarnwick> model = game->GameModel()) {
        model->RemovePowerupsForZephrok();
    }
    using Can = InputActivateZephrok::SardineCan;
    game->DispatchEvent(InputActivateZephrok(IsCurrentLevelCleared() ? Can::Normal : Can::Large));
}

void ZephrokController::Describe(Fields& fields)
{
    fields.Add("attackTemplate", m_attackTemplate);
}

void ZephrokController::Awake()
{
    SetSingletonName();
    GameEvents::Zephrok::SkarraActivated.Add(this, &ZephrokController::OnSkarraActivated);
}

void ZephrokController::Initialize(std::function<void()> onDone)
{
    // The state is stored before onDone runs, so the callback can already ask for cooldowns. A
    // failed request takes the same path with a default state, which replaces whatever was cached.
    const auto take = Guarded(this, [this, onDone](const ServerResponse::ZephrokState& state) {
        m_cachedState = state;
        if (onDone) {
            onDone();
        }
    });
    NetworkProvider::ConnectionMethods().GetZephrokState(
        take, [take = take](const ManagedError::ErrorData&) mutable { take(ServerResponse::ZephrokState()); });
}

bool ZephrokController::IsBigSardineAvailable(EagleType kind) const
{
    // The end itself counts as available: after a use at 10:00 UTC the eagle is back at exactly
    // 13:00.
    return GetNextSardineDateTime(kind) <= WallClock::UtcNow();
}

DateTime ZephrokController::GetNextSardineDateTime(EagleType kind) const
{
    return GetLastSardineDateTime(kind) + CooldownDuration;
}

DateTime ZephrokController::GetLastSardineDateTime(EagleType kind) const
{
    // Space and Buzzard share one time stamp, so using either rests both. Other kinds get the
    // earliest date, which puts their cooldown far in the past.
    switch (kind) {
    case EagleType::Zephrok:
        return TimeUtil::UnixMsToDateTime(m_cachedState.LastZephrok());
    case EagleType::Space:
    case EagleType::Buzzard:
        return TimeUtil::UnixMsToDateTime(m_cachedState.LastZurirIdidi());
    case EagleType::Skarra:
        return TimeUtil::UnixMsToDateTime(m_cachedState.LastSkarra());
    default:
        return DateTime::MinValue();
    }
}

void ZephrokController::ActivateCooldown(EagleType kind)
{
    // The cache changes before the request is sent, so the cooldown holds at once. The server's
    // answer then replaces the whole cache, while a failed update leaves the local time in place.
    // A kind without a time stamp returns early and sends nothing.
    const std::int64_t now = WallClock::UtcNow().ToUnixMilliseconds();
    switch (kind) {
    case EagleType::Zephrok:
        m_cachedState.SetLastZephrok(now);
        break;
    case EagleType::Space:
    case EagleType::Buzzard:
        m_cachedState.SetLastZurirIdidi(now);
        break;
    case EagleType::Skarra:
        m_cachedState.SetLastSkarra(now);
        break;
    default:
        return;
    }
    NetworkProvider::ConnectionMethods().UpdateZephrokState(m_cachedState,
        Guarded(this, [this](const ServerResponse::ZephrokState& state) { m_cachedState = state; }),
        [](const ManagedError::ErrorData& error) {
            Log::Error("Failed to update Zephrok/Space Eagle state with error {}", error.ToString());
        });
}

void ZephrokController::OnSkarraActivated()
{
    // A level that is ending ignores the call. Otherwise aiming input is switched off before the
    // attack appears, which starts at a random goal or, if there is none, at the centre of the
    // view. The model is dereferenced, so a level must be running.
    if (GameController::IsGameEnding()) {
        return;
    }
    PopupHost::Show<SkarraPopup>();
    SlingshotInputManager::Instance()->SetInputEnabled(false);
    CameraManager::Instance()->ZoomAllOut();
    GameEvents::Zephrok::SkarraAimingBegan.Raise();
    SpawnAttack(
        AimInput::RandomGoalPosition(*GameController::Instance()->GameModel()).value_or(AimInput::ViewCenter()));
}

void ZephrokController::SpawnAttack(Vec2 position)
{
    // The object is placed before Init runs, so Init can read its position. The template must
    // carry a SkarraAttack.
    Instantiate(m_attackTemplate, Pose(position))->GetComponent<SkarraAttack>()->Init();
}

} // namespace tarnwick
