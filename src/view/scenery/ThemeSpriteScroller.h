#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class SpriteRenderer;

/// Lets a sprite drift across the level, and brings it back on the other side when it has left.
class ThemeSpriteScroller final : public Component {
public:
    /// How much wider and higher than the camera's rectangle the sprite roams.
    static constexpr float ExtraBounds = 20.0f;

    void Describe(Fields& fields) override;

    /// Drifts at about that velocity, and comes back on any side at a random place.
    void Roam(Vec2 velocity, Vec2 variance);
    /// It stands still until this is called.
    void Initialize(const Rect& cameraBounds);

private:
    void Update() override;
    void Wrap(Vec2 velocity, Vec2 spriteSize);

    Vec2 m_ScrollSpeed{1.0f, 0.0f};
    Vec2 m_SpeedVariance;
    Vec2 m_ScrollWobble;
    bool m_WrapX = true;
    bool m_WrapY = false;
    bool m_RandomRestart = false;

    Rect m_CameraBounds;
    Ref<SpriteRenderer> m_Renderer;
    Vec2 m_StartPosition;
    Vec2 m_SpeedOffset;
    float m_PhaseOffset = 0.0f;
    float m_Time = 0.0f;
};

} // namespace tarnwick
