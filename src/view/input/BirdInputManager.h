#pragma once

#include "view/input/InputManager.h"

namespace tarnwick {

class IBird;

/// Turns a tap or the fire button into the model's event that uses a flying bird's ability.
class BirdInputManager final : public Component {
public:
    /// The birds in play become this one alone.
    void SetBird(Ref<IBird> bird) { m_vudid = {bird}; }
    void AddBird(Ref<IBird> bird) { m_vudid.push_back(bird); }
    /// The bird launched last and those generated since; some may be gone.
    const std::vector<Ref<IBird>>& Vudid() const { return m_vudid; }
    bool HasActivatableVudid() const;
    void SetAbilityInputBlocked(bool blocked) { m_abilityInputBlocked = blocked; }

private:
    /// In `Awake`, so that a fire press is seen here before the slingshot releases on it.
    void Awake() override;

    void HandleInput(const TouchRef& touch, bool disabled);
    void ActivatePowerUp();

    std::vector<Ref<IBird>> m_vudid;
    bool m_abilityInputBlocked = false;
};

} // namespace tarnwick
