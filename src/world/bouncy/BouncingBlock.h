#pragma once

#include "platform/scene/Component.h"

#include <utility>
#include <vector>

namespace tarnwick {

class Animator;
class Rigidbody2D;
class Transform;

/// Mirrors the velocity of a dynamic body that hits it and speeds it up, less on each repeated bounce of that body.
class BouncingBlock final : public Component {
public:
    static constexpr float BounceChanceFactor = 0.6f;
    /// Seconds of game time during which a body that bounced does not bounce again.
    static constexpr float BounceCooldown = 0.1f;

    /// What a bounce mirrors: a bird's or a block's velocity of the last step, else the body's own.
    static Vec2 GetCachedVelocity(const GameObject& object);
    /// The speed factor of a body's bounce of that count, the first being 1.
    float BounceFactor(int count) const;

    void Describe(Fields& fields) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void LateUpdate() override;

    float m_bounceMultiplier = 1.25f;
    /// Degrees by which the contact normal is turned before mirroring.
    float m_normalAngleOffset = 0.0f;
    std::vector<std::pair<Ref<Rigidbody2D>, int>> m_drumBounceCounters;
    std::vector<std::pair<Ref<Rigidbody2D>, float>> m_lastBounceTime;
};

/// The bounce animation of a bouncy cloth, with its sound.
class BouncyClothBlock final : public Component {
public:
    static constexpr std::string_view Bounce = "Bounce";

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Start() override;

    Ref<Animator> _animator;
};

/// The quiver of a drum's skin when a body lands on it.
class DrumskinBlock final : public Component {
public:
    static constexpr std::string_view Bounce = "Bounce";
    static constexpr std::string_view DrumskinState = "Drumskin";

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Start() override;

    Ref<Animator> m_animator;
};

/// Squashes and stretches a sprite after an impact. The wobble dies out within a second of its start.
class BounceScaleEffect final : public Component {
public:
    static constexpr std::string_view BumperSound = "SFX/Materials/BumperHit";

    void Describe(Fields& fields) override;

    /// Impacts are then fed from outside, through `SetAmplitudeOnCollision`.
    void SetManualCollision(bool manual) { m_manualCollision = manual; }
    void SetSoundEffect(bool enable) { m_disableSound = !enable; }
    void SetAmplitudeOnCollision(const Collision2D& collision);
    float Amplitude() const { return m_BounceAmplitude; }
    float MaxAmplitude() const { return m_MaxBounceAmplitude; }

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Start() override;
    void Update() override;

    float BounceLimit = 4.0f;
    float BounceThreshold = 0.01f;
    bool m_disableSound = false;
    float m_BounceTimer = 0.0f;
    float m_BounceAmplitude = 0.0f;
    float m_MaxBounceAmplitude = 0.0f;
    float m_BounceAmplitudeMultiplier = 0.0f;
    float m_BounceFrequencyMultiplier = 0.0f;
    Ref<Transform> m_scaleTransform;
    Vec3 m_baseScale;
    bool m_manualCollision = false;
};

} // namespace tarnwick
