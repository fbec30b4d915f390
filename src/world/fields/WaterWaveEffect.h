#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Makes a strip of waves bob, and has its material scroll the sprite.
class WaterWaveEffect final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    float phaseOffset = 0.0f;
    /// In sprites a second.
    Vec2 scrollSpeed{0.5f, 0.0f};
    Vec2 scrollWobble{0.0f, 0.05f};
    Vec2 scaleWobble;
    Vec2 m_startPosition;
    Vec2 m_startScale;
};

} // namespace tarnwick
