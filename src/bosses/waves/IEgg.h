#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tarnwick {

/// A protected target that survived its level: the view shows its bonus where it stood.
class IEgg : public Object {
public:
    /// In world units, where the target was when the list of survivors was made.
    virtual Vec2 GetPosition() const = 0;
};

} // namespace tarnwick
