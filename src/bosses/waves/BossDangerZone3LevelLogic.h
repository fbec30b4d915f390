#pragma once

#include "bosses/BossLevel.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class IBird;
class Transform;

/// The third stage of the danger-zone boss. Once the lone piglet is gone (in the eagle mode, once the sardine is
/// launched) the large wormhole opens and a big bubble comes out carrying the boss pigs and the machine. A bird that
/// touches it pops it; the pigs and the machine, three-quarters broken, take their images' places as the stage's last
/// goals, and breaking the machine takes the bar to 0.5. The stage ends by the goal rule once all three are gone.
class BossDangerZone3LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view Pig1Name = "SmallPiglette_7";
    static constexpr std::string_view LargeWormhole = "WARPGATE_SPIRAL_10";
    static constexpr std::string_view BigSpaceBubble = "BOSS_BIG_SPACE_BUBBLE_1";
    static constexpr std::string_view GorlothName = "GorlothTheBoss(Clone)";
    static constexpr std::string_view BrumwaldSnouvenName = "PIG_MIRROR(Clone)";
    static constexpr std::string_view WormholeMachineName = "WORMHOLE_MACHINE(Clone)";

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    /// Hits the block with that share (in percent) of its full strength.
    static void SetDamageLevel(const Ref<BlockObject>& block, float percentage);
    void OpenWormhole(float delay);
    void OnZephrokHit();
    void OnBirdLaunched(Ref<IBird> bird);
    void DisplayWormholeToBird(Ref<Bird> bird);
    const std::vector<Ref<BlockObject>>& Pigs() const { return _pigs; }
    Ref<GameObject> Smoke() const { return _smoke; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    void OnPigletPopped(const std::string& eventName);
    void OnBubblePopped(const std::string& eventName);
    static void WormholeMachineDestroy(const std::string& eventName);
    void OnWormholeAppeared();
    void OnSpaceBubbleAppeared();
    void AttachSmoke(const Ref<Transform>& root);
    void ReattachSmoke(const Ref<Transform>& newRoot);
    void SetWormholeEffects();
    void AddTween(const Tween& tween) { _tweens.push_back(tween); }
    void StopAllTweens();
    /// The spawned block of that name takes the image's place and three quarters of its damage.
    Ref<BlockObject> TakeImagePlace(std::string_view name, const Ref<Transform>& image);

    Ref<GameObject> wormholeEffect;
    Ref<GameObject> smokeEffect;
    Ref<BlockObject> _pig1;
    Ref<BlockObject> _largeWormhole;
    Ref<BlockObject> _bigSpaceBubble;
    std::vector<Ref<BlockObject>> _pigs;
    std::vector<Tween> _tweens;
    Ref<GameObject> _smoke;
    Ref<BlockObject> _blockObj;
};

} // namespace tarnwick
