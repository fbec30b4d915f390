#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The grandfather pig: six hard knocks wear him down. Whatever touches him is removed, a bird as a spent one and a
/// loose block broken; a knock of 10 units a second or more from anything but a static block costs a hit point, as do
/// the hammer and the eagle, whose strike takes them all.
class BossPipeoutLevelLogic final : public Component, public IBossLevel {
public:
    static constexpr int MaxHitpoints = 6;
    /// The least relative speed of a hit, in units a second.
    static constexpr float DamageThreshold = 10.0f;
    static constexpr std::string_view DrumletName = "GrandpaPiglette_1";
    static constexpr float DrumletMass = 400.0f;

    std::vector<std::string> RequiredBlockNames() const override;

    void Initialize();
    static Ref<BlockObject> TryFindBlock(std::string_view name);
    bool OnBossHit(const Collision2D& contact);
    void InflictDamage();
    void BossDefeat();
    void ZephrokAttacked();
    /// Units from the point to the boss pig's collider (0 inside); infinite without the pig.
    float GetBossDistanceFromPoint(Vec2 point) const;

    int CurrentHP() const { return m_CurrentHP; }
    Ref<BlockObject> Drumlet() const { return m_Drumlet; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine DelayInit();
    void HammerHit(Vec2 point);

    Ref<BlockObject> m_BlockSelf;
    Ref<BlockObject> m_Drumlet;
    int m_CurrentHP = MaxHitpoints;
};

} // namespace tarnwick
