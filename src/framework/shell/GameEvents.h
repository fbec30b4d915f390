#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class Bird;
class BlockObject;
class Collider2D;
class GameObject;
class IBird;
struct Collision2D;
enum class GameMode;
enum class PowerupId;
enum class ScoreLevel;
namespace Constants {
enum class PowerUpId;
}

using EngineEventBird = Event<Ref<IBird>>;
using EngineEventBlock = Event<Ref<BlockObject>>;
using EngineEventPowerup = Event<PowerupId>;
using EngineEventBool = Event<bool>;
using EngineEventFloat = Event<float>;
using EngineEventInt = Event<int>;
using EngineEventString = Event<std::string>;
using EngineEventCollisionEnter = Event<Collision2D>;
using EngineEventTriggerEnter = Event<Ref<Collider2D>>;
using EngineEventScoreUpdate = Event<TournamentData::TournamentScores>;
using EngineEventGameModeChanged = Event<GameMode>;
template <class T>
using EngineEventGeneric = Event<T>;

// GameEvents.cpp defines this as nothing, which turns the one list below into the definitions.
#ifndef GAME_EVENT
#define GAME_EVENT extern
#endif

/// Where features announce what happened without knowing who listens. A listener ends with its owner.
namespace GameEvents {

GAME_EVENT Event<> SessionReset;
GAME_EVENT Event<> GameVersionUpdated;

namespace CameraEvents {
GAME_EVENT Event<> AspectRatioChanged;
GAME_EVENT Event<> CameraBoundsChanged;
} // namespace CameraEvents

namespace EditorEvents {
GAME_EVENT Event<> BlocksDuplicated;
GAME_EVENT Event<> JointModified;
GAME_EVENT Event<> JointPresetChanged;
GAME_EVENT Event<> JointPresetModified;
} // namespace EditorEvents

namespace ScoreEvents {
/// The points just added.
GAME_EVENT Event<int> OnScoreChanged;
/// What is left, 0..1.
GAME_EVENT Event<float> OnBossHealthChanged;
GAME_EVENT Event<float> OnBossMaxHealthChanged;
/// The previous level and the one reached.
GAME_EVENT Event<ScoreLevel, ScoreLevel> StarGained;
/// Whether the feather is new.
GAME_EVENT Event<bool> FeatherGained;
GAME_EVENT Event<> StampGained;
/// The total, and how many are destroyed.
GAME_EVENT Event<int, int> OnMissileCommandScoreChanged;
GAME_EVENT Event<> ScoreFieldsInitialised;
GAME_EVENT Event<Ref<Bird>> ScoreDisplayedToBird;
GAME_EVENT Event<> ScoreDisplayedForDraft;
} // namespace ScoreEvents

namespace TournamentLevels {
GAME_EVENT Event<TournamentData::TournamentScores> ScoreChanged;
} // namespace TournamentLevels

namespace LoadingFlow {
GAME_EVENT Event<float> LoadingAssetsProgress;
GAME_EVENT Event<int> LoadingFlowStateProgress;
GAME_EVENT Event<> LoadingFlowComplete;
/// The number of profiles found.
GAME_EVENT Event<int> LoadingProfilesComplete;
} // namespace LoadingFlow

namespace InventoryEvents {
GAME_EVENT Event<PowerupId> PowerUpUseSelected;
GAME_EVENT Event<PowerupId> PowerUpUseRequested;
GAME_EVENT Event<PowerupId> PowerUpUseSucceeded;
GAME_EVENT Event<PowerupId> PowerUpLaunched;
GAME_EVENT Event<PowerupId> BirdQuakeEffectDone;
GAME_EVENT Event<> EpisodeInventoryUpdated;
} // namespace InventoryEvents

namespace UIEvents {
GAME_EVENT Event<> OutOfVudidOfferPopupOpened;
GAME_EVENT Event<float> OnScreenRightEdgeOccupied;
GAME_EVENT Event<> OnLeaderboardsRewardPopupClosed;
} // namespace UIEvents

namespace MenuEvents {
GAME_EVENT Event<> LevelRestartSelected;
GAME_EVENT Event<> BackToMenuFromLevelSelected;
GAME_EVENT Event<> ExitPopUpOpened;
GAME_EVENT Event<> ExitPopUpClosed;
} // namespace MenuEvents

namespace GameMode {
/// Raised before the new mode is stored.
GAME_EVENT Event<tarnwick::GameMode> GameModeChanged;
GAME_EVENT Event<> NewTournamentStarted;
} // namespace GameMode

namespace TutorialPopupEvents {
GAME_EVENT Event<> TutorialPopupsClosed;
GAME_EVENT Event<> TutorialPopupsOpened;
GAME_EVENT Event<> TutorialPopupsSeen;
GAME_EVENT Event<> ProfileSwitchTutorialClosed;
} // namespace TutorialPopupEvents

namespace Shop {
/// The power-up's shop name.
GAME_EVENT Event<std::string> PurchaseDone;
/// The power-up and the amount.
GAME_EVENT Event<Constants::PowerUpId, int> PowerupPurchaseDone;
GAME_EVENT Event<> ConfirmationPopUpActivated;
GAME_EVENT Event<> ConfirmationPopUpClosed;
GAME_EVENT Event<> NotEnoughPopUpActivated;
GAME_EVENT Event<> NotEnoughPopUpClosed;
GAME_EVENT Event<> ShopOpen;
GAME_EVENT Event<> ShopClosed;
GAME_EVENT Event<Ref<GameObject>> PowerTabFocused;
} // namespace Shop

namespace CarnivalShop {
GAME_EVENT Event<> TicketsInventoryUpdate;
GAME_EVENT Event<> SkinsInventoryUpdate;
GAME_EVENT Event<> AvatarsInventoryUpdate;
/// The item's id.
GAME_EVENT Event<std::string> PurchaseDone;
} // namespace CarnivalShop

namespace Carnival {
GAME_EVENT Event<int> BirdSlingTicketsGained;
} // namespace Carnival

namespace FortuneWheel {
/// Whether the wheel can be used.
GAME_EVENT Event<bool> WheelStatusChange;
} // namespace FortuneWheel

namespace Levels {
GAME_EVENT Event<> LevelButtonsSpawned;
GAME_EVENT Event<> NoAmbienceAudioLevel;
} // namespace Levels

namespace GamePlay {
/// Whether the game is paused; also true when it finishes.
GAME_EVENT Event<bool> PauseStateChange;
GAME_EVENT Event<> LevelStarted;
GAME_EVENT Event<> LevelEnded;
/// The level's name and the episode's id.
GAME_EVENT Event<std::string, int> LevelCompleted;
/// The episode's id, the level's index, the final score and the level's name.
GAME_EVENT Event<int, int, int, std::string> EpisodeLevelScore;
GAME_EVENT Event<> LevelFailed;
GAME_EVENT Event<> GamePauseMenu;
GAME_EVENT Event<> GameUnPauseMenu;
GAME_EVENT Event<> GravityToggled;
GAME_EVENT Event<> LaserAimingBegan;
GAME_EVENT Event<> LaserAimingEnded;
GAME_EVENT Event<> IronBirdAimingBegan;
GAME_EVENT Event<> IronBirdAimingEnded;
GAME_EVENT Event<> DadaruRavudeBirdAimingBegan;
GAME_EVENT Event<> DadaruRavudeBirdAimingEnded;
GAME_EVENT Event<> HammerAimingBegan;
GAME_EVENT Event<> HammerAimingEnded;
GAME_EVENT Event<Vec2> HammerAimingUpdated;
GAME_EVENT Event<Vec2> HammerDetonated;
GAME_EVENT Event<Ref<GameObject>> LevelEndButtonShown;
GAME_EVENT Event<> EagleIslandUnlocked;
GAME_EVENT Event<> CarnivalLobbyOpened;
/// The position, the damage radius and the blast radius.
GAME_EVENT Event<Vec2, float, float> BombExplosion;
GAME_EVENT Event<> SlingshotAiming;
GAME_EVENT Event<> SlingshotCancel;
GAME_EVENT Event<> SlingshotEnteredLaunchRange;
GAME_EVENT Event<> SlingshotExitedLaunchRange;
GAME_EVENT Event<Ref<IBird>> BirdLaunched;
GAME_EVENT Event<Ref<IBird>> BirdCollided;
GAME_EVENT Event<> BirdSpecialActivated;
GAME_EVENT Event<> LevelZoomChanged;
GAME_EVENT Event<Ref<BlockObject>> BlockDestroyed;
GAME_EVENT Event<> OnMissileExplosion;
GAME_EVENT Event<> ZephrokHitGround;
GAME_EVENT Event<> GoldenEggAcquisitionAnimationShown;
GAME_EVENT Event<> MoonOrbDestroyed;
GAME_EVENT Event<> DarkMoonOrbDestroyed;
GAME_EVENT Event<> PositiveBatteryDestroyed;
GAME_EVENT Event<> NegativeBatteryDestroyed;
GAME_EVENT Event<> MultiStageLevelLoaded;
/// The episode's id.
GAME_EVENT Event<int> EpisodeStateUpdated;
GAME_EVENT Event<Ref<Bird>, Ref<BlockObject>> OnTntUnbirded;
GAME_EVENT Event<> OnCutSceneStarted;
} // namespace GamePlay

namespace Lobby {
GAME_EVENT Event<float> ScrollChange;
GAME_EVENT Event<> InputModeChange;
GAME_EVENT Event<bool> LeaderboardPopUpVisible;
GAME_EVENT Event<> WhatsNewPopupOpened;
GAME_EVENT Event<> WhatsNewPopupClosed;
GAME_EVENT Event<> DiscordPopupOpened;
GAME_EVENT Event<> DiscordPopupClosed;
GAME_EVENT Event<> MainManuOpened;
GAME_EVENT Event<> MainMenuClosed;
} // namespace Lobby

namespace Zephrok {
GAME_EVENT Event<> Activated;
GAME_EVENT Event<> CooldownPopupOpened;
GAME_EVENT Event<> CooldownPopupClosed;
GAME_EVENT Event<> SkarraActivated;
GAME_EVENT Event<> SkarraAimingBegan;
GAME_EVENT Event<> SkarraAimingEnded;
} // namespace Zephrok

} // namespace GameEvents

} // namespace tarnwick
