#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// Remembers how a layer of scenery stood before the level's offsets moved it.
class ThemeLayerHelper final : public Component {
public:
    Vec3 BasePosition;
    Vec3 BaseScale{1.0f};
    /// The name of its sorting layer.
    std::string Layer;
};

} // namespace tarnwick
