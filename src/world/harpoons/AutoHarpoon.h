#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class SpriteRenderer;
class Tween;

/// A cannon of the boss levels, and of a few others, that loads and fires a plunger, or a lump of ice, on a fixed cycle
/// by itself. The boss tunes it and tells it whether a target is in range. What it fires is an ordinary block of the
/// level that scores nothing and wears itself away.
class AutoHarpoon final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides the loaded shot and starts the cycle again (only while a level is running).
    void Initialize(bool firstInitialization);
    void UseShootingRange(bool use) { m_useShootingRange = use; }
    void SetInRange(bool inRange) { m_currentlyInRange = inRange; }
    void IsIceCannon(bool ice) { m_isIceCannon = ice; }
    /// A boss's cannon fires at the player by itself, so what its shots set moving earns the player nothing
    /// (`BlockObject::IsUnearned`); a level's cannon fires where the player has knocked it, and its shots score.
    void FiresForBoss(bool forBoss) { m_firesForBoss = forBoss; }
    /// Records the tween, so that `Initialize` can cancel it, and returns its id.
    int AddTween(const Tween& tween);
    void StopAllTweens();
    /// Fires the shot now; nothing outside a level. Returns the new block.
    Ref<BlockObject> ShootPlunger();

    float ShotVelocity() const { return m_ShotVelocity; }
    void SetShotVelocity(float speed) { m_ShotVelocity = speed; }
    float ReloadTime() const { return m_ReloadTime; }
    void SetReloadTime(float seconds) { m_ReloadTime = seconds; }
    float PlungerLifetime() const { return m_PlungerLifetime; }
    void SetPlungerLifetime(float seconds) { m_PlungerLifetime = seconds; }
    bool UsesShootingRange() const { return m_useShootingRange; }
    bool CurrentlyInRange() const { return m_currentlyInRange; }
    bool IsIce() const { return m_isIceCannon; }
    bool IsBossCannon() const { return m_firesForBoss; }
    Ref<SpriteRenderer> LoadedSprite() const { return m_PlungerSprite; }

private:
    void Start() override;
    Routine FiringRoutine();
    /// Ends the shot's whizz when it first touches something, or is gone.
    Routine WhizzWhileInTheAir(Ref<BlockObject> shot);

    std::string PlungerTemplate = "Plunger";
    std::string IceTemplate = "BOSS_ICE_CANNON_AMMO";
    Ref<SpriteRenderer> m_PlungerReload;
    Ref<SpriteRenderer> m_PlungerSprite;
    float m_ShotVelocity = 40.0f;
    float m_ReloadTime = 5.0f;
    float m_PlungerLifetime = 10.0f;
    bool m_useShootingRange = false;
    bool m_currentlyInRange = false;
    Ref<BlockObject> m_Harpoon;
    Vec3 m_TargetPosition;
    Vec3 m_TargetScale{1.0f};
    std::vector<int> m_Tweens;
    bool m_isIceCannon = false;
    bool m_firesForBoss = false;
};

} // namespace tarnwick
