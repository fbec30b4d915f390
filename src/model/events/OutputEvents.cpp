/*
 * Fills the payloads of those output events that are built from arguments; the others have theirs
 * set member by member.
 */
#include "model/events/OutputEvents.h"

#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"

namespace tarnwick {

OutputUpdateScore::OutputUpdateScore(int difference)
    : scoreDiff(difference)
{
}

OutputGameEndPrompt::OutputGameEndPrompt(EndType endType)
    : type(endType)
{
}

// Reads the level's name, index, world and earlier records from the model's options at once, so
// the event keeps the values of this moment even if the options change later. `model` still refers
// to the live model.
OutputGameFinished::OutputGameFinished(
    int score, GameEndReason endReason, std::vector<int> collectedBlocks, GameModelTarnwick& source)
    : finalScore(score)
    , blocks(std::move(collectedBlocks))
    , levelName(source.Options()->LevelName)
    , levelIndex(source.Options()->LevelIndex)
    , highScore(source.Options()->LevelHighscore)
    , eagleHighScore(source.Options()->ZephrokHighscore)
    , totalDestruction(source.Options()->ZephrokFeather)
    , reason(endReason)
    , model(&source)
    , levelWorld(source.Options()->World)
{
}

OutputGenerateBird::OutputGenerateBird(Ref<IBird> generated)
    : bird(generated)
{
}

OutputSlingBirdChanged::OutputSlingBirdChanged(Ref<IBird> loaded, Ref<ISlingshot> sling)
    : bird(loaded)
    , slingshot(sling)
{
}

OutputScoreBird::OutputScoreBird(Ref<IBird> scored, int points)
    : bird(scored)
    , score(points)
{
}

OutputSlingshotChanged::OutputSlingshotChanged(Ref<ISlingshot> slingshot)
    : sling(slingshot)
{
}

} // namespace tarnwick
