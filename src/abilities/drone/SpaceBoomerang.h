#pragma once

#include "abilities/aiming/TargetedAbility.h"

namespace tarnwick {

class IBird;
class Rigidbody2D;
struct Collision2D;

/// The drone bird, used twice: first a drone appears toward the target, pushes away what is near and the spinning bird
/// orbits it; then, on the second tap or the first collision, the bird bounces straight off whatever it hits for a few
/// seconds.
class SpaceBoomerang final : public TargetedAbility {
public:
    enum class DroidBirdAbilityState { None, Orbiting, Bouncing, Finished };

    void Describe(Fields& fields) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    bool SuppressesPausing() const override { return true; }
    /// A bird removed before its bouncing began gives the pause and the HUD's focus back.
    void Clear() override;

    DroidBirdAbilityState CurrentState() const { return m_currentState; }
    bool IsBouncingModeOn() const { return m_currentState == DroidBirdAbilityState::Bouncing; }
    bool CanBirdSpin() const
    {
        return m_currentState == DroidBirdAbilityState::None || m_currentState == DroidBirdAbilityState::Orbiting;
    }
    Ref<GameObject> Beatbot() const { return m_beatbot; }
    Vec2 BouncingDirection() const { return m_bouncingDirection; }

    /// Every collision of the bird, once the bird has noted it.
    void HandleCollision(const Collision2D& collision);
    /// A green note turned the bird: it bounces on that way.
    void Redirect();
    void DisableSpinAudio();
    void CreateBeatbot(GameModelTarnwick& model, Vec2 target);

protected:
    void Start() override;
    void OnDestroy() override;
    bool PreActivate(GameModelTarnwick& model) override;
    void Fire(GameModelTarnwick& model, Vec2 target) override { CreateBeatbot(model, target); }
    Queue& AimQueueOfClass() const override;
    Ref<GameObject> TrailTemplate() const override { return m_effectTemplate; }
    /// Pausing stays refused until the bouncing starts.
    bool EndsAimOnLock() const override { return false; }

private:
    void StopOrbiting();
    void StartBouncingMode();
    void StartBouncingModeFromCollision();
    void StopBouncingMode();
    void BirdCollided(const Collision2D& collision);
    void PlayActivationEffect() const;
    void BirdLaunched(Ref<IBird> bird);
    void GiveBackPausing();
    float OrbitRadius() const;
    float OrbitSpeed() const;

    std::string m_spawnableBeatbot = "SpaceBoomerangBeatbot";
    float m_beatbotOrbit = 10.0f;
    float m_orbitSpeed = 40.0f;
    float m_updateRate = 1.0f / 30.0f;
    int m_maxAbilityUsageTimes = 2;
    float m_bouncingSpeed = 50.0f;
    float m_bouncingSpeedFlockBird = 37.5f;
    /// Seconds of model time.
    float m_bouncingStateDuration = 3.0f;
    float m_birdRemoveTimerAfterBounce = 5.0f;
    Ref<GameObject> m_effectTemplate;
    Ref<GameObject> m_activationParticle;
    Ref<GameObject> m_trailEffect;

    bool m_beatbotSpawned = false;
    Ref<GameObject> m_beatbot;
    /// Radians a second.
    float m_angularVelocity = 0.0f;
    Ref<GameObject> m_trailParticles;
    Ref<Rigidbody2D> m_rb;
    int m_usedTimes = 0;
    float m_currentBouncingTime = 0.0f;
    bool m_abilityFinished = false;
    DroidBirdAbilityState m_currentState = DroidBirdAbilityState::None;
    Vec2 m_bouncingDirection;
    Vec2 m_velocityBeforeCollision;
    bool m_usingController = false;
    bool m_bouncingStarted = false;
};

} // namespace tarnwick
