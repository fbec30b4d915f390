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

/// The resource paths of all the game's levels.
std::vector<std::string> AllLevels();
/// A golden-island pin fills its level's slots anew each day: "PATH SEEDTEXT" for the first `pinsEachDay` pins of each
/// of those days ("yyyyMMdd"), for every level of the island's pool, so that a check plays those draws as well.
std::vector<std::string> DailyPins(std::span<const char* const> days, int pinsEachDay);
/// Where the winning play of the level with that resource path is stored.
std::filesystem::path PlayFile(std::string_view level);

} // namespace LevelPlay

} // namespace tarnwick
