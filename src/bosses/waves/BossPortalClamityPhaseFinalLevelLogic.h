#pragma once

#include "bosses/BossBlocks.h"
#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class BossPortalClamityPhaseFinalWormhole;
class BossPortalClamityUfoMovement;
struct Collision2D;

enum class FinalPhaseBossState { Start = 0, Traveling = 1, Idle = 2, Damaged = 3 };

/// The last phase of the portal boss: the UFO with the two boss pigs aboard hops between five wormholes. It waits at
/// one, spins up the next, vanishes and shows up there. Whatever strikes it, the eagle and the hammer cost it one of
/// ten hit points and send it into hiding for a while; at none it is gone with both pigs, and the run is won.
class BossPortalClamityPhaseFinalLevelLogic final : public Component, public IBossLevel {
public:
    static constexpr int MaxHp = 10;
    /// Game seconds.
    static constexpr float TimeAtWormhole = 0.75f;
    static constexpr float TeleportTime = 1.25f;
    static constexpr float HiddenTime = 2.5f;
    static constexpr float TeleportAnimationInDuration = 0.2f;
    static constexpr float TeleportAnimationOutDuration = 0.25f;
    static constexpr std::string_view BossShipName = "BOSS_PORTAL_CLAMITY_UFO_1";
    static constexpr std::string_view BossPigName = "DZ5_GorlothBossPig_1";
    static constexpr std::string_view SecondPigName = "DZ5_PIG_MIRROR_1";
    static constexpr std::array<std::string_view, 5> Wormholes = {"BLOCK_SENSOR_GRAVITATION_PORTAL_CLAMITY_1",
        "BLOCK_SENSOR_GRAVITATION_PORTAL_CLAMITY_2", "BLOCK_SENSOR_GRAVITATION_PORTAL_CLAMITY_3",
        "BLOCK_SENSOR_GRAVITATION_PORTAL_CLAMITY_4", "BLOCK_SENSOR_GRAVITATION_PORTAL_CLAMITY_5"};

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    int Hp() const { return m_hp; }
    bool Killed() const { return m_killed; }
    FinalPhaseBossState State() const { return m_state; }
    bool IsUfoShown() const;
    Ref<GameObject> PreviousWormhole() const { return m_previousWormhole; }
    const std::vector<Ref<GameObject>>& WormholeObjects() const { return m_wormholes; }
    void BossGotHit(Vec2 point);
    float GetBossDistanceFromPoint(Vec2 point) const;

private:
    void Start() override;
    void OnDestroy() override;
    void SetUp();
    Routine BossPhaseFinalLogic();
    Routine SpinUp(Ref<GameObject> wormhole, bool stopWhenHit);
    void TeleportAnimationIn();
    void TeleportAnimationOut();
    void TeleportToWormhole(const Ref<GameObject>& wormhole);
    Ref<GameObject> GetNewWormhole() const;
    void ShowBoss();
    void HideBoss();
    bool BossOnCollisionEnter(const Collision2D& contact);
    void OnZurirIdidiHit(Vec2 force);
    void DamageBuff(Vec2 point);
    void SetDamageState(float hpPercent);
    void BossDefeat();
    static void DestroyBlock(const Ref<BlockObject>& block);
    static Ref<BlockObject> FindBlock(std::string_view name);
    void ResetWormholeSpins();
    void StopAllTweens();

    int m_hp = MaxHp;
    bool m_killed = false;
    float m_timer = 0.0f;
    FinalPhaseBossState m_state = FinalPhaseBossState::Start;
    /// The spin-up was cut short by a hit.
    bool m_travelInterrupted = false;
    std::vector<Ref<GameObject>> m_wormholes;
    Ref<GameObject> m_previousWormhole;
    Ref<GameObject> m_currentWormhole;
    Ref<GameObject> m_bossUfo;
    Ref<BlockObject> m_bossShip;
    Ref<BlockObject> m_bossPig;
    Ref<BlockObject> m_secondPig;
    std::vector<int> _tweens;
    Bosses::StrikeFilter m_strikes;
    Ref<BossPortalClamityUfoMovement> m_ufoMovement;
};

} // namespace tarnwick
