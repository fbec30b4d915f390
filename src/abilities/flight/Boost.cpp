/*
 * Two boosts that share one delayed trigger and differ in direction. Activate only raises a flag;
 * the next OnPhysicsStep lowers it and calls the subclass's Fire, which picks a direction and an
 * effect and hands both to Push. Push relaunches the body and shows the effect at the front of the
 * object.
 */
#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "framework/helpers/VectorUtil.h"
#include "model/blocks/BlockDefinition.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

/// One push of a fixed strength, on the step after it is triggered.
class BoostBase : public SpecialtyBase {
public:
    void Describe(Fields& fields) override
    {
        SpecialtyBase::Describe(fields);
        fields.Add("speedAdjust", m_speedAdjust);
        fields.Add("buffDistance", m_buffDistance);
        fields.Add("defaultEffect", m_defaultEffect);
    }

    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override { m_triggerActivation = true; }
    bool CanActivateAfterCollision() const override { return false; }

    void OnPhysicsStep(float step, GameModelTarnwick& model) override
    {
        SpecialtyBase::OnPhysicsStep(step, model);
        // The flag is cleared before Fire runs, so several triggers between two steps still give
        // one push.
        if (std::exchange(m_triggerActivation, false)) {
            Fire();
        }
    }

protected:
    // The object needs a Rigidbody2D and a BlockDefinition beside this component, as both are
    // dereferenced unchecked. The effect's position is taken after the relaunch.
    void Push(Vec2 direction, Ref<GameObject> effect) const
    {
        AbilityTools::Relaunch(*GetComponent<Rigidbody2D>(), direction, m_speedAdjust);
        const Vec2 position = GetTransform()->Position() + VectorUtil::GetFrontPosition(m_buffDistance, GetTransform());
        EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
            effect, position, {.particleAmounts = GetComponent<BlockDefinition>()->ParticleAmounts()});
    }

    Ref<GameObject> m_defaultEffect;

private:
    virtual void Fire() = 0;

    float m_speedAdjust = 1.3f;
    float m_buffDistance = 0.2f;
    bool m_triggerActivation = false;
};

/// The bird darts on along its line of flight.
class Boost final : public BoostBase {
public:
    bool IsActivatedOnDestroy() const override { return false; }

private:
    void Fire() override
    {
        // Left until here rather than done in Activate, so it happens in the same step as the
        // push. The direction, too, is the velocity at this step, not at the tap.
        DefaultActivation();
        const Bird& bird = *GetComponent<Bird>();
        Push(Normalized(bird.GetVelocity()), AbilityTools::SpecialParticle(bird, m_defaultEffect));
    }
};

/// A character that faces left darts off that way, even from rest.
class EgghuntBoost final : public BoostBase {
public:
    bool IsActivatedOnDestroy() const override { return true; }

private:
    // The direction comes from the transform because a body at rest has no velocity to take one
    // from. No Bird is looked up, so the object need not be one.
    void Fire() override { Push(-GetTransform()->Right(), m_defaultEffect); }
};

// BoostBase is not registered: its Fire is pure virtual, so it cannot be created.
REGISTER_COMPONENT(Boost);
REGISTER_COMPONENT(EgghuntBoost);

} // namespace tarnwick
