/*
 * Holds the tuning values, scene names and shared state of a two-pig claw fight, as a scene
 * component that also serves as an IBossLevel. One hit point count and one current state run
 * through the whole fight. Movement, shooting and the handover are declared as routines, so each
 * can wait across frames while the others go on, and all of them work on the same members. Other
 * code can read the hit points, state, notes and claw through const accessors, while hits and the
 * eagle's strike come in through the public methods.
 */
#pragma once

#include "bosses/BossLevel.h"
#include "bosses/hitpoints/NoteWaves.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class BossClaw;
struct Collision2D;

/// Two pigs take turns at the controls of a flying claw, which has twelve hit points. Every third hit hands over: the
/// first pig cruises and fires the stun gun that cages birds, the second waits at its point and throws waves of notes.
class BossIceFiveLevelLogic final : public Component, public IBossLevel {
public:
    enum class BossState { None = 0, Brumwald = 1, Moskel = 2 };

    // With three hits to a turn, twelve hit points make four equal turns, starting at 12, 9, 6 and
    // 3. A total that three does not divide would leave a shorter last turn.
    static constexpr int MaxHitpoints = 12;
    /// Least relative speed of a hit, and seconds of game time between two.
    static constexpr float DamageThreshold = 5.0f;
    // Counted from the last hit that scored: after one at 1.0 s, a knock at 1.2 s is too early and
    // one at 1.4 s is late enough.
    static constexpr float DamageCooldown = 0.3f;
    static constexpr int AmountToChangeState = 3;
    static constexpr float WaypointThreshold = 3.0f;
    /// Divides a leg's length to give its smoothing time.
    static constexpr float MovementSpeed = 15.0f;
    static constexpr float WaypointWaitTime = 3.0f;
    static constexpr float StunGunShootInterval = 4.0f;
    static constexpr float MoskelIdleWait = 0.1f;
    static constexpr std::string_view BrumwaldSnouvenName = "DZ5_PIG_MIRROR_1";
    static constexpr std::string_view MoskelSnouvenName = "MoskelPiglette_1";
    static constexpr std::string_view BossShipName = "BOSS_THE_CLAW_1";
    static constexpr std::string_view MoskelWaypointName = "BLOCK_WAYPOINT_MOSKEL_POSITION";
    static constexpr std::string_view BirdCageName = "BOSS_ICEFIVE_BIRDCAGE_1";
    static constexpr std::string_view DummyNoteBlockPrefix = "BLOCK_DUMMY_ICEFIVE_NOTE";
    static constexpr std::string_view BossHitSound = "SFX/Gameplay/IceFiveBoss/Hit";
    static constexpr std::string_view BossDefeatSound = "SFX/Gameplay/IceFiveBoss/Defeat";
    static constexpr std::string_view NoteShootSound = "SFX/Gameplay/IceFiveBoss/ShootMoskel";
    static constexpr std::string_view StunShootSound = "SFX/Gameplay/IceFiveBoss/ShootBrumwald";
    static constexpr std::string_view BossMusicEventBrumwald = "Music/Core/IceFiveBossFightBrumwald";
    static constexpr std::string_view BossMusicEventMoskel = "Music/Core/IceFiveBossFightMoskel";
    static constexpr std::string_view BossMusicParameter = "BossMusicVolume";
    // The array size is part of the type, so a third position needs the 2 changed along with the
    // list.
    static constexpr std::array<std::string_view, 2> StunGunTargetPositions
        = {"BLOCK_WAYPOINT_STUNGUN_POSITION_1", "BLOCK_WAYPOINT_STUNGUN_POSITION_2"};
    static constexpr std::array<std::string_view, 3> Waypoints
        = {"BLOCK_WAYPOINT_ICEFIVE_1", "BLOCK_WAYPOINT_ICEFIVE_2", "BLOCK_WAYPOINT_ICEFIVE_3"};

    // Static because the initializer of m_notes calls it while the object is still being built,
    // when no other member may be relied on.
    static const std::vector<WaveDefinition>& PredefinedWaves();

    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;
    std::vector<RequiredEffect> RequiredEffects() const override;
    std::vector<std::string> SpawnedBlockKinds() const override;

    bool OnBossHit(const Collision2D& collision);
    void InflictDamage(Vec2 at);
    void ZephrokAttacked();
    void BossDefeat();
    void SetDamageState(float hpPercent);
    float GetBossDistanceFromPoint(Vec2 point) const;
    bool ReachedWaypoint(const Ref<BlockObject>& waypoint) const;

    int CurrentHP() const { return m_CurrentHP; }
    BossState CurrentState() const { return m_CurrentState; }
    const NoteWaves& Notes() const { return m_notes; }
    Ref<BossClaw> Claw() const { return m_Claw; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialize();
    Routine DelayInit();
    void SetUp();
    Routine MoveBetweenWaypoints();
    // The target is taken by value: a routine outlives the call that starts it, and a reference
    // parameter could dangle after the first wait.
    Routine MoveTowards(Ref<BlockObject> target, bool stopOnMoskel);
    Routine BrumwaldShootingRoutine();
    Routine TransitionPigState(Ref<BlockObject> enablePig, Ref<BlockObject> disablePig);
    void HandOver(BossState before);
    bool CanShoot() const;
    Vec3 OriginalScaleOf(const Ref<BlockObject>& pig) const;
    void SetMusicVolume(float value) const;

    Ref<BlockObject> m_BlockSelf;
    Ref<BlockObject> m_BrumwaldSnouven;
    Ref<BlockObject> m_MoskelSnouven;
    Ref<BlockObject> m_BossShip;
    std::vector<Ref<BlockObject>> m_Waypoints;
    std::vector<Ref<BlockObject>> m_StunGunTargetWaypoints;
    std::vector<Ref<BlockObject>> m_LevelPigs;
    int m_CurrentStunGunTargetIndex = 0;
    Ref<BlockObject> m_MoskelWaypoint;
    Ref<GameObject> m_BirdCage;
    // Starts full, so CurrentHP answers 12 from construction on, before any setup has run.
    int m_CurrentHP = MaxHitpoints;
    float m_LastHit = 0.0f;
    int m_CurrentWaypointIndex = 0;
    BossState m_CurrentState = BossState::Brumwald;
    int m_DamageSinceStateChange = 0;
    Ref<BossClaw> m_Claw;
    NoteWaves m_notes{PredefinedWaves()};
    // A scale of one leaves a pig's size unchanged, which makes it a harmless value until the real
    // scale is known.
    Vec3 m_BrumwaldOriginalScale{1.0f};
    Vec3 m_MoskelOriginalScale{1.0f};
    // -1 lies below every valid index, so a first stage of 0 still differs from the starting
    // value.
    int m_LowestDamageStateIndex = -1;
    Vec2 m_moveVelocity{0.0f};
    RoutineHandle m_transition;
};

} // namespace tarnwick
