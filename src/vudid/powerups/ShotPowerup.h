#pragma once

#include "vudid/powerups/PowerupBase.h"

namespace tarnwick {

/// A power-up for one shot. It is bound to the bird that is next in the slingshot, the target, and moves on to any
/// other that takes the slingshot first.
class ShotPowerup : public PowerupBase {
public:
    /// Its radius, or both sides of its box, and its picture. The mass follows the collider's density.
    static void ScaleBird(Bird& bird, float scale);

    void Initialize(Ref<BlockDefinition> definition) override;
    void ApplyToSling(Ref<SlingshotBase> sling) override;
    void ApplyToBird(Ref<Bird> bird) final;
    bool OnPhysicsStep(float step) override;
    void Disable(GameModelTarnwick& model) override;
    std::int64_t GetDurationMs() const final { return DurationInfinite; }

    /// Whether a bird has been launched since the activation.
    bool TargetBirdLaunched() const { return m_targetBirdLaunched; }
    /// True for the launched target, and for every bird that was split or cloned from it.
    bool IsTargetClone(const Bird& bird) const;

protected:
    Ref<Bird> Target() const { return m_targetBird; }
    void ShowActivation(Vec2 position) const;

    virtual void OnTargetChosen(Bird& target) = 0;
    virtual void OnTargetReleased(Bird&) {}
    virtual void OnTargetCloned(Bird&) {}
    virtual void OnFirstLaunch() = 0;

private:
    void OnBirdLaunched();
    void ReleaseTarget(bool displayParticles);
    void StopListening();

    Ref<Bird> m_targetBird;
    Ref<SlingshotBase> m_sling;
    bool m_targetBirdLaunched = false;
    Ref<GameObject> m_activationParticles;
    Ref<GameObject> m_deactivationParticles;
};

} // namespace tarnwick
