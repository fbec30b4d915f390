#pragma once

#include "bosses/BossLevel.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "world/BlockBehaviour.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class BossVareradudezBeam;
class BossVareradudezEggSpawner;
class BossVareradudezRangeIndicator;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;

/// An alien pig flies a small ship between seven key points. It charges a tractor beam: from 10 s of charging on, as
/// soon as a movable block lies inside its ring, it stops, laughs and drags the nearest such block to itself for at
/// most 4 s. What touches the ship is swallowed: an egg heals it and is remembered, any other block hurts it. Birds
/// are never swallowed and hurt it only when they are big. It has eight lives and grows faster with each hurt; at none
/// it is gone, for 5000 points, and every egg it swallowed bursts out again.
class BossVareradudezLevelLogic final : public Component, public IBossLevel {
public:
    enum class VareradudezBossAbilityState { Charging = 0, Active = 1 };

    static constexpr std::string_view ColliderObjectName = "BOSS_VARERADUDEZ_BLOCK_COLLISION_1";
    static constexpr std::string_view PigBossObjectName = "VareradudezAlienPiglette_1";
    static constexpr std::string_view BeamObjectName = "BOSS_VARERADUDEZ_BEAM_1";
    static constexpr std::string_view RangeIndicatorObjectName = "BOSS_VARERADUDEZ_RANGE_INDICATOR_1";
    static constexpr int BossShipSpeed = 5;
    static constexpr int BossMaxLives = 8;
    static constexpr float BossTargetReachedDistance = 2.0f;
    /// In game seconds.
    static constexpr float BossAbilityChargingTime = 10.0f;
    static constexpr int BossKillScore = 5000;
    static constexpr std::size_t MaxConsumedEggs = 100;
    static constexpr std::array<std::string_view, 7> BossKeypointNames = {"BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_1",
        "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_2", "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_3",
        "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_4", "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_5",
        "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_6", "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT_7"};
    static constexpr std::array<std::string_view, 2> SpawnObjectsNames
        = {"BOSS_VARERADUDEZ_BLOCK_EGG", "BOSS_VARERADUDEZ_BLOCK_EGGSTEROID"};
    static constexpr std::array<std::string_view, 10> BeamIgnoreBlockIDs = {"BOSS_VARERADUDEZ_WORMHOLE_BG",
        "BOSS_VARERADUDEZ_WORMHOLE_MASK", "BLOCK_SENSOR_GRAVITATION", "BLOCK_BOSS_VARERADUDEZ_DUMMY_OBJECT",
        "BOSS_VARERADUDEZ_MACHINE_COLLISION_MASK_NOSE", "BOSS_VARERADUDEZ_MUTANT", "BOSS_VARERADUDEZ_BEAM_DECORATION",
        "BOSS_VARERADUDEZ_RANGE_INDICATOR", "ZurirIdidiSardine", "ZurirIdidiBigSardine"};
    static constexpr std::array<std::string_view, 3> EggSpawnBlockNames
        = {"BLOCK_SENSOR_GRAVITATION_7", "BLOCK_SENSOR_GRAVITATION_9", "BLOCK_SENSOR_GRAVITATION_11"};
    static constexpr std::array<std::string_view, 2> DamageVudid = {"SpaceVedorozBird", "SpaceGrumbaldBird"};

    static Event<float>& OnBossGotDamage();
    static bool IsDraggableBlock(const Ref<BlockObject>& block);
    static std::string GetSpawnableEgg();
    static bool CheckStillInWorld(std::string_view name);

    std::vector<std::string> RequiredBlockNames() const override;

    void DamageBoss();
    void HealBoss();
    void BossKill();
    void BossLaugh();
    void SwitchBossTarget();
    Ref<BlockObject> FindClosestBlock() const;
    Vec2 GetBossToTargetVector() const;
    bool HasBossReachedTarget() const;
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// What touches the ship: an egg heals and is remembered, a bird hurts only when it is big and is never swallowed,
    /// anything else hurts and is swallowed.
    bool BossCollisionEnter(const Collision2D& collision);

    int Lives() const { return m_bossLives; }
    int ShipSpeed() const { return m_bossShipSpeed; }
    bool Killed() const { return m_killed; }
    float ChargingTime() const { return m_currentChargingTime; }
    VareradudezBossAbilityState State() const { return m_currentState; }
    const std::vector<std::string>& ConsumedEggs() const { return m_bossConsumedEggs; }
    Ref<BossVareradudezBeam> Beam() const { return m_beam; }
    Ref<BossVareradudezRangeIndicator> RangeIndicator() const { return m_rangeIndicator; }

private:
    void Start() override;
    void Initialize();
    void SetUp();
    void AttachToPig(const Ref<BlockObject>& part);
    Routine BossLogic();
    Routine SpawnEggsAfterBossKill(Vec2 position);
    void SetStrengthFromLives();
    void PlayBuff(std::string_view effectName);
    void SpawnFloatingEgg(Vec2 position, const std::string& blockId);

