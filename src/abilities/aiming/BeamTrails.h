#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Bird;

/// What an aimed ability shows of its aim: a pulsing, turning glow at the bird, a mark at the aim point, and once it
/// fires a burst at the bird with the mark left at the target. Real time, so the glow keeps moving while time stands
/// still. The members of the family differ in what they have of it.
class BeamTrail : public Component {
public:
    static constexpr float VortexRotation = -4.0f;
    static constexpr float VortexScaleInitial = 0.7f;
    static constexpr float VortexScaleAmplitude = 0.15f;
    static constexpr float VortexScaleFrequency = 2.0f;

    void Describe(Fields& fields) override;

    bool Activated() const { return m_activated; }
    /// The glow alone, for a bird that follows another's aim.
    void ShowGlow(Bird& parent);
    void StartAiming(Bird& parent, Vec2 target);
    void RepositionReticle(Vec2 target);

protected:
    /// The fired phase: the burst at the bird and the mark at the target. A fired trail goes when its bird lands.
    void Fire(Bird& parent, Vec2 target, bool withEffect);
    void HideAim();

    Ref<GameObject> m_buff;
    Ref<GameObject> m_effect;
    Ref<GameObject> m_vortex;
    Ref<GameObject> m_reticle;

private:
    void Update() override;

    Vec3 m_origin;
    Ref<Bird> m_parent;
    float m_time = 0.0f;
    bool m_activated = false;
};

/// The laser rush's trail, with a second effect at the bird when it fires.
class LaserTrail final : public BeamTrail {
public:
    void Describe(Fields& fields) override;
    void Initialize(Bird& parent, Vec2 target) { Fire(parent, target, true); }
};

/// The tractor beam's trail.
class TractorBeamTrail final : public BeamTrail {
public:
    void Initialize(Bird& parent, Vec2 target) { Fire(parent, target, false); }
};

/// A trail that a template may carry for the tornado dive; the dive itself shows its aim by a line.
class TornadoDiveBeamTrail final : public BeamTrail {
public:
    void Initialize(Bird& parent, Vec2 target) { Fire(parent, target, false); }
};

/// The egg-droid drop's reticle, with a launch effect at the bird when it fires.
class IronBirdReticle final : public BeamTrail {
public:
    void Describe(Fields& fields) override;
    void Initialize(Bird& parent, Vec2 target) { Fire(parent, target, true); }
};

/// The drone bird's reticle: no fired phase, so its ability hides it.
class SpaceKrooReticle final : public BeamTrail {
public:
    void Hide() { HideAim(); }
};

} // namespace tarnwick
