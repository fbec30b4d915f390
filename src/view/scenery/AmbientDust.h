#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Sprite;
class SpriteRenderer;

/// A patch of light, as large as the first sprite on or below this object, in which motes of dust float upwards.
class AmbientDust final : public Component {
public:
    void Describe(Fields& fields) override;

    void LazyInitialize();
    void Initialize();
    void RecreateDust();
    /// A random value between the two.
    static float Randomize(Vec2 range);

private:
    struct DustParticle {
        Ref<SpriteRenderer> Renderer;
        /// In local units a second.
        Vec2 Velocity;
    };

    void Update() override;
    void OnDisable() override { m_Initialized = false; }
    Vec2 InverseScale() const;
    Vec2 RandomPlace() const;
    void Scatter(DustParticle& dust) const;
    void Move(const DustParticle& dust) const;

    /// The light, which circles slowly.
    Ref<Transform> m_View;
    Vec2 m_MoveRangeX{0.05f, 0.35f};
    Vec2 m_MoveRangeY{0.0f, 0.25f};
    Vec2 m_SpeedRange{0.005f, 0.02f};
    Vec2 m_PhaseSpeed{8.0f, 2.0f};
    std::vector<Asset<Sprite>> m_DustSprites;
    /// Motes to the square world unit.
    float m_DustDensity = 0.01f;
    Vec2 m_DustSpeedRange{0.2f, 0.4f};
    Vec2 m_DustScaleRange{0.1f, 0.3f};

    std::vector<DustParticle> m_Dusts;
    Vec2 m_patchSize;
    int m_SortOrder = 0;
    Vec2 m_Range;
    float m_Speed = 0.0f;
    float m_Timer = 0.0f;
    bool m_Initialized = false;
};

} // namespace tarnwick
