#pragma once

namespace tarnwick {

/// What the host puts behind a popup. Every value but the first blocks what lies beneath.
enum class BlockingType {
    NotBlocking,
    Shade1,
    Opaque1,
    Opaque2,
    Opaque3,
    Shade2,
    Shade3,
    Opaque4,
    Opaque5,
    Opaque6,
    CutScene,
    Crossfade,
};

} // namespace tarnwick
