#pragma once

#include "platform/core/Json.h"

#include <cstdint>

namespace tarnwick {

/// The 32 layers of scene objects, named by the array in content/Settings/Layers.json.
namespace Layers {
inline constexpr int Count = 32;
/// -1 for an unknown name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
} // namespace Layers

/// A set of layers. In content: a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {layer >= 0 ? 1u << layer : 0u}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromJson(const Json& json);

    constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace tarnwick
