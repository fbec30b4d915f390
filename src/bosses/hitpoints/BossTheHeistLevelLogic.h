#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace tarnwick {

class BlockObject;
class BossTheHeistPogoStick;
class FixedJoint2D;
class Rigidbody2D;
struct Collision2D;

/// The heist boss: a grandfather pig on a pogo stick that hops between two waypoints on its own jump physics and
/// rests at each. Whatever touches pig or stick is removed; hard knocks on the pig cost him one of four hit points,
/// at most one every 0.4 s.
class BossTheHeistLevelLogic final : public Component, public IBossLevel {
public:
    static constexpr int MaxHitpoints = 4;
    /// Units a second.
    static constexpr float DamageThreshold = 10.0f;
    /// Seconds of the engine's game clock.
    static constexpr float DamageCooldown = 0.4f;
    static constexpr float LandingTriggerCooldown = 0.6f;
    static constexpr std::string_view DrumletName = "GrandpaPiglette_1";
    static constexpr std::string_view PogoStickName = "BOSS_THEHEIST_POGOSTICK_1";

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;

    void Initialize();
    static Ref<BlockObject> TryFindBlock(std::string_view name);
    bool OnBossHit(const Collision2D& contact);
    bool OnPogoStickHit(const Collision2D& contact);
    /// Deletes a bird other than a TNT bird or an eagle sardine, or breaks a loose block.
    void DestroyCollidedBlock(const Collision2D& contact);
    void InflictDamage();
    void BossDefeat();
    void ZephrokAttacked();
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// The stick's foot touches a block.
    void CollidedWithGround();
    Ref<FixedJoint2D> FindPigPogoJoint() const;

    int CurrentHP() const { return m_CurrentHP; }
    int WaypointIndex() const { return m_WaypointIdx; }
    Ref<BlockObject> PogoStickBlock() const { return m_PogoStickBlock; }
    Ref<BlockObject> Drumlet() const { return m_Drumlet; }
    float JumpSpeed() const { return m_JumpSpeed; }
    float MaxHorizontalVelocity() const { return m_MaxHorizontalVelocity; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine DelayInit();
    Routine BounceRoutine();
    void TakeOff(Rigidbody2D& body, float& takeoffVelocity);
    void HammerHit(Vec2 point);

    float m_JumpHeight = 30.0f;
    float m_JumpSpeed = 15.0f;
    float m_JumpHorizontalVelocity = 2.0f;
    float m_MaxFallVelocity = 30.0f;
    float m_MaxHorizontalVelocity = 5.0f;
    float m_WaypointArrivalThreshold = 2.5f;
    float m_WaypointStayDuration = 5.0f;
    float m_JumpWindupTime = 0.1f;
    std::string m_WaypointName1 = "BOSS_THEHEIST_WAYPOINT_1";
    std::string m_WaypointName2 = "BOSS_THEHEIST_WAYPOINT_2";

    Ref<BlockObject> m_BlockSelf;
    Ref<BlockObject> m_Drumlet;
    Ref<BlockObject> m_PogoStickBlock;
    Ref<BossTheHeistPogoStick> m_PogoStick;
    Ref<FixedJoint2D> m_PigPogoJoint;
    Vec2 m_RestConnectedAnchor = Vec2(0.0f);
    int m_CurrentHP = MaxHitpoints;
    float m_LastHit = 0.0f;
    float m_LastLanding = 0.0f;
    float m_LastBounce = 0.0f;
    bool m_BouncePending = false;
    std::vector<Vec2> m_BounceWaypoints;
    int m_WaypointIdx = 0;
    float m_WaypointArrivalTime = 0.0f;
};

} // namespace tarnwick
