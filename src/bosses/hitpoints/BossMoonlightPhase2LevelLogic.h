#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The werepig boss's second stage: a werepig of 20 hit points that loses one on every touch, however slow, of a bird
/// or of any block that is not of an immovable material, and that breaks or removes whatever touched it.
class BossMoonlightPhase2LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view DrumletName = "Werepig_BossPiglette_1";
    static constexpr int MaxHitpoints = 20;

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;

    void Initialize();
    /// The block of the scene object of that name, or empty.
    static Ref<BlockObject> FindBlock(std::string_view name);
    bool OnBossHit(const Collision2D& contact);
    void InflictDamage(Vec2 at, bool showSmokeBuff);
    void BossDefeat();
    void ZephrokAttacked();
    float GetBossDistanceFromPoint(Vec2 point) const;

    int CurrentHP() const { return m_CurrentHP; }
    Ref<BlockObject> BossPig() const { return m_BossPig; }
    int DefeatCount() const { return m_DefeatCount; }

private:
    void Start() override;
    void OnDestroy() override;
    Routine DelayInit();
    void ClearPigletGoals() const;

    Ref<BlockObject> m_BlockSelf;
    Ref<BlockObject> m_BossPig;
    int m_CurrentHP = 0;
    Ref<GameObject> m_WerePigBoss;
    std::vector<std::string> _regularPigs = {"Werepig_MediumPiglette_13", "Werepig_MediumPiglette_8",
        "Werepig_MediumPiglette_1", "Werepig_MediumPiglette_2", "Werepig_MediumPiglette_3", "Werepig_MediumPiglette_4",
        "Werepig_MediumPiglette_5", "Werepig_MediumPiglette_10", "Werepig_MediumPiglette_11", "Werepig_LargePiglette_8",
        "Werepig_MediumPiglette_15"};
    int m_DefeatCount = 0;
};

} // namespace tarnwick
