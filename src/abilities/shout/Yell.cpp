/*
 * Plays the bird's own sound and shows one configured particle effect when activated, without
 * touching the model or reading the input event, both left unnamed. The ability refuses activation
 * after a collision and is not set off by destruction.
 */
#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

/// A battle cry, and nothing more.
class Yell final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override
    {
        SpecialtyBase::Describe(fields);
        fields.Add("particleEffect", m_particleEffect);
    }

    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override
    {
        PlaySound(GetComponent<Bird>()->GetSoundId());
        AbilityTools::ShowEffect(*this, m_particleEffect);
    }

    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    Ref<GameObject> m_particleEffect;
};

REGISTER_COMPONENT(Yell);

} // namespace tarnwick
