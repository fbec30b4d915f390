#pragma once

#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "vudid/slingshot/ISlingshot.h"

namespace tarnwick {

class SpriteRenderer;
struct DamageFactor;

/// Holds the next bird, turns the player's drag into an impulse and sends the launch to the level model.
/// Its subclasses draw it.
class SlingshotBase : public Component, public ISlingshot {
public:
    /// A won level whose end is shown keeps the birds left for its bonus; one whose targets are all gone is lost,
    /// whatever is shot.
    static bool IsLevelDecidedAndEnding();
    using SlingModel = tarnwick::SlingModel;

    /// Seconds from a launch to the next bird's jump.
    static constexpr float BirdLoadTime = 1.0f;
    /// A shorter pull does not launch.
    static constexpr float MinLaunchDistance = 2.2f;
    /// The lower limit of the aim, which keeps the bird off the slingshot's stem.
    static constexpr float ParabolaSlope = -4.4f;
    static constexpr float ParabolaXTransform = -0.3f;
    static constexpr float ParabolaYTransform = 1.0f;
    static constexpr float ParabolaClampAt = 1.7f;

    /// Raised with the active bird at every launch, before the model hears of it.
    Event<Ref<Bird>> birdLaunchedHandler;
    /// Extra damage multipliers by bird name; "default" serves all others.
    OrderedMap<std::string, Asset<DamageFactor>> damageFactors;

    /// The name of the model's template; empty for an unknown model.
    static std::string GetAssetNameByModel(SlingModel model);

    // ISlingshot

    SlingshotTransform GetSlingshotTransform() const override;
    Vec2 GetPosition(Ref<IBird> bird = {}) const override;
    float GetOrientation() const override;
    Vec2 GetAimPullVector() const override;
    Vec2 GetTrajectoryVector(float time) const override;
    Ref<Bird> GetActiveBird() const override { return m_activeBird; }
    bool IsAiming() const override { return m_isDragging; }
    bool IsBirdLaunchable() const override;
    bool IsActiveBirdLoaded() const override;
    void DisplaySpawnEffect() override;
    SlingModel GetModel() const override { return m_model; }
    void OnAiming(Vec2 worldPosition) override;
    void OnReleased(Vec2 worldPosition) override;
    void OnIdle() override;
    Vec2 OnSlingBirdPosition() const override { return GetBirdPosition(); }
    bool IsBirdActive() const override { return HasActiveBird(); }
    Ref<Bird> PreviousBird() const override { return m_previousBird; }
    std::optional<Vec2> LockedAimVector() const override { return m_lockedAimVector; }
    void SetLockedAimVector(std::optional<Vec2> aim) override { m_lockedAimVector = aim; }

    // Geometry

    /// The point that the pull is measured from.
    Vec2 SlingAnchorPosition() const { return m_slingAnchorPosition; }
    /// A launched bird starts here plus the pull.
    virtual Vec2 GetLaunchAnchor() const;
    virtual Vec2 GetBottomAnchor() const = 0;
    virtual bool GetMirrored() const { return m_mirrored; }
    Vec2 GetUpwardVector() const;
    Vec2 GetBackwardVector() const;
    /// Where the bird stands when it waits at the slingshot's foot.
    Vec2 GetSlingshotBasePosition(Ref<Bird> bird) const;

    // The bird

    Ref<Bird> ActiveBird() const { return m_activeBird; }
    bool HasActiveBird() const { return static_cast<bool>(m_activeBird); }
    virtual void SetActiveBird(Ref<Bird> bird);
    virtual Vec2 GetBirdPosition() const = 0;
    virtual Vec2 GetBirdInitialPosition() const = 0;
    virtual void GameWasRestarted() {}
    void ActivateSlingshotDamageFactors();
    void SetBirdSlingshotDamageFactors(Ref<Bird> bird) const;

    // Aim and force

