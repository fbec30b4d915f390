#pragma once

#include "framework/runtime/Singleton.h"
#include "model/blocks/BlockSettings.h"
#include "model/factory/IBlockFactory.h"
#include "platform/content/Resources.h"

namespace tarnwick {

class ILevelManager;
class Rigidbody2D;
struct PhysicsMaterial2D;

/// Turns the entries of a level file, and the ids of objects that appear during play, into live blocks.
class BlockFactory final : public Singleton<BlockFactory>, public IBlockFactory {
public:
    /// A block whose name starts with this is only a picture.
    static constexpr std::string_view StaticBackgroundBlockIdentifier = "StaticBackgroundBlock";

    void Describe(Fields& fields) override;

    /// At the start of every level, before the level manager builds the world.
    void Initialize(Ref<ILevelManager> levelManager);

    Ref<BlockObject> GenerateBlock(const BlockCreationData& creationData) override;
    Ref<BlockObject> GenerateBlock(const WorldBlock& worldBlock) override;
    bool CreateStaticGround(Ref<GameObject> baseObj) override;
    Ref<GameObject> CreateDynamicObject(std::string_view objName) override { return CreateDynamicObject(objName, {}); }
    Ref<GameObject> CreateDynamicObject(std::string_view objName, Vec2 position);
    Ref<GameObject> CreateContentBlock(Ref<GameObject> container, std::string_view blockName) override;
    Ref<BlockObject> CreateTransformationBlock(Ref<BlockObject> block, std::string_view blockName) override;
    Ref<GameObject> CreateTntPowerUp() override;
    Ref<GameObject> CreateLevelWater();

    const Asset<PhysicsMaterial2D>& WallMaterial(bool bouncy) const { return bouncy ? m_bouncyWalls : m_normalWalls; }

    /// True for an entry that the player has already collected or rescued.
    static bool IsExcludedBlock(const WorldBlock& worldBlock, std::string_view levelName);
    /// A golden egg, or what stands with a mooncake, in a level whose egg has already been found.
    static bool IsCollectedGoldenEgg(const WorldBlock& worldBlock, std::string_view levelName);
    /// Does nothing for a pig that has a `PigAnimator`.
    static void SetupCharacterAnimator(Ref<GameObject> object);
    static void ResetCharacterAnimator(Ref<GameObject> object);
    /// Only where the density decides the mass of a dynamic body.
    static void SetDensity(Ref<GameObject> object, float density);
    static void SetDensity(Ref<Rigidbody2D> body, Ref<Collider2D> collider, float density);

    std::size_t WarmedUpParticles() const { return m_warmedUpParticles.size(); }
    /// Warms up again the effects warmed up after the first `count`.
    void ForgetWarmUpsAfter(std::size_t count)
    {
        m_warmedUpParticles.resize(std::min(count, m_warmedUpParticles.size()));
    }

private:
    /// Makes the first instance of each of the block's effects now, so that no hit has to.
    void WarmUpParticles(const BlockObject& block);

    Ref<ILevelManager> m_levelManager;
    BlockSettings m_settings;
    std::vector<Ref<GameObject>> m_warmedUpParticles;
    Asset<PhysicsMaterial2D> m_normalWalls;
    Asset<PhysicsMaterial2D> m_bouncyWalls;
};

} // namespace tarnwick
