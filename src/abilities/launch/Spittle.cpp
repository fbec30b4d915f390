/*
 * Lets a hog spit a limited number of blobs in one flight, each one throwing it backwards.
 * Activate counts the use, derives the blob's velocity from the hog's facing and speed, spawns the
 * blob and then applies the recoil. The number of uses so far also selects the blob's costume
 * sprite, and the pointer is shown only while the hog flies and has a spit left.
 */
#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "abilities/launch/Snot.h"
#include "model/blocks/BlockObject.h"
#include "model/blocks/DamageFactor.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

/// Each tap spits a blob the way the hog faces, as fast as it flies, and throws the hog back in a spin.
class Spittle final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    // Applies to both the size and the default damage multiplier of a blob.
    static constexpr float SuperSeedFactor = 1.2f;

    void Start() override { m_spitPointer->SetActive(false); }
    void CreateSnortObject(GameModelTarnwick& model, const Bird& bird, Vec2 velocity) const;
    static void Enlarge(BlockObject& blob);
    void Recoil(const Bird& bird, Vec2 spitVelocity) const;

    std::string m_projectile;
    Ref<GameObject> m_spitPointer;
    float m_positionOffset = 3.0f;
    // At -1 the hog leaves backwards as fast as the blob goes forwards.
    float m_velocityMultiplier = -1.0f;
    /// An angular impulse.
    float m_torque = -1950.0f;
    int m_maxUsage = 3;
    int m_usedTimes = 0;
};

REGISTER_COMPONENT(Spittle);

void Spittle::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("projectile", m_projectile);
    fields.Add("spitPointer", m_spitPointer);
    fields.Add("positionOffset", m_positionOffset);
    fields.Add("velocityMultiplier", m_velocityMultiplier);
    fields.Add("torque", m_torque);
    fields.Add("maxUsage", m_maxUsage);
}

void Spittle::OnPhysicsStep(float, GameModelTarnwick&)
{
    m_spitPointer->SetActive(GetComponent<Bird>()->IsFlying() && SpecialtyAvailable());
}

void Spittle::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Bird& bird = *GetComponent<Bird>();
    // Counted before the comparison: with a maximum of 3 the first two spits keep the specialty
    // available and the third ends it.
    SetSpecialtyAvailable(++m_usedTimes < m_maxUsage);
    PlaySound(bird.GetSoundId());
    bird.GetBirdAnimator()->SwitchState(BirdAnimator::State::FlightSpitting);

    // A hog that has been made heavier spits slower.
    const float mass = bird.GetRigidbody2D()->Mass();
    // A cached mass of 4 against a present 5 gives 0.8, so a hog flying at 30 spits at 24. A
    // lighter hog stays at 1, as does a body without mass.
    const float share = mass > 0.0f ? std::min(bird.CachedMass() / mass, 1.0f) : 1.0f;
    // Must be read before Recoil, which overwrites the hog's velocity.
    const Vec2 velocity = GetTransform()->Right() * Length(bird.GetVelocity()) * share;
    CreateSnortObject(model, bird, velocity);
    Recoil(bird, velocity);
    // Hides the pointer right after the last spit instead of on the next physics step.
    m_spitPointer->SetActive(SpecialtyAvailable());
}

void Spittle::Recoil(const Bird& bird, Vec2 spitVelocity) const
{
    Rigidbody2D& body = *bird.GetRigidbody2D();
    // A mirrored hog may make this negative, which is harmless because only the square is used.
    const float radius = bird.GetBirdRadius() * GetTransform()->LossyScale().x;
    const float inertia = std::max(body.Mass(), bird.CachedMass()) * radius * radius / 2.0f;
    // Replaces the flight velocity altogether, so any falling or rising speed is lost. The next
    // spit takes its speed from this recoil.
    body.SetLinearVelocity(spitVelocity * m_velocityMultiplier);
    body.SetAngularVelocity(body.AngularVelocity() + m_torque / inertia * Rad2Deg);
}

void Spittle::CreateSnortObject(GameModelTarnwick& model, const Bird& bird, Vec2 velocity) const
{
    // The blob starts ahead of the hog in its facing direction, 3 units with the default offset.
    const Ref<BlockObject> blob = AbilityTools::SpawnBlock(
        model, m_projectile, bird.GetPosition() + GetTransform()->Right() * m_positionOffset);
    if (!blob) {
        return;
    }
    Transform& transform = *blob->GetTransform();
    blob->GetGameObject()->SetLayer(Layers::NameToLayer("Vudid"));
    transform.SetAngle(bird.GetRotation());
    transform.SetLocalScale(transform.LocalScale() * std::abs(GetTransform()->LocalScale().x));
    blob->Body()->SetLinearVelocity(velocity);
    // The block's record of its last velocity starts at the launch speed too.
    blob->SetPreviousVelocity(velocity);
    blob->SetDamageSprites({});
    if (const Ref<Snot> snot = blob->GetComponent<Snot>()) {
        // Comes first, because SetSprites sets a colour only when the costume supplies a sprite.
        snot->ResetSnotColor();
        // Activate has already counted this spit, so the first blob is number 1.
        snot->SetSprites(bird.BirdSkin(), m_usedTimes);
        if (bird.SuperSeedActive()) {
            Enlarge(*blob);
        }
    }
    // Recoil or a turn could otherwise bring the hog up against its own blob.
    Physics2D::IgnoreCollision(bird.GetCollider2D(), blob->BlockCollider());
}

void Spittle::Enlarge(BlockObject& blob)
{
    // Comes on top of the hog's scale: a blob of scale 1 from a hog of scale 1.5 ends at 1.8.
    blob.GetTransform()->SetLocalScale(blob.GetTransform()->LocalScale() * SuperSeedFactor);
    // A copy, since all blobs share the template's table.
    const auto factor = std::make_shared<DamageFactor>(*blob.GetDamageFactor());
    // Only the default multiplier grows; the other entries of the copied table keep their values.
    factor->Multipliers.defaultValue *= SuperSeedFactor;
    blob.SetDamageFactor(factor);
}

} // namespace tarnwick
