#pragma once

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "abilities/explosives/Explosive.h"

namespace tarnwick {

/// Freezes the pigs round it and turns blocks into their frozen variants.
class FreezeBomb final : public Explosive {
public:
    /// False when the pig cannot freeze.
    static bool FreezePig(BlockObject& pig);
    static void FreezeBlock(BlockObject& block, bool isExplosion);
    /// As an explosion freezes it, pig or not.
    static void Freeze(BlockObject& block);
    /// Whether a block without a frozen variant shatters.
    static bool CheckDestroyCondition(const BlockObject& block, bool isExplosion);
    /// For a block that the bird touches.
    static void TouchFreeze(Ref<BlockObject> block);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    /// Its step is a bird's.
    bool RestsWithBlock() const override { return !HasOwnBird(); }
    void CreateExplosion(GameModelTarnwick& model, bool showEffects, bool playAudio);

private:
    void UnderWaterExplosion(GameModelTarnwick& model);

    /// Neither pushes nor damages.
    bool m_freezeOnly = true;
    Blast m_blast{.radius = 11.0f, .spinObjects = true};
    float m_flockMultiplier = 0.75f;
    /// The block that an explosion in water leaves.
    std::string m_underwaterSpawnBlock;

    CollisionTrigger m_trigger;
};

} // namespace tarnwick
