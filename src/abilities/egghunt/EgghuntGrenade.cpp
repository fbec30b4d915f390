/*
 * Kicks the block away with a spin and, in the same call, spawns an egg that flies out along the
 * block's downward axis. The egg carries its own collision resolver, which sets off the blast at
 * the first contact with something other than a bird. Thrower and egg ignore each other for a
 * moment, because the egg starts inside the thrower.
 */
#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "abilities/explosives/Blast.h"
#include "abilities/launch/LaunchImpulse.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

/// A block that leaps off and throws an egg, which is a goal and bursts at its first contact.
class EgghuntGrenade final : public SpecialtyBase {
public:
    static constexpr float ReEnableCollisionTime = 0.25f;

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return true; }

private:
    void SpawnEgg(GameModelTarnwick& model, BlockObject& thrower) const;
    void BurstAtFirstContact(GameModelTarnwick& model, Ref<BlockObject> egg) const;

    std::string m_projectile = "BLOCK_EGGHUNT_EGG";
    /// Per unit of mass, along the block's own axes.
    Vec2 m_impulse{37.0f, 74.0f};
    float m_torque = -1950.0f;
    float m_velocityAfter = 60.0f;
    Vec2 m_grenadeVelocity{0.0f, -50.0f};
    Blast m_blast{.radius = 10.0f, .force = 10000.0f, .damageRadius = 7.5f, .damage = 600.0f, .preserveVelocity = true};
};

REGISTER_COMPONENT(EgghuntGrenade);

void EgghuntGrenade::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("projectile", m_projectile);
    fields.Add("impulse", m_impulse);
    fields.Add("torque", m_torque);
    fields.Add("velocityAfter", m_velocityAfter);
    fields.Add("grenadeVelocity", m_grenadeVelocity);
    // Four of the blast's values are exposed; preserveVelocity is not, so it keeps the value from
    // the member's initializer.
    fields.Add("explosionRadius", m_blast.radius);
    fields.Add("explosionForce", m_blast.force);
    fields.Add("explosionDamageRadius", m_blast.damageRadius);
    fields.Add("explosionDamage", m_blast.damage);
}

// Needs a BlockObject with a body on the same object, as both are used unchecked. The impulse is
// turned from the block's axes into world space and multiplied by mass, so a block of mass 2 gets
// (74, 148) along its own axes. The torque is applied as it stands, so heavier blocks of the same
// shape spin more slowly.
void EgghuntGrenade::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    DefaultActivation();
    BlockObject& block = *GetComponent<BlockObject>();
    Rigidbody2D& body = *block.Body();
    LaunchImpulse::Kick(body, GetTransform()->TransformDirection(m_impulse) * body.Mass(), m_velocityAfter);
    body.AddTorque(m_torque, ForceMode2D::Impulse);
    SpawnEgg(model, block);
}

void EgghuntGrenade::SpawnEgg(GameModelTarnwick& model, BlockObject& thrower) const
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(m_projectile, thrower.Position());
    if (!object) {
        return;
    }
    const Ref<BlockObject> egg = object->GetComponent<BlockObject>();
    egg->SetIsLevelGoal(true);
    egg->SetTakeDamage(false);
    egg->SetSettings(thrower.Settings());
    egg->SetWorldZOrderAndSortingOrder(thrower.WorldZOrder());
    egg->GetTransform()->SetAngle(GetTransform()->Angle());
    object->SetActive(true);
    // Only the length of m_grenadeVelocity counts, and the direction comes from the thrower's
    // rotation: (0, -50) and (30, -40) both give a speed of 50 along the block's downward axis.
    egg->Body()->SetLinearVelocity(-GetTransform()->Up() * Length(m_grenadeVelocity));

    Physics2D::IgnoreCollision(thrower.BlockCollider(), egg->BlockCollider());
    // After a quarter of a second the two can collide again. Either collider may be gone by then,
    // so both are checked.
    egg->Invoke(ReEnableCollisionTime, [a = thrower.BlockCollider(), b = egg->BlockCollider()] {
        if (a && b) {
            Physics2D::IgnoreCollision(a, b, false);
        }
    });
    BurstAtFirstContact(model, egg);
    model.LevelManager().AddBlock(egg);
}

void EgghuntGrenade::BurstAtFirstContact(GameModelTarnwick& model, Ref<BlockObject> egg) const
{
    const std::string sound = "SFX/Characters/" + GetComponent<BlockDefinition>()->SoundId() + "/EggExplode";
    // The flag is shared through a pointer, so the resolver can change it and copies of the
    // resolver would still see one state.
    const auto hasBurst = std::make_shared<bool>(false);
    // The blast and the sound name are captured by value, so the burst does not depend on the
    // thrower still being there.
    egg->AddCollisionResolver(egg, [&model, egg, sound, hasBurst, blast = m_blast](const Collision2D& collision) {
        const bool isBird = collision.gameObject && collision.gameObject->GetComponent<Bird>();
        // The bird test comes first, so touching a bird does not use up the burst. With contacts
        // bird, ground, ground, the egg bursts at the second, where exchange returns false and
        // sets the flag, and the third does nothing.
        if (!isBird && !std::exchange(*hasBurst, true)) {
            AbilityTools::PlaySoundAt(egg->Position(), sound);
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority("explosionBuff", false),
                egg->Position());
            blast.ApplyToLevel(model, egg->Position(), egg.Get());
        }
        return false;
    });
}

} // namespace tarnwick
