#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class GravityField;

/// Hangs a gravity field on its flying bird, which grows, pulls the blocks along for a while and shrinks away.
class SpaceVedoroz final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    void ShowEffect(const Bird& bird) const;
    void OnPowerActivated(const Bird& bird);
    Routine AnimateGravityField(float endScale);
    Routine ScaleField(float from, float to);

    std::string m_gravityFieldId = "BLOCK_SENSOR_VEDOROZ_GRAVITY";
    /// The change of the field's scale in a second.
    float m_scalingSpeed = 5.0f;
    float m_lingerPeriod = 5.0f;
    Ref<GameObject> m_particleEffect;

    Ref<GravityField> m_gravityField;
    bool m_activated = false;
};

} // namespace tarnwick
