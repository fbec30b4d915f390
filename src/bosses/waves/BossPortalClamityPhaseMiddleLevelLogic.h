#pragma once

#include "bosses/BossLevel.h"
#include "bosses/waves/IEgg.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class LevelManager;

/// The middle phase of the portal boss: missile pigs fly in timed waves from three spawners at nine clams, and the
/// player shoots them down from the ordinary slingshot. A pig that reaches a clam carries it off. Once every pig is
/// gone the clams that are left are the stage's result: with one or more the portals to the next phase open, with none
/// the stage is lost.
class BossPortalClamityPhaseMiddleLevelLogic final : public Component, public IBossLevel {
public:
    /// A clam that survived, where it stood when the survivors were counted.
    class MissileClam final : public IEgg {
    public:
        explicit MissileClam(Vec2 position)
            : _position(position)
        {
        }
        Vec2 GetPosition() const override { return _position; }

    private:
        const Vec2 _position;
    };

    struct MissilePig {
        float ImpulseX;
        float ImpulseY;
        float X;
        float Y;
        std::string_view Id;
    };
    struct MissileWave {
        /// Game seconds after the spawner's previous wave, or after its start for the first.
        float DT;
        std::vector<MissilePig> Pigs;
    };

    static constexpr std::string_view PortalClamityMiddleBossLogicBlock = "BOSS_PORTAL_CLAMITY_PHASE_MIDDLE_LOGIC_1";
    static constexpr std::string_view SpawnerLeftBlockId = "SPAWNER_LEFT_1";
    static constexpr std::string_view SpawnerMidBlockId = "SPAWNER_MID_1";
    static constexpr std::string_view SpawnerRightBlockId = "SPAWNER_RIGHT_1";
    static constexpr std::string_view MissilePigBlockId = "BOSS_MISSILE_PIG";
    /// A table impulse times this is the pig's push.
    static constexpr int PigForceMultiplier = 60;
    static constexpr std::array<std::string_view, 9> ClamIDs = {"BOSS_MISSILE_CLAM_1_62", "BOSS_MISSILE_CLAM_1_63",
        "BOSS_MISSILE_CLAM_1_58", "BOSS_MISSILE_CLAM_1_56", "BOSS_MISSILE_CLAM_1_65", "BOSS_MISSILE_CLAM_1_54",
        "BOSS_MISSILE_CLAM_1_68", "BOSS_MISSILE_CLAM_1_60", "BOSS_MISSILE_CLAM_1_53"};

    static const std::vector<MissileWave>& LeftSpawnerData();
    static const std::vector<MissileWave>& MidSpawnerData();
    static const std::vector<MissileWave>& RightSpawnerData();

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    void Initialize();
    void OnReset() { Initialize(); }
    void StartNextWave();
    static Ref<BlockObject> SpawnMissilePig(Vec2 position);
    void OnCounterUpdate();
    void OnCounterInit();
    void SetLevelTargets(bool enable);
    void SetLevelEnded() { SetLevelTargets(false); }
    std::vector<Ref<IEgg>> GetSurvivedTargets();
    /// The survivors of the stage's logic block; none without one.
    static std::optional<std::vector<Ref<IEgg>>> GetSurvivedTargets(const LevelManager& levelManager);
    static Ref<BlockObject> FindBlockById(std::string_view id);

    int TotalPigsNumber() const { return _totalPigsNumber; }
    int DestroyedPigsNumber() const { return _destroyedPigsNumber; }

private:
    void Start() override;
    void OnDestroy() override;
    void SetUp();
    Routine SpawnMissilePigsRoutine(Ref<BlockObject> spawner, const std::vector<MissileWave>* spawnerData);

    Ref<BlockObject> _leftSpawner;
    Ref<BlockObject> _midSpawner;
    Ref<BlockObject> _rightSpawner;
    int _totalPigsNumber = 0;
    int _destroyedPigsNumber = 0;
    /// The survivors handed out, kept for as long as the stage lasts.
    std::vector<std::unique_ptr<MissileClam>> m_survivors;
};

} // namespace tarnwick
