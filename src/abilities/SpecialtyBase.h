#pragma once

#include "abilities/BeamChargeElement.h"
#include "abilities/ISpecialty.h"
#include "platform/scene/Component.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

class Bird;

/// The component base of every ability. A template carries it with its tuning values, and the factories hand it to the
/// bird or block. A subclass adds `Activate`, `CanActivateAfterCollision` and `IsActivatedOnDestroy`.
class SpecialtyBase : public Component, public ISpecialty {
public:
    void Describe(Fields& fields) override;

    bool SpecialtyAvailable() const override { return m_available; }
    void SetSpecialtyAvailable(bool available) override { m_available = available; }
    /// Initialises the ability on its first step.
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    /// Allows pausing again after an ability that `SuppressesPausing`.
    void Clear() override;
    /// True for the aimed abilities that block the pause button; only they are cleared when their bird is removed.
    virtual bool SuppressesPausing() const { return false; }
    /// The events below the bird's sound folder that this ability can post, for the content check.
    virtual std::vector<std::string_view> SoundEvents() const { return {"Ability"}; }

    bool HasActiveBeamCharge() const { return static_cast<bool>(m_beamChargeInstance); }
    /// Any contact costs the charge.
    virtual void DiscardBeamCharge() { StopBeamCharge(); }

protected:
    /// An override looks up its components and calls this one.
    virtual void Initialize(GameModelTarnwick& model);

    /// Hangs the element's effect on the bird. Without a template for the element nothing changes.
    void ApplyBeamCharge(BeamChargeElement element, Ref<GameObject> iceEffect, Ref<GameObject> fireEffect,
        Ref<GameObject> gravityEffect, Bird& bird);
    void StopBeamCharge();

    void PlaySound(std::string_view soundId, std::string_view eventName = "Ability");
    /// The sound and the puff that most abilities start with.
    void DefaultActivation(std::optional<BirdAnimator::State> state = {});

    bool m_initialized = false;
    BeamChargeElement m_chargedElement = BeamChargeElement::None;

private:
    bool m_available = false;
    Ref<GameObject> m_beamChargeInstance;
};

} // namespace tarnwick