    /// Rounds a drag to steps too fine to see, so that the camera's rounding errors do not change the shot.
    static Vec2 SnapPull(Vec2 pull);
    Vec2 GetClampedHeldPosition(float clampAt, float xShift) const;
    /// The pull that the slingshot holds for a drag of `pull` from the anchor: no longer than the longest, and raised
    /// to the lower limit of the aim.
    Vec2 LimitPull(Vec2 pull, float clampAt = ParabolaClampAt, float xShift = ParabolaXTransform) const;
    /// The impulse for the active bird and the share of the full pull that `aim` stands for.
    void CalculateForce(Vec2 aim, Vec2& force, float& distanceFactor) const;
    /// The active bird's speed at a full pull.
    float GetBaseLaunchForce() const;
    float SlingPower() const { return m_slingPower * m_kingSlingFactor; }
    void SetSlingPower(float power);
    void EnableKingSling(bool enabled, float powerFactor, Ref<GameObject> extraParticles);
    /// The longest pull that counts.
    float MaxMagnitude() const { return m_maxMagnitude; }
    void SetMaxMagnitude(float magnitude) { m_maxMagnitude = magnitude; }
    /// Without the lower limit of the aim.
    bool Omnidirectional() const { return m_omnidirectional; }
    void SetOmnidirectional(bool omnidirectional) { m_omnidirectional = omnidirectional; }
    float ForceModifier() const { return m_forceModifier; }
    void SetForceModifier(float modifier) { m_forceModifier = modifier; }
    float BirdBouncinessOverride() const { return m_birdBouncinessOverride; }
    void SetBirdBouncinessOverride(float bounciness) { m_birdBouncinessOverride = bounciness; }
    const std::string& BirdOverrideAudio() const { return m_birdOverrideAudio; }
    void SetBirdOverrideAudio(std::string soundId) { m_birdOverrideAudio = std::move(soundId); }
    std::optional<Vec2> LastLaunchPosition() const { return m_lastLaunchPosition; }
    void SetLastLaunchPosition(std::optional<Vec2> position) { m_lastLaunchPosition = position; }

    // Effect templates

    Ref<GameObject> ActivationAnimation() const { return m_activationAnimation; }
    void SetActivationAnimation(Ref<GameObject> effect) { m_activationAnimation = effect; }
    Ref<GameObject> ActivationBurst() const { return m_activationBurst; }
    void SetActivationBurst(Ref<GameObject> effect) { m_activationBurst = effect; }
    Ref<GameObject> BirdFlightParticle() const { return m_birdFlightParticle; }
    void SetBirdFlightParticle(Ref<GameObject> effect) { m_birdFlightParticle = effect; }
    Ref<GameObject> BirdExtraFlightParticle() const { return m_birdExtraFlightParticle; }
    void SetBirdExtraFlightParticle(Ref<GameObject> effect) { m_birdExtraFlightParticle = effect; }
    Ref<GameObject> BirdExtraCollisionParticle() const { return m_birdExtraCollisionParticle; }
    void SetBirdExtraCollisionParticle(Ref<GameObject> effect) { m_birdExtraCollisionParticle = effect; }

protected:
    /// Where the player holds the bird.
    struct Pull {
        Vec2 point;
        /// The unit vector from the anchor to the point, negated on a mirrored slingshot.
        Vec2 direction;
    };

    void Initialize(SlingModel model, Vec2 anchorPosition, bool mirror);
    void Start() override;
    void OnDestroy() override;

    /// Both get no pull while the slingshot is at rest.
    virtual void UpdateBirdPosition(const std::optional<Pull>& pull) = 0;
    virtual void UpdateSlingVisuals(const std::optional<Pull>& pull) = 0;
    virtual void OnReleasedWithoutLaunch();
    virtual void OnLaunch(Vec2 offset, Vec2 force, float lengthModifier);
    /// A descendant by name; empty when there is none.
    Ref<Transform> FindPart(std::string_view name) const;
    float OrientationDegrees() const;
    void PostSound(std::string_view eventName);

    /// The pouch's rest position behind the loaded bird; found anew for every bird.
    std::optional<Vec2> m_slingHolderStartPosition;

private:
    void SetupKingSling();
    bool IsPreviousBirdStillAiming() const;
    Vec2 HeldPosition() const;

    SlingModel m_model = SlingModel::Default;
    Vec2 m_slingAnchorPosition;
    bool m_mirrored = false;
    Ref<Bird> m_activeBird;
    Ref<Bird> m_previousBird;

    bool m_isDragging = false;
    std::optional<Vec2> m_latestInputPosition;
    std::optional<Vec2> m_lockedAimVector;
    std::optional<Vec2> m_lastLaunchPosition;
    float m_maxMagnitude = 5.0f;
    bool m_omnidirectional = false;

    float m_slingPower = 1.0f;
    float m_kingSlingFactor = 1.0f;
    Ref<SpriteRenderer> m_kingSlingIndicator;
    float m_forceModifier = 1.0f;
    float m_birdBouncinessOverride = 0.0f;
    std::string m_birdOverrideAudio;

    Ref<GameObject> m_activationAnimation;
    Ref<GameObject> m_activationBurst;
    Ref<GameObject> m_birdFlightParticle;
    Ref<GameObject> m_birdExtraFlightParticle;
    Ref<GameObject> m_birdExtraCollisionParticle;
};

} // namespace tarnwick
