#pragma once

#include "bosses/BossLevel.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class LevelManager;
class Transform;

/// The fourth stage of the danger-zone boss. Two marked blocks give way to the boss pigs, three-quarters broken, who
/// grow into place out of a wormhole; then the large wormhole lets out a bubble with the machine inside. A bird's
/// touch pops it, the bar drops to 0.25, and every enemy of the stage leaves through a wormhole.
class BossDangerZone4LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view EagleToReplaceName1 = "EagleToReplace_1";
    static constexpr std::string_view EagleToReplaceName2 = "EagleToReplace_2";
    static constexpr std::string_view Eagle3Name = "Eagle_3";
    static constexpr std::string_view Eagle4Name = "Eagle_4";
    static constexpr std::string_view Eagle5Name = "Eagle_5";
    static constexpr std::string_view WormholeBubbleName = "BOSS_BIG_SPACE_BUBBLE_2";
    static constexpr std::string_view LargeWormhole = "WARPGATE_SPIRAL_10";
    static constexpr std::string_view GorlothKind = "GorlothTheBoss";
    static constexpr std::string_view BrumwaldSnouvenKind = "PIG_MIRROR";
    /// The boss pig comes out mirrored and larger.
    static constexpr Vec3 GorlothScale{-1.6f, 1.6f, 1.0f};
    static constexpr float LaserRushBoost = 25.0f;

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    /// Where the new block stands so that the bottoms of both circles meet on one vertical line.
    static Vec2 ReplacePosition(const Ref<BlockObject>& replaced, const Ref<BlockObject>& newBlock);
    static void SetDamageLevel(const Ref<BlockObject>& block, float percentage);
    void OnBubblePopped(const std::string& eventName);
    void DisplayWormholeToBird(Ref<Bird> bird);
    bool Killed() const { return m_killed; }
    const std::vector<Ref<BlockObject>>& Enemies() const { return m_enemies; }

private:
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    Routine Phase4StartingSequence();
    /// A new block of that kind at the replaced block's place, unseen and weightless until it has grown.
    Ref<BlockObject> ComeOutOfWormhole(std::string_view kind, const Ref<BlockObject>& replaced);
    void SetWormholeEffects();
    void OnWormholeAppeared();
    void OnSpaceBubbleAppeared();
    void AttachSmoke(const Ref<Transform>& root);
    Routine AfterMachineDestroy();
    void AddTween(const Tween& tween) { _tweens.push_back(tween); }
    void StopAllTweens();

    Ref<GameObject> m_wormholeEffect;
    Ref<GameObject> smokeEffect;
    Ref<BlockObject> m_eagleToReplace1;
    Ref<BlockObject> m_eagleToReplace2;
    Ref<BlockObject> m_eagle3;
    Ref<BlockObject> m_eagle4;
    Ref<BlockObject> m_eagle5;
    Ref<BlockObject> m_wormholeBubble;
    Ref<BlockObject> m_largeWormhole;
    Ref<BlockObject> m_gorlothPig;
    Ref<BlockObject> m_brumwaldSnouven;
    std::vector<Ref<BlockObject>> m_enemies;
    bool m_killed = false;
    Ref<LevelManager> m_levelManager;
    std::vector<Tween> _tweens;
    Ref<GameObject> _smoke;
    Ref<BlockObject> m_blockObj;
};

} // namespace tarnwick
