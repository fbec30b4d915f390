#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>

namespace tarnwick {

class BlockObject;
class Boss5Propeller;
struct Collision2D;

/// The king's submarine circling inside a water planet: it rises towards the surface and sinks back, and five hits of
/// asteroids, anchors, the first big bird or the hammer break it. Then its egg floats free and the king is destroyed.
class Boss5LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr float ForwardForce = 8000.0f;
    static constexpr float ForwardForceWhenSinking = 7000.0f;
    static constexpr float GoUpDistance = 32.75f;
    static constexpr float GoDownDistance = 35.5f;
    static constexpr float DensityWhenGoingUp = 3.0f;
    static constexpr float DensityWhenGoingDown = 3.5f;
    static constexpr int MaxHp = 5;
    static constexpr float Stabilization = 30.0f;
    static constexpr float SubmarineMass = 700.0f;
    static constexpr std::string_view Submarine = "BOSS_WATER_SUBMARINE_BODY_1";
    static constexpr std::string_view WaterCenterBlockName = "BLOCK_SENSOR_GRAVITATION_WATER_1";
    static constexpr std::string_view ReguloBlockName = "Regulolette_1";
    static constexpr std::string_view EggBlockName = "BLOCK_WATER_EGG_SUBMARINE_2";
    static constexpr std::string_view FloatingEggBlockId = "BLOCK_WATER_EGG_FLOATING";
    static constexpr std::string_view SpaceGrumbaldBird = "SpaceGrumbaldBird";
    static constexpr std::array<std::string_view, 8> CollisionBlocks
        = {"BLOCK_ASTEROID_ROCK_1", "BLOCK_ASTEROID_ROCK_2", "BLOCK_ASTEROID_ROCK_3", "BLOCK_ASTEROID_ICE_1",
            "BLOCK_ASTEROID_ICE_2", "BLOCK_ASTEROID_ICE_3", "BLOCK_ANCHOR_1", "SpaceGrumbaldBird"};
    /// Under the submarine's "View/SpriteHolder": the layer shown when the hit points fall to its index.
    static constexpr std::array<std::string_view, 5> HitStates
        = {"DESTROYED", "DAMAGE_HP1", "DAMAGE_HP2", "DAMAGE_HP3", "DAMAGE_HP4"};

    std::vector<std::string> RequiredBlockNames() const override;

    float GetBossDistanceFromPoint(Vec2 point) const;
    void Boss5GotHit(Vec2 hitPosition, bool showDamageBuff);
    bool Boss5isGoingUp();
    void Boss5AddForces();
    int Hp() const { return m_hp; }
    bool IsGoingUp() const { return m_isGoingUp; }
    bool Killed() const { return m_killed; }

private:
    void Start() override;
    void OnDisable() override;
    void Initialize();
    void SetUp();
    Routine Boss5Logic();
    bool Boss5onCollisionEnter(const Collision2D& collision);
    void Boss5Kill();
    void SpawnFloatingEgg();
    void SetBlockDensity(const Ref<BlockObject>& block, float density) const;
    void PauseMenuActivated();

    bool m_isGoingUp = true;
    int m_hp = MaxHp;
    bool m_killed = false;
    std::vector<Ref<GameObject>> m_hitStates;
    bool m_gotHitByBigBird = false;
    Ref<BlockObject> m_submarine;
    Ref<BlockObject> m_waterCenter;
    Ref<BlockObject> m_regulo;
    Ref<BlockObject> m_egg;
    Ref<GameObject> m_eye;
    Ref<Boss5Propeller> m_propeller;
};

/// Turns the submarine's propeller about its own x axis while the submarine rises.
class Boss5Propeller final : public Component {
public:
    static constexpr float RotationSpeed = 1080.0f;

    bool Rotating() const { return m_rotating; }
    void SetRotating(bool rotating) { m_rotating = rotating; }

private:
    void Update() override;

    bool m_rotating = false;
};

} // namespace tarnwick
