#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// A shade with a round hole that closes in on one place.
class CircularOverlayTransition final : public Component {
public:
    void Describe(Fields& fields) override;
    /// `position` is in the world.
    void PlayTransition(Vec3 position);
    /// Opens the hole again and destroys the overlay.
    void TweenOut();

private:
    /// At scale 1 its edge lies outside the screen.
    Ref<Transform> m_circle;
};

} // namespace tarnwick
