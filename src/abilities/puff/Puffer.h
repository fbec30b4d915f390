#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/explosives/Blast.h"
#include "platform/content/Resources.h"

namespace tarnwick {

class CircleCollider2D;
class Rigidbody2D;
struct PhysicsMaterial2D;

/// The bird shoves its neighbours away and swells into a big, light ball, on a tap or soon after its first collision.
/// Then it darts about as it shrinks to nothing; until then, coming to rest does not remove it.
class PufferBase : public SpecialtyBase {
public:
    enum class State { Flying, Collided, Inflating, Inflated, Deflating, Canceled };

    /// One random kick of escaping air, of at most `magnitude` along each axis.
    static void Dart(Rigidbody2D& body, float magnitude);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return true; }
    bool IsActivatedOnDestroy() const override { return false; }

    State CurrentState() const { return m_progress.state; }
    /// World units.
    float PuffedRadius() const { return m_tuning.puffedRadius; }

    /// How a puffer swells and shrinks; the egg hunt's puffing block uses it too. Times are in seconds.
    struct Tuning {
        Blast push{.radius = 7.0f, .force = 45000.0f};
        float puffedRadius = 7.5f;
        float puffedDensity = 0.01f;
        float activationDelay = 1.25f;
        float puffingTime = 0.25f;
        float puffedTime = 1.25f;
        float deflateTime = 1.5f;
        float directionChangeTime = 0.05f;
        float directionChangeMagnitude = 50.0f;
        Vec2 particleCount{1.0f, 2.0f};
        float deflationParticleTime = 0.05f;
        float inflatedSuperSeedScale = 1.2f;
    };

protected:
    /// What a clone takes over from its parent.
    struct Progress {
        State state = State::Flying;
        /// Counts down the wait after a collision, and then the time spent inflated.
        float puffTimer = 0.0f;
        float puffUpTimer = 0.0f;
        float deflateTimer = 0.0f;
        float directionChangeTimer = 0.0f;
        float deflationParticleTimer = 0.0f;
    };

    void Initialize(GameModelTarnwick& model) override;
    virtual void PuffingUpUpdate(float step);
    virtual void BeginDeflating() = 0;
    void PlayDeflateSound(std::string_view birdName);

    Tuning m_tuning;
    Progress m_progress;
    Ref<Bird> m_bird;
    Ref<CircleCollider2D> m_collider;

private:
    void CollisionUpdate(float step, GameModelTarnwick& model);
    void PuffedUpdate(float step);
    void DeflateUpdate(float step);

    Asset<PhysicsMaterial2D> m_puffedMaterial;
    Ref<GameObject> m_defaultEffect;
    float m_scale = 1.0f;
    Ref<GameObject> m_flockOfVudid;
};

class Puffer final : public PufferBase {
public:
    std::vector<std::string_view> SoundEvents() const override { return {"Ability", "Deflate"}; }
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    /// Gives the bird its own size back for good.
    void CancelPuffer();

private:
    void Initialize(GameModelTarnwick& model) override;
    void BeginDeflating() override;
    void TakeOverPhaseOf(const Puffer& parent);

    Vec2 m_originalScale{1.0f};
    float m_originalRadius = 0.0f;
};

/// Reaches further, floats less in water, and passes through everything as it deflates.
class SpacePuffer final : public PufferBase {
public:
    SpacePuffer();
    void Describe(Fields& fields) override;
    bool IsPuffed() const { return CurrentState() == State::Inflating || CurrentState() == State::Inflated; }

private:
    void PuffingUpUpdate(float step) override;
    void BeginDeflating() override;

    float m_puffedDensityInWater = 0.0385f;
};

} // namespace tarnwick
