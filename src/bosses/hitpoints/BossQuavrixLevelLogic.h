/*
 * Declares the level component of a music-machine boss and the constants it is tuned with. The
 * shooting patterns, the movement and the delayed setup are declared as routines, so each can
 * stretch over many frames, while the hit handlers are plain calls that return at once. All of
 * them belong to one object and share its state: hit points, move speed, speakers, waypoints and
 * shields. The getters and SetPatternWeights let other code watch that state and steer the choice
 * of pattern.
 */
#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Forward declarations are enough here because these types appear just behind Ref, in containers
// of Ref or as references. A source file that calls into a speaker or ship part taken from the
// getters has to include the header that defines it.
class BlockObject;
class BossQuavrixNoteSource;
class BossQuavrixShipPart;
class Collider2D;
class LevelManager;
struct Collision2D;

/// A flying music machine that drifts between invisible points and fires notes at the slingshot from five speakers, in
/// pairs, cones and sweeping waves. Every touch of its core costs it a hit point; a speaker that is touched breaks, a
/// hard hit on its thruster slows it for good, and its shields fall with it.
class BossQuavrixLevelLogic final : public Component, public IBossLevel {
public:
    /// A note's block and its share in the random choice.
    struct NoteDefinition {
        std::string Name;
        int Weight = 0;

        void Describe(Fields& fields);
    };

    // These names are views of string literals, so they stay valid for the whole run. A view does
    // not turn into a std::string by itself: a call that wants one, such as GenerateNote with its
    // noteName, needs an explicit std::string(...).
    static constexpr std::string_view BossWaypointName = "BLOCK_WAYPOINT_INVISIBLE";
    static constexpr std::string_view MachineName = "BOSS_QUAVRIX_MACHINE_1";
    static constexpr std::string_view ThrusterName = "BLOCK_BOSS_THRUSTER_1";
    // The size is part of the type. A fifth name does not compile until the 4 is raised, and a 4
    // raised without a new name leaves an empty view at the end.
    static constexpr std::array<std::string_view, 4> ShieldPartNames = {
        "BLOCK_BOSS_SHIELD_1", "BLOCK_BOSS_SHIELD_3", "BLOCK_BOSS_SHIELD_GENERATOR_1", "BLOCK_BOSS_SHIELD_GENERATOR_2"};
    static constexpr std::string_view BossMusic = "Music/Core/QuavrixBossFight";
    static constexpr std::string_view BossDefeatMusic = "Music/Stingers/LevelEndBoss";
    static constexpr std::string_view BossDefeatSound = "SFX/Characters/QuavrixBoss/Defeat";
    static constexpr std::string_view BossHitSound = "SFX/Characters/QuavrixBoss/Hit";
    static constexpr std::string_view ThrusterHitSound = "Destructibles/MetalSolid/Impact";
    // All three constants hold the same path, so a shot sounds the same whichever of them is
    // played.
    static constexpr std::string_view NoteFireSound1 = "SFX/Characters/QuavrixBoss/Shoot";
    static constexpr std::string_view NoteFireSound2 = "SFX/Characters/QuavrixBoss/Shoot";
    static constexpr std::string_view NoteFireSound3 = "SFX/Characters/QuavrixBoss/Shoot";
    static constexpr float SpeakerScale = 1.2f;
    static constexpr float SpeakerTime = 0.075f;
    static constexpr int ScaleRepeat = 6;
    // A pulse out and back at SpeakerTime each way, repeated ScaleRepeat times, would take 6 * 2 *
    // 0.075 = 0.9 seconds, exactly this value. Changing one of the three alone breaks that match.
    static constexpr float TelegraphTime = 0.9f;
    /// Where the pattern's notes start, ahead of their speaker.
    static constexpr float PairExtrude = 3.0f;
    static constexpr float ConeExtrude = 5.0f;
    static constexpr float ConeAngle = 30.0f;
    static constexpr float WaveAngle = 20.0f;
    static constexpr int NoteSortingOrder = 150;
    static constexpr int SpeakerCount = 5;

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;
    std::vector<RequiredEffect> RequiredEffects() const override;
    std::vector<std::string> SpawnedBlockKinds() const override;

