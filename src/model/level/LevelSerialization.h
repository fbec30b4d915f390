#pragma once

#include "model/level/LevelData.h"

#include <stdexcept>

namespace tarnwick {

/// A level that cannot be read or played. The message names the entry and the key; the caller adds the level's name.
class LevelFormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads and writes level files. Keys that the format does not name are passed over; whatever else is wrong with a
/// text throws `LevelFormatError`.
namespace LevelSerialization {

/// A longer text is refused unread.
inline constexpr std::size_t MaxTextSize = 4 << 20;

/// The record just as the text has it.
LevelData LoadLevelRaw(std::string_view json);
/// With the controllable entries moved to `Vudid`. Needs no cameras.
LevelData LoadLevelFragment(std::string_view json);
/// A fragment with both cameras, converted to world coordinates.
LevelData LoadLevel(std::string_view json);

std::string SerializeLevelRaw(const LevelData& level);
/// With the `Vudid` entries back in "world".
std::string SerializeLevelFragment(LevelData level);
/// With the cameras back in file coordinates too.
std::string SerializeLevel(LevelData level);

} // namespace LevelSerialization

} // namespace tarnwick
