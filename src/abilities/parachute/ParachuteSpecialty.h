#pragma once

#include "abilities/SpecialtyBase.h"
#include "platform/physics/Collision2D.h"

#include <optional>

namespace tarnwick {

class HingeJoint2D;
class ParachuteAnimator;

/// The ability of the powder crate, which is shot as a bird and ends as a block of the level: under a parachute after a
/// tap, at its first collision, or after drifting in water for a while.
class ParachuteSpecialty final : public SpecialtyBase {
public:
    std::function<void(GameModelTarnwick&)> OnDetachCallback;
    /// Its bird keeps the contact here until its step turns it into a block.
    std::optional<Collision2D> LastCollision;

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    /// The block takes the collision as its own.
    void TurnBirdIntoBlock(GameModelTarnwick& model, const std::optional<Collision2D>& collision);
    /// Lets go of the parachute.
    void StartFade();

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerStay2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void CreateParachuteObject();
    void SetPhysics();
    void AddJoint();
    void SpawnParticles() const;
    void SetParachuteRotation() const;
    void DragChangeDeployed(float linearDamping);
    void OnDetached();

    int m_spriteSortingOrder = 50;
    std::string m_parachuteObjectName = "POWERUP_TNT_PARACHUTE";
    /// Seconds of flight after which a crate in water becomes a block.
    float m_autoActivateTime = 10.0f;
    float m_gravityFieldDrag = 4.5f;

    Ref<GameModelTarnwick> m_model;
    Ref<Rigidbody2D> m_body;
    Ref<GameObject> m_parachute;
    Ref<HingeJoint2D> m_joint;
    Ref<ParachuteAnimator> m_parachuteAnimator;
    float m_flightTime = 0.0f;
    bool m_space = false;
    bool m_inWater = false;
    bool m_isBlock = false;
    bool m_isAttached = false;
    bool m_dragChangeDeployed = false;
};

} // namespace tarnwick
