#pragma once

#include <string>
#include <string_view>

/// Turns a level written as Lua-style tables into JSON. Both throw `LevelFormatError` when the braces do not pair up.
namespace tarnwick::LuaToJsonUtil {

std::string Convert(std::string_view luaString, bool emptyObjectAsArray);
/// Turns the braces of tables with positional values into brackets.
std::string FixArrays(std::string_view jsonString, bool emptyObjectAsArray);

} // namespace tarnwick::LuaToJsonUtil
