// Feeds the level reader and the table conversion with mutated levels. tools/fuzz/run builds and starts it.

#include "model/level/LevelSerialization.h"
#include "model/level/LuaToJsonUtil.h"
#include "platform/physics/Geometry.h"

#include <cstdint>
#include <cstdlib>

namespace tarnwick {
namespace {

std::optional<LevelData> TryLoad(std::string_view text)
{
    try {
        if (text.starts_with('{')) {
            return LevelSerialization::LoadLevel(text);
        }
        return LevelSerialization::LoadLevelFragment(LuaToJsonUtil::Convert(text, false));
    } catch (const LevelFormatError&) {
        return std::nullopt;
    }
}

/// What was accepted must give shapes, and must come back the same after it was written.
void Exercise(const LevelData& level)
{
    for (const auto& [key, entry] : level.world) {
        Geometry::Decompose(entry.points, {{entry.scaleX, 0.0f}, {0.0f, entry.scaleY}, {}});
    }
    const LevelData again = LevelSerialization::LoadLevelFragment(LevelSerialization::SerializeLevelFragment(level));
    if (again.world != level.world || again.Vudid != level.Vudid || again.joints != level.joints) {
        std::abort();
    }
}

} // namespace
} // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto level = tarnwick::TryLoad({reinterpret_cast<const char*>(data), size})) {
        tarnwick::Exercise(*level);
    }
    return 0;
}
