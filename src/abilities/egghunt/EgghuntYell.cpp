/*
 * Activation only sets a flag, and the next physics step plays the sound and the effect and clears
 * it.
 */
#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"

namespace tarnwick {

/// Only a cry and its effect, on the step after it is triggered.
class EgghuntYell final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override
    {
        SpecialtyBase::Describe(fields);
        fields.Add("particleEffect", m_particleEffect);
    }

    // Being a flag and not a count, it gives one cry even when it is set twice before the next
    // step.
    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override { m_triggerActivation = true; }
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return true; }

    void OnPhysicsStep(float, GameModelTarnwick&) override
    {
        // Reads and clears in one go, so the steps that follow stay silent.
        if (std::exchange(m_triggerActivation, false)) {
            PlaySound(GetComponent<BlockDefinition>()->SoundId());
            AbilityTools::ShowEffect(*this, m_particleEffect);
        }
    }

private:
    Ref<GameObject> m_particleEffect;
    bool m_triggerActivation = false;
};

REGISTER_COMPONENT(EgghuntYell);

} // namespace tarnwick
