#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "vudid/slingshot/SlingModel.h"

namespace tarnwick {

class Bird;
class IBird;
struct SlingshotTransform;

/// A slingshot as the level model, the input handlers and the aim dots see it.
class ISlingshot {
public:
    virtual ~ISlingshot() = default;

    virtual SlingshotTransform GetSlingshotTransform() const = 0;
    /// Where the bird sits at rest.
    virtual Vec2 GetPosition(Ref<IBird> bird = {}) const = 0;
    /// In radians, 0..2 pi.
    virtual float GetOrientation() const = 0;
    /// From the anchor to where the bird is held; zero while nobody aims.
    virtual Vec2 GetAimPullVector() const = 0;
    /// How far the bird would have flown that many seconds after a release now.
    virtual Vec2 GetTrajectoryVector(float time) const = 0;
    virtual Ref<Bird> GetActiveBird() const = 0;
    virtual bool IsAiming() const = 0;
    /// Whether a release now would launch.
    virtual bool IsBirdLaunchable() const = 0;
    /// Whether the active bird has finished its jump into the pouch.
    virtual bool IsActiveBirdLoaded() const = 0;
    virtual void SetScopeEnabled(bool enabled) = 0;
    virtual void DisplaySpawnEffect() = 0;
    virtual SlingModel GetModel() const = 0;
    virtual void OnAiming(Vec2 worldPosition) = 0;
    /// The last aiming position counts, not the given one.
    virtual void OnReleased(Vec2 worldPosition) = 0;
    virtual void OnIdle() = 0;
    /// Cancels a drag.
    virtual void ResetSling() = 0;
    virtual Vec2 OnSlingBirdPosition() const = 0;
    virtual bool IsBirdActive() const = 0;
    /// The last bird that left.
    virtual Ref<Bird> PreviousBird() const = 0;
    /// While set, every launch uses this pull, whatever the player's drag.
    virtual std::optional<Vec2> LockedAimVector() const = 0;
    virtual void SetLockedAimVector(std::optional<Vec2> aim) = 0;
};

} // namespace tarnwick
