#pragma once

#include "menus/episodes/EpisodeWorld.h"
#include "model/GameEndReason.h"
#include "model/events/OutputEvent.h"
#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "vudid/birds/BirdType.h"
#include "vudid/eagle/EagleType.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;
class IBird;
class IEgg;
class ILevelManager;
class ISlingshot;
class Sprite;
struct LevelData;

/// Gives an event its type code, and leaves the payload to be filled in member by member.
template <OutputEventType Code>
struct OutputEventOf : OutputEvent {
    OutputEventOf()
        : OutputEvent(Code)
    {
    }
};

struct OutputInitializeLevel : OutputEventOf<OutputEventType::InitializeLevel> {
    std::shared_ptr<LevelData> levelData;
    Ref<ILevelManager> levelManager;
    OrderedMap<PowerupId, int> powerupCounts;
    Ref<ISlingshot> sling;
    bool useUnlimitedPowerups = false;
    bool showHUD = true;
    bool showFPS = false;
    std::vector<PowerupId> freePowerups;
    /// The birds whose tutorials the level should show.
    std::vector<BirdType> tutorialBirdTypes;
    Ref<GameModelTarnwick> model;
};

struct OutputUpdateScore : OutputEventOf<OutputEventType::UpdateScore> {
    explicit OutputUpdateScore(int difference);

    int scoreDiff;
};

struct OutputGameEndPrompt : OutputEventOf<OutputEventType::GameEndPrompt> {
    /// `Automatic` asks the view to answer the prompt itself.
    enum class EndType { Manual, Automatic };

    explicit OutputGameEndPrompt(EndType endType = EndType::Manual);

    EndType type;
};

/// The end bonus is already in the model's score; the view counts it up on its own.
struct OutputFinalScoring : OutputEventOf<OutputEventType::GameFinalScoring> {
    bool pigsLeft = false;
    std::vector<Ref<IBird>> queuedVudid;
    Ref<GameModelTarnwick> model;
    /// Only in levels whose targets are to be protected.
    std::optional<std::vector<Ref<IEgg>>> survivedEggs;
    int draftsRemaining = 0;
};

/// The high scores are those that the level started with.
struct OutputGameFinished : OutputEventOf<OutputEventType::GameFinished> {
    OutputGameFinished(int score, GameEndReason endReason, std::vector<int> collectedBlocks, GameModelTarnwick& source);

    int finalScore;
    std::vector<int> blocks;
    std::string levelName;
    int levelIndex;
    int highScore;
    int eagleHighScore;
    bool totalDestruction;
    GameEndReason reason;
    Ref<GameModelTarnwick> model;
    EpisodeWorld levelWorld;
};

struct OutputGenerateBird : OutputEventOf<OutputEventType::GenerateBird> {
    explicit OutputGenerateBird(Ref<IBird> generated);

    Ref<IBird> bird;
};

struct OutputLaunchBird : OutputEventOf<OutputEventType::LaunchBird> {
    Ref<IBird> bird;
    bool lastBirdLaunched = false;
    std::vector<Ref<BlockObject>> pigs;
    int launchedBirdIndex = 0;
    int currentScore = 0;
    std::vector<PowerupId> powerupsUsedForPreviousBird;
};

struct OutputSlingBirdChanged : OutputEventOf<OutputEventType::SlingBirdChanged> {
    OutputSlingBirdChanged(Ref<IBird> loaded, Ref<ISlingshot> sling);

    Ref<IBird> bird;
    Ref<ISlingshot> slingshot;
};

struct OutputScoreBird : OutputEventOf<OutputEventType::ScoreBird> {
    OutputScoreBird(Ref<IBird> scored, int points);

    Ref<IBird> bird;
    int score;
};

struct OutputClearTrails : OutputEventOf<OutputEventType::ClearTrails> {};

struct OutputSlingshotChanged : OutputEventOf<OutputEventType::SlingshotChanged> {
    explicit OutputSlingshotChanged(Ref<ISlingshot> slingshot);

    Ref<ISlingshot> sling;
};

struct OutputActivatePowerup : OutputEventOf<OutputEventType::ActivatePowerup> {
    std::vector<Ref<BlockObject>> pigs;
    PowerupId powerupId = PowerupId::Undefined;
    int powerupsLeft = 0;
    Ref<ISlingshot> sling;
    bool usedPowerup = false;
};

struct OutputPowerupEffect : OutputEventOf<OutputEventType::PowerupEffect> {
    Asset<Sprite> centerPieceSprite;
    /// The view calls it when the effect has played.
    std::function<void()> onFinish;
};

struct OutputPowerupFinished : OutputEventOf<OutputEventType::PowerupFinished> {
    bool lastBirdLaunched = false;
    std::vector<Ref<BlockObject>> pigs;
};

struct OutputActivateZephrok : OutputEventOf<OutputEventType::ActivateZephrok> {
    int CurrentScore = 0;
    int Highscore = 0;
    int EagleScoreLimit = 0;
    EagleType AvailableEagle = EagleType::None;
};

} // namespace tarnwick
