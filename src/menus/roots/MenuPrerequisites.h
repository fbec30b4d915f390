#pragma once

#include <string>
#include <string_view>

namespace tarnwick::MenuPrerequisites {

/// What a menu that reads the player's progress needs before it opens: the cloud controller with a selected profile,
/// the episodes' list and the game controller, which the loading scene makes. Empty when all is there, else what is
/// missing.
std::string Missing();

/// True when the menu can open; else logs an error that names the menu and what is missing, so that the scene stays
/// empty rather than fail further in.
bool CanOpen(std::string_view menu);

} // namespace tarnwick::MenuPrerequisites
