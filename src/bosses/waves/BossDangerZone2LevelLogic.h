#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;

/// The second stage of the danger-zone boss: a wormhole machine among the two boss pigs and five piglets. Once the
/// machine breaks, a wormhole opens there and every pig still to be beaten leaves through one; the stage then ends by
/// the ordinary goal rule. Unused birds at the final scoring go into wormholes too.
class BossDangerZone2LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view WormholeMachineName = "WORMHOLE_MACHINE_1";
    static constexpr std::string_view GorlothName = "GorlothBossPig_1";
    static constexpr std::string_view BrumwaldSnouvenName = "PIG_MIRROR_1";
    static constexpr std::array<std::string_view, 5> PigletNames
        = {"LargePiglette_11", "LargePiglette_12", "LargePiglette_13", "LargePiglette_16", "MediumPiglette_1"};

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    bool Killed() const { return m_killed; }
    void WormholeMachineDestroy(const std::string& eventName);
    void DisplayWormholeToBird(Ref<Bird> bird);

private:
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    void SetWormholeEffects();
    Routine AfterMachineDestroy();

    Ref<GameObject> m_wormholeEffect;
    Ref<BlockObject> m_wormholeMachine;
    Ref<BlockObject> m_gorlothPig;
    Ref<BlockObject> m_brumwaldSnouven;
    std::vector<Ref<BlockObject>> m_pigs;
    bool m_killed = false;
    Ref<BlockObject> m_blockObj;
};

} // namespace tarnwick
