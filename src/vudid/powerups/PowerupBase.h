#pragma once

#include "platform/core/EngineLocal.h"
#include "platform/scene/Component.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

class Bird;
class BlockDefinition;
class GameModelTarnwick;
class SlingshotBase;

/// A power-up that is in effect, on a scene object of its own. The controller starts it; the model steps and ends it.
class PowerupBase : public Component {
public:
    /// It does all its work in `Activate`.
    static constexpr std::int64_t DurationNone = 0;
    /// It runs until its step reports it finished, or the model removes it.
    static constexpr std::int64_t DurationInfinite = -1;

    /// Holds the power-ups and whatever they put into the scene.
    static Ref<GameObject> PowerupContainer() { return *s_powerupContainer; }
    static void SetPowerupContainer(Ref<GameObject> container) { *s_powerupContainer = container; }

    PowerupId Id() const { return m_id; }
    void SetPowerupId(PowerupId id) { m_id = id; }

    /// `definition` is empty for a power-up without a template.
    virtual void Initialize(Ref<BlockDefinition> definition) = 0;
    virtual void Activate(GameModelTarnwick& model) = 0;
    /// Once, just before its object is destroyed.
    virtual void Disable(GameModelTarnwick& model) = 0;
    virtual std::int64_t GetDurationMs() const = 0;

    /// True when the power-up has finished.
    virtual bool OnPhysicsStep(float /*step*/) { return false; }
    /// With the queued bird at the activation, and with every bird that joins the level afterwards.
    virtual void ApplyToBird(Ref<Bird>) {}
    /// At the activation, and after every change of slingshot.
    virtual void ApplyToSling(Ref<SlingshotBase>) {}

private:
    static inline EngineLocal<Ref<GameObject>> s_powerupContainer;

    PowerupId m_id = PowerupId::Undefined;
};

} // namespace tarnwick
