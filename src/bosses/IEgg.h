#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

/// A protected target that survived its level: the final scoring shows its bonus where it stands.
class IEgg {
public:
    virtual ~IEgg() = default;

    /// Where the target stood when the survivors were counted, in world units.
    virtual Vec2 GetPosition() const = 0;
};

} // namespace tarnwick
