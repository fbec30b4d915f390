#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;

/// A pig box: below half its strength it bursts, pushes the blocks round it away and throws out a piglette. The box
/// stays a goal of the level until that piglette is destroyed.
class HogInBox final : public Component {
public:
    /// Percent of the maximum strength.
    static constexpr float BoxActivationThreshold = 50.0f;
    static constexpr float PigSpawnOffsetY = 3.75f;
    static constexpr float PigSpawnPushForce = 450.0f;
    static constexpr std::string_view SpawnablePigBlockID = "MediumPiglette";

    bool IsDetonated() const { return m_boxDetonated; }
    Ref<BlockObject> ReleasedPig() const { return m_pigObj; }

    void BlockDamaged(float damage);
    void BlockDestroyed(Ref<BlockObject> block);
    void DetonateBox(GameModelTarnwick* model);
    /// The block's fake destruction only hides the box; once its piglette is gone, a later one destroys it.
    void HideBox();

private:
    void Start() override;
    void PushBlock(BlockObject& block) const;
    void SpawnPig(GameModelTarnwick& model);

    Ref<BlockObject> m_blockObj;
    Ref<BlockObject> m_pigObj;
    bool m_boxDetonated = false;
    float m_explosionRadius = 1.0f;
    float m_explosionForce = 1.0f;
};

/// A firework box: when its strength is gone it bursts and, three frames later, launches a fan of small fireworks.
class FireworkBox final : public Component {
public:
    static constexpr std::string_view SpawnableFireworkID = "BLOCK_SMALL_FIREWORK";
    static constexpr int LaunchDelayFrames = 3;

    void Describe(Fields& fields) override;
    bool IsDetonated() const { return m_boxDetonated; }
    /// The tilt of each firework in degrees, from the first to the last.
    std::vector<float> FireworkAngles() const { return FanAngles(FireworkCount, FireworkAngle); }
    /// `count` tilts spread evenly from `maxAngle` to its negative; a single firework goes straight up.
    static std::vector<float> FanAngles(int count, float maxAngle);
    /// Where each firework starts, in the box's own space.
    Vec2 LaunchPoint(int index) const;

    void BlockDamaged(float damage);
    void DetonateBox(GameModelTarnwick* model);

private:
    void Start() override;
    void SpawnFireworks(GameModelTarnwick& model);

    int FireworkCount = 3;
    float FireworkSpread = 0.5f;
    float FireworkAngle = 15.0f;
    float SpawnOffsetY = 3.5f;
    Ref<BlockObject> m_blockObj;
    bool m_boxDetonated = false;
};

} // namespace tarnwick
