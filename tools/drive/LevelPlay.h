#pragma once

#include "platform/core/Ref.h"

#include <filesystem>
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
/// Where the winning play of the level with that resource path is stored.
std::filesystem::path PlayFile(std::string_view level);

} // namespace LevelPlay

} // namespace tarnwick
