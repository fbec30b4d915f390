#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// Splits a flying bird into three: a clone on each side of its path, moving away from it.
class SplitAbility : public SpecialtyBase {
public:
    static constexpr int ClusterCount = 3;

    void Describe(Fields& fields) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

protected:
    void Split(GameModelTarnwick& model);

private:
    /// Called before the clone takes over the bird's state, and after.
    virtual void PrepareClone(GameModelTarnwick&, Bird& /*clone*/, Bird& /*source*/) {}
    virtual void FinishClone(GameModelTarnwick&, Bird& /*clone*/) {}

    float m_positionSeparation = 1.25f;
    float m_velocitySeparation = 7.0f;
    Ref<GameObject> m_defaultEffect;
};

/// The clones keep the bird's mass and flight effects.
class ClusterBomb final : public SplitAbility {
public:
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;

private:
    void PrepareClone(GameModelTarnwick& model, Bird& clone, Bird& source) override;
};

/// The clones have a pose of their own.
class DoubleBarrel final : public SplitAbility {
public:
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;

private:
    void FinishClone(GameModelTarnwick& model, Bird& clone) override;
};

} // namespace tarnwick
