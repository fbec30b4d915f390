#pragma once

namespace tarnwick {

class GameModelTarnwick;
struct InputActivateBirdPower;

/// An ability, as the bird or block that carries it drives it.
class ISpecialty {
public:
    virtual ~ISpecialty() = default;

    /// Whether it may still be fired.
    virtual bool SpecialtyAvailable() const = 0;
    virtual void SetSpecialtyAvailable(bool available) = 0;
    /// `event` is null when the ability fires by itself or because its block was destroyed.
    virtual void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) = 0;
    virtual void OnPhysicsStep(float step, GameModelTarnwick& model) = 0;
    /// Whether its step would change nothing while its block lies at rest, so that the block may be left alone.
    virtual bool RestsWithBlock() const { return false; }
    /// The camera also keeps following such a bird after it collides.
    virtual bool CanActivateAfterCollision() const = 0;
    virtual bool IsActivatedOnDestroy() const = 0;
    /// Undoes what the ability did to the whole level, when its bird is removed.
    virtual void Clear() = 0;
};

} // namespace tarnwick
