#pragma once

#include "platform/core/Ref.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

class GameModelTarnwick;

/// What the driver, the solver and the tests need to know about levels and their stored plays.
namespace LevelPlay {

/// Empty outside a level.
Ref<GameModelTarnwick> Model();
/// A bird sits in the slingshot.
bool IsReady();
/// Every launched bird is gone and every block lies still.
bool IsSettled();
/// The birds that have not been launched, with the picks that are left in a level with a bird pool.
int BirdsLeft();

/// A golden egg found in a space level takes the player at once into the egg's own level, in the middle of the play.
/// The running level's name where its egg would do that and has not been found; empty otherwise.
std::string LevelLeftByItsEgg();
/// The egg of that level, as `LevelLeftByItsEgg` named it, has been found since: the play of the level ends there,
/// neither won nor lost, whether its egg's level is still on its way or running already.
bool HasLeftThroughItsEgg(const std::string& level);

/// The resource paths of all the game's levels.
std::vector<std::string> AllLevels();
/// A golden-island pin fills its level's slots anew each day: "PATH SEEDTEXT" for the first `pinsEachDay` pins of each
/// of those days ("yyyyMMdd"), for every level of the island's pool, so that a check plays those draws as well.
std::vector<std::string> DailyPins(std::span<const char* const> days, int pinsEachDay);
/// Where the winning play of the level with that resource path is stored.
std::filesystem::path PlayFile(std::string_view level);

} // namespace LevelPlay

} // namespace tarnwick
