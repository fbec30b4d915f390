#pragma once

#include "platform/physics/PhysicsQuery2D.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class Bird;
class Sprite;
class SpriteRenderer;

/// What the thrust shows: a pulsing vortex on the bird, a dotted line to where the thrust would end, a reticle there,
/// and the flame while it thrusts. Real time, since the world stands still while the player aims.
class SpaceQuennaEffects final : public Component {
public:
    static constexpr int MaxDots = 25;

    void Describe(Fields& fields) override;

    /// `abilityDistance` is how far the thrust flies.
    void StartAiming(Bird& bird, Vec2 target, float abilityDistance);
    void UpdateAiming(Vec2 birdPosition, Vec2 direction, float birdRadius, bool quickTap);
    void HideAiming(Bird& bird);
    void StartThrusting(Bird& bird, float thrustDuration);
    void StopThrusting();
    /// Where the aimed thrust would stop.
    Vec2 HitPoint() const { return m_hitPoint; }
    int ShownDots() const;

private:
    void Update() override;
    void OnDestroy() override;

    void BuildDots();
    void LayDots(Vec2 from, Vec2 to);

    Asset<Sprite> m_dotSprite;
    Ref<GameObject> m_vortex;
    Ref<GameObject> m_reticle;
    Ref<GameObject> m_effect;
    Ref<GameObject> m_thrustingEffect;
    Vec2 m_hitPoint;
    float m_time = 0.0f;
    float m_revealDistance = 0.0f;
    float m_abilityDistance = 0.0f;
    float m_thrustDuration = 0.0f;
    Ref<GameObject> m_thrustingEffectInstance;
    LayerMask m_layerMask;
    bool m_layerMaskBuilt = false;
    Ref<GameObject> m_dotContainer;
    std::vector<Ref<SpriteRenderer>> m_dots;
};

} // namespace tarnwick