    // Both hit handlers have the shape of a block's collision resolver: they take the contact and
    // return a bool.
    bool OnMachineHit(const Collision2D& collision);
    bool OnThrusterHit(const Collision2D& collision);
    void InflictDamage();
    void RemoveObject(const Ref<GameObject>& hitObject);
    void OnZurirIdidiForce(Vec2 force);
    void BossDefeat();
    float GetBossDistanceFromPoint(Vec2 point) const;
    bool CanShoot() const;
    bool ReachedWaypoint(const Ref<BlockObject>& waypoint) const;

    // The target is passed by value on purpose: a routine outlives the call that starts it, and a
    // reference to the caller's variable could dangle after the first wait. The aim is therefore
    // the point given at the start, not one that follows a moving target.
    Routine ShootNotePair(Vec2 target);
    Routine ShootNoteCone(Vec2 target);
    Routine ShootNoteWave(Vec2 target);
    /// The wave that sweeps out from the lead speaker to both sides.
    Routine ShootNoteWaveFrom(Vec2 target, int lead);
    void GenerateNote(const Ref<BossQuavrixNoteSource>& source, Vec2 direction, float extrude);
    Ref<BlockObject> GenerateNote(const std::string& noteName, Vec2 origin, Vec2 direction, float extrude);
    void TelegraphSpeaker(const Ref<BossQuavrixNoteSource>& speaker);

    int CurrentHP() const { return m_CurrentHP; }
    int MaxHitpoints() const { return m_MaxHitpoints; }
    bool ThrusterDamaged() const { return m_ThrusterDamaged; }
    float CurrentMoveSpeed() const { return m_CurrentMoveSpeed; }
    // These three getters return the live lists, not copies, so a caller must not hold an iterator
    // across a frame in which the boss may refill them.
    const std::vector<Ref<BossQuavrixNoteSource>>& NoteSources() const { return m_NoteSources; }
    const std::vector<Ref<BossQuavrixShipPart>>& ShipParts() const { return m_ShipParts; }
    const std::vector<Ref<BlockObject>>& Shields() const { return m_Shields; }
    /// Set in tests to see one pattern at a time.
    void SetPatternWeights(int pair, int cone, int wave);

private:
    void Start() override;
    Routine DelayInit();
    void SetUp();
    Routine MoveBetweenWaypoints();
    Routine ShootNoteBursts();
    std::vector<Ref<BlockObject>> FindWaypoints() const;
    std::vector<Ref<BlockObject>> FindShields() const;
    std::vector<Ref<Collider2D>> FindAttachments(const Ref<BlockObject>& root) const;
    bool SpeakerAlive(int index) const;
    Vec2 SpeakerPosition(int index) const;
    Vec2 DirectionFrom(Vec2 origin, Vec2 target) const;

    int m_MaxHitpoints = 1;
    float m_NoteLifetime = 5.0f;
    float m_NoteVelocity = 10.0f;
    std::vector<NoteDefinition> m_NoteBlocks;
    float m_MinimumBurstInterval = 2.0f;
    float m_MaximumBurstInterval = 4.0f;
    int m_NotePairWeight = 1;
    int m_NoteConeWeight = 1;
    int m_NoteWaveWeight = 1;
    float m_NoteSweepInterval = 0.2f;
    float m_WaypointThreshold = 2.0f;
    float m_MovementSpeed = 5.0f;
    float m_ThrusterDamageThreshold = 10.0f;
    float m_ThrusterDamageBuff = 0.5f;

    Ref<BlockObject> m_Machine;
    Ref<BlockObject> m_Thruster;
    Ref<GameObject> m_ThrusterFlame;
    Ref<GameObject> m_ThrusterSputter;
    std::vector<Ref<BossQuavrixShipPart>> m_ShipParts;
    std::vector<Ref<BossQuavrixNoteSource>> m_NoteSources;
    std::vector<Ref<BlockObject>> m_Waypoints;
    std::vector<Ref<Collider2D>> m_Attachments;
    std::vector<Ref<BlockObject>> m_Shields;
    std::vector<Ref<Collider2D>> m_MachineColliders;
    // Starts at 0 while MaxHitpoints() already reads 1, so a 0 read from a fresh component does
    // not mean that the boss was beaten.
    int m_CurrentHP = 0;
    float m_CurrentMoveSpeed = 0.0f;
    float m_CurrentMoveTime = 0.0f;
    bool m_ThrusterDamaged = false;
    Vec2 m_moveVelocity{0.0f};
};

} // namespace tarnwick
