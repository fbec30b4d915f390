#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "vudid/birds/BirdType.h"

#include <string>

namespace tarnwick {

class Bird;
class BirdAnimator;
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;

/// A projectile as the level model, the view, the input handlers and the abilities see it.
class IBird {
public:
    /// A bird's life, in order: states may be compared with `<`.
    enum class State {
        /// Waiting on the ground.
        AIdle,
        BSling,
        CFlying,
        DCollided,
        /// Removed from play.
        EFinished,
    };

    virtual ~IBird() = default;

    /// The body's mass when the bird was made.
    virtual float GetCachedMass() const = 0;
    /// Positive; 0 stands for the slingshot's default.
    virtual float GetLaunchForce() const = 0;
    /// The name of the template that the bird was made from.
    virtual const std::string& GetName() const = 0;
    /// Half the width of a bird that is a box.
    virtual float GetBirdRadius() const = 0;
    virtual Ref<Bird> GetBird() = 0;
    virtual State BirdState() const = 0;
    virtual void SetBirdState(State state) = 0;
    virtual BirdType GetBirdType() const = 0;
    virtual Vec2 GetPosition() const = 0;
    /// In degrees.
    virtual float GetRotation() const = 0;
    /// Its place in the queue on the ground.
    virtual Vec2 GetOriginalPosition() const = 0;
    virtual Vec2 GetSpriteOffset() const = 0;
    virtual Vec2 GetVelocity() const = 0;
    virtual Ref<BirdAnimator> GetBirdAnimator() const = 0;
    virtual Vec3 GetEulers() const = 0;
    virtual Ref<Rigidbody2D> GetRigidbody2D() const = 0;
    virtual Ref<CircleCollider2D> GetCircleCollider2D() const = 0;
    virtual Ref<BoxCollider2D> GetBoxCollider2D() const = 0;
    virtual Ref<Collider2D> GetCollider2D() const = 0;
    virtual void DebugSortingOrder() const = 0;
    virtual void PlaySelectedSound() = 0;
    virtual void SetExtraCollisionParticle(Ref<GameObject> particle) = 0;
    /// Hangs an instance of the template on the bird. Empty without a template, or when the bird has it already.
    virtual Ref<GameObject> AddExtraFlightParticle(Ref<GameObject> particle) = 0;
    /// Whether a tap would still fire the ability.
    virtual bool HasSpecialtyUsable() const = 0;
    virtual bool HasTwoStepSpecialty() const = 0;
    virtual bool GetReticleAiming() const = 0;
};

} // namespace tarnwick
