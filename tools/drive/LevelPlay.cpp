/*
 * Answers questions about the running level from the live game objects and works out level paths,
 * keeping no state of its own. The queries on the running level fetch the model anew through
 * `Model` and fall back to false, 0 or an empty string without one. The path functions at the end
 * need no running level.
 */
#include "drive/LevelPlay.h"

#include "abilities/explosives/SlowBomb.h"
#include "features/shop/GoldenEggsController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick::LevelPlay {
namespace {

constexpr std::string_view LevelFolder = "Levels";

bool IsInPlay(const Ref<Bird>& bird)
{
    return bird && (bird->BirdState() == Bird::State::CFlying || bird->BirdState() == Bird::State::DCollided);
}

// A body that physics has put to sleep counts as still, and so does a block without a dynamic
// body.
bool IsMoving(const Ref<BlockObject>& block)
{
    return block && block->Body() && block->Body()->IsDynamic() && block->Body()->IsAwake();
}

/// A missile's kill zone still grows for a second after its blast, and takes what it reaches then, though nothing
/// moves.
bool IsGrowing(const Ref<BlockObject>& block)
{
    return block && block->GetGameObject()->ActiveInHierarchy() && block->GetComponent<SlowKillZone>();
}

} // namespace

Ref<GameModelTarnwick> Model()
{
    const Ref<GameController> controller = GameController::Find();
    return controller ? controller->GameModel() : nullptr;
}

bool IsReady()
{
    const Ref<GameModelTarnwick> model = Model();
    // The state can still read Running once the level's end is accepted, so both are checked.
    return model && model->State() == GameState::Running && !model->LevelEndHasBeenAccepted() && model->Slingshot()
        && model->Slingshot()->IsActiveBirdLoaded();
}

bool IsSettled()
{
    const Ref<GameModelTarnwick> model = Model();
    // False without a model, so a wait for stillness does not pass outside a level.
    return model && std::ranges::none_of(model->Vudid(), IsInPlay) && std::ranges::none_of(model->Blocks(), IsMoving)
        && std::ranges::none_of(model->Blocks(), IsGrowing);
}

int BirdsLeft()
{
    const Ref<GameModelTarnwick> model = Model();
    if (!model) {
        return 0;
    }
    // The size is made signed before the subtraction, so that the result can fall below zero and
    // be clamped: 5 birds less 2 leave 3, 5 less 6 count as 0. Remaining picks are added after the
    // clamp.
    const int queued = static_cast<int>(model->Vudid().size()) - model->QueuedBirdNum();
    return std::max(queued, 0) + model->LevelManager().RemainingBirdPicks();
}

std::string LevelLeftByItsEgg()
{
    const Ref<GameModelTarnwick> model = Model();
    const Ref<GoldenEggsController> eggs = GoldenEggsController::Find();
    if (!model || !model->Options() || !model->Options()->IsSpaceLevel || !eggs) {
        return {};
    }
    const std::string& level = model->Options()->LevelName;
    const bool hidesEgg = std::ranges::any_of(
        eggs->GoldenEggLevels(), [&](const GoldenEggsController::Entry& entry) { return entry.SourceLevel == level; });
    return hidesEgg && !GoldenEggsController::IsGoldenEggAcquiredOnLevel(level) ? level : std::string();
}

// The name has to be taken before the egg is found, since `LevelLeftByItsEgg` returns an empty one
// afterwards, which gives false here.
bool HasLeftThroughItsEgg(const std::string& level)
{
    return !level.empty() && GoldenEggsController::IsGoldenEggAcquiredOnLevel(level);
}

std::vector<std::string> AllLevels()
{
    return Resources::List(LevelFolder);
}

std::vector<std::string> DailyPins(std::span<const char* const> days, int pinsEachDay)
{
    std::vector<std::string> pins;
    const Json island = Resources::LoadRawJson("Responses/randomLevels").Get("golden_island", Json::Object());
    const std::string folder = island.Get("folder", "").AsString();
    // `Get` returns a copy: held for the loop, which would otherwise walk a list already freed.
    const Json levels = island.Get("levels", Json::Array());
    for (const Json& item : levels.Items()) {
        const std::string name = item.At("level").AsString();
        for (const char* day : days) {
            for (int pin = 0; pin < pinsEachDay; ++pin) {
                // Nothing separates folder and name, so the folder has to bring its own slash:
                // "F/", "L1", day D and pin 0 give "F/L1 D#0_L1".
                pins.push_back(fmt::format("{}{} {}#{}_{}", folder, name, day, pin, name));
            }
        }
    }
    return pins;
}

std::filesystem::path PlayFile(std::string_view level)
{
    const std::filesystem::path inFolder = std::filesystem::path(level).lexically_relative(LevelFolder);
    // The ".." is folded as text, so the file need not exist. The suffix is appended, which keeps
    // a dot in the name: "Levels/A/L1.5" ends as "tests/plays/A/L1.5.play".
    return (Resources::ContentFolder() / "../tests/plays" / inFolder).lexically_normal() += ".play";
}

} // namespace tarnwick::LevelPlay
