/*
 * Converts level records for play: a tint into a float colour, a spawn slot into a seed text or a
 * placed object whose other fields keep their defaults.
 */
#include "model/level/WorldBlock.h"

namespace tarnwick {

Color BlockColor::ToColor() const
{
    // Masking maps 256 to 0 and -1 to 1.0.
    const auto channel = [](int value) { return static_cast<float>(value & 0xff) / 255.0f; };
    return {channel(R), channel(G), channel(B), channel(A)};
}

std::string SpawnSlot::Prefix(std::string_view identifier) const
{
    return name + "_" + std::string(identifier);
}

WorldBlock SpawnSlot::ToWorldBlock(std::string_view templateId) const
{
    return {.definition = std::string(templateId),
        .name = name,
        .z_order = z_order,
        .z_layer = z_layer,
        .x = x,
        .y = y,
        .angle = angle,
        .scaleX = scaleX,
        .scaleY = scaleY};
}

} // namespace tarnwick