    Ref<GameObject> m_currentTarget;
    Ref<BlockObject> m_pig;
    Ref<BlockObject> m_colliderObject;
    Ref<BlockObject> m_beamObject;
    Ref<BlockObject> m_rangeIndicatorObject;
    Ref<BossVareradudezRangeIndicator> m_rangeIndicator;
    Ref<BossVareradudezBeam> m_beam;
    std::vector<Ref<BossVareradudezEggSpawner>> m_eggSpawners;
    std::vector<std::string> m_bossConsumedEggs;
    Vec2 m_bossVelocityRef{0.0f};
    bool m_killed = false;
    int m_bossLives = BossMaxLives;
    int m_bossShipSpeed = BossShipSpeed;
    float m_currentChargingTime = 0.0f;
    VareradudezBossAbilityState m_currentState = VareradudezBossAbilityState::Charging;
};

/// The ship's tractor beam: it draws one block towards itself, gaining a unit a second in every step, until the block
/// is swallowed, broken or gone, or 4 s of game time have passed.
class BossVareradudezBeam final : public BlockBehaviour {
public:
    static constexpr float DraggingSpeed = 1.0f;
    static constexpr float MaxDraggingTime = 4.0f;

    void Describe(Fields& fields) override;
    void ResetBeam();
    void ActivateBeam(const Ref<BlockObject>& target);
    void BossConsumedBlock(const Ref<BlockObject>& block);
    void EnableLines();
    void DisableLines();
    void AdjustLinePositions();
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    bool BeamReady() const { return m_beamReady; }
    float TimeSinceDragStart() const { return m_timeSinceDragStart; }
    Ref<BlockObject> Target() const { return m_targetBlockObject; }

private:
    void Start() override { ResetBeam(); }
    void MoveTowardsNose(const Ref<Rigidbody2D>& body);
    void ReleaseTarget();
    void TurnBeam(Vec2 towards);

    bool m_beamReady = false;
    std::vector<Ref<Rigidbody2D>> m_bodies;
    Ref<BlockObject> m_targetBlockObject;
    Ref<LineRenderer> m_lineTemplate1;
    Ref<LineRenderer> m_lineTemplate2;
    Ref<GameObject> m_linePos1;
    Ref<GameObject> m_linePos2;
    Ref<GameObject> m_beam;
    float m_timeSinceDragStart = 0.0f;
};

/// The ring round the ship: it knows which movable blocks lie inside it, and shows the charge symbol growing over the
/// ship while the beam charges.
class BossVareradudezRangeIndicator final : public Component {
public:
    static constexpr float ColorLerpDuration = 0.25f;
    static constexpr float TweenTime = 3.0f;
    static constexpr float MaxScale = 2.0f;
    /// In degrees a second.
    static constexpr float SpinningSpeed = 100.0f;

    void Describe(Fields& fields) override;
    void ResetIndicator();
    void ShowAbilityIndicator();
    void RemoveAbilityIndicator();
    void SetRedIndicatorColor();
    const std::vector<Ref<BlockObject>>& GetDraggableBlocks() const { return m_triggeredBlockObjects; }
    int GetDraggableBlocksCount() const { return static_cast<int>(m_triggeredBlockObjects.size()); }

private:
    void Start() override { ResetIndicator(); }
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void CancelTweens();
    void CancelColorTweens();

    Color m_regularColor;
    Color m_chargingColor;
    Ref<SpriteRenderer> m_abilitySprite;
    Ref<SpriteRenderer> m_rangeIndicatorSprite;
    std::vector<Ref<BlockObject>> m_triggeredBlockObjects;
    Tween m_showAbilityIndicator;
    Tween m_scaleTween;
    Tween m_rotateTween;
    Tween m_radiusColorTweenGreen;
    Tween m_radiusColorTweenRed;
};

/// An egg planet: it holds one egg, and 10 s after that egg has drifted off it makes a new one of a random kind.
class BossVareradudezEggSpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void ResetSpawner();
    void StopSpawning();
    void SpawnEgg(int& counter);

    bool Spawning() const { return m_spawning; }
    Ref<GameObject> SpawnedEgg() const { return m_spawnedEgg; }

private:
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    Routine SpawnLater();

    bool m_spawning = false;
    std::string m_spawnBlockId;
    /// In game seconds.
    float m_spawnInterval = 10.0f;
    Ref<GameObject> m_spawnedEgg;
    int m_eggCounter = 0;
    RoutineHandle m_spawnRoutine;
};

} // namespace tarnwick
