#pragma once

#include "model/level/ILevelManager.h"
#include "model/level/LevelData.h"
#include "model/level/LevelRect.h"
#include "model/level/SlingshotTransform.h"
#include "model/spawn/DraftPool.h"
#include "platform/scene/GameObject.h"

#include <set>

namespace tarnwick {

class CameraManager;
class GameModelTarnwick;
class LevelWater;
class SpawnContext;

/// Builds the world of one level from its data, then keeps and steps its blocks. The level model makes one a run.
class LevelManager final : public Object, public ILevelManager {
public:
    /// What one pass over the blocks found.
    struct BlockStatus {
        int score = 0;
        bool goalsLeft = false;
    };

    LevelManager(std::shared_ptr<GameOptions> options, const LevelRect& levelRect);
    /// The camera manager must have been initialised with the same options.
    LevelManager(std::shared_ptr<GameOptions> options, const CameraManager& cameraManager);

    /// Builds the world, apart from birds, slingshot and joints. A failure is logged, and building goes on.
    bool Initialize();
    bool InitializeElements() override;
    /// Turns background blocks into plain pictures as far as their joints allow. Call it once the joints exist.
    void OptimizeStaticBackgroundBlocks();
    void Clear() override;

    GameOptions& GetOptions() const override { return *m_options; }
    LevelData& GetLevelData() const override { return *m_levelData; }
    const LevelRect& GetLevelRect() const override { return m_levelRect; }
    Rect GetBorderRect() const override { return m_levelRect.Border; }
    Rect GetCameraRect() const override { return m_levelRect.Camera; }
    Ref<Transform> GetBlockContainer() const override { return m_blockContainer->GetTransform(); }
    BorderType GetBorderType() const;
    const SlingshotTransform& Slingshot() const { return m_slingshot; }
    const std::vector<DynamicBirdPositionData>& DynamicPositions() const { return m_dynamicSpawns; }
    const std::vector<LevelDataJoint>& Joints() const { return m_levelJoints; }

    void SetGroundLevel(float groundLevel) override;
    void SetGroundColor(Color color);
    void SetWaterLevel(float waterLevel) override;
    void RemoveWater() override;

    /// In the order in which they were added, the ground first.
    const std::vector<Ref<BlockObject>>& Blocks() const { return m_levelBlocks; }
    /// The goals that the level was built with and that still live.
    const std::vector<Ref<BlockObject>>& Pigs() const { return m_pigs; }
    void AddBlock(Ref<BlockObject> block) override;
    void RemoveBlock(Ref<BlockObject> block) override;
    /// By the name of its scene object.
    Ref<BlockObject> FindBlock(std::string_view blockName) const;
    /// The two ends of a joint; a missing one is empty.
    /// A block of the level that was not built, since it was found already: a collected golden egg, a rescued bird.
    bool IsLeftOut(std::string_view blockName) const { return m_leftOutBlocks.contains(blockName); }
    std::pair<Ref<BlockObject>, Ref<BlockObject>> FindBlocksToConnect(
        std::string_view end1, std::string_view end2) const;
    bool HasPortal() const;

    /// Steps the water and every block, and destroys the blocks whose strength is gone.
    BlockStatus UpdateBlockStatus(bool settling, float step, GameModelTarnwick& model);
    void CacheBlockVelocities();
    bool AreRigidBodiesAsleep() const override { return m_allRigidbodiesAsleep; }
    /// Asks the bodies now, settling or not.
    bool AllAsleep() const;
    void SetBlocksToSleepAfterSettle();
    /// The scores for destruction, a 0, then the scores for collisions.
    std::vector<int> GetCollectedBlockCount() const;

    /// Only a level with spawn slots has one.
    std::optional<int> Seed() const { return m_seed; }
    /// The kinds of slot that placed a template.
    const std::vector<std::string>& UsedSpawnConfigIds() const { return m_usedSpawnConfigIds; }
    /// Whether the player drafts the level's birds.
    bool UseBirdPool() const { return m_birdPool.IsInUse(); }
    const OrderedMap<std::string, int>& BirdPool() const { return m_birdPool.Counts(); }
    int RemainingBirdPicks() const { return m_birdPool.RemainingPicks(); }
    bool DraftBird(const std::string& birdName) { return m_birdPool.Draft(birdName); }

private:
    // In model/spawn/SpawnSlots.cpp.
    struct PendingSlot;
    /// Fills the level's slots, then settles its star limits and its bird pool.
    bool FillSpawnSlots();
    /// The regional birds of the level's world that the player may be given.
    std::vector<std::string> GetUnlockedVudid() const;
    bool FillSlot(const PendingSlot& pending, SpawnContext& context, std::vector<PendingSlot>& worklist);
    bool CreateTemplate(const SpawnSlot& slot, const LevelSpawnSlot::Spawnable& spawn);
    bool MergeFragment(
        const PendingSlot& parent, const LevelSpawnSlot::Spawnable& spawn, std::vector<PendingSlot>& worklist);
    void MergeFragmentPlacements(const LevelData& fragment, const SpawnSlot& slot);
    void SettleScoreLimits();
    void CalculateScoreLimits();

    void ApplyPhysicsSettings() const;
    bool InitializeGround();
    void PlaceGround(Transform& ground, float groundLevel) const;
    void CreateWater();
    void InitializeSlingshot();
    bool CreateThemeSprites();
    /// With a slot, the blocks are named after it and placed relative to it. `created` may be null too.
    bool CreateBlocks(const OrderedMap<std::string, WorldBlock>& worldBlocks, std::vector<Ref<BlockObject>>* created,
        const SpawnSlot* slot);
    Ref<BlockObject> CreateBlock(WorldBlock worldBlock, const SpawnSlot* slot);
    void AddWalls() const;

    /// What a pass over the blocks that found every one at rest was made after.
    struct RestingPass {
        std::uint64_t sleepRevision = 0;
        std::uint64_t stirRevision = 0;
        std::uint64_t blocksRevision = 0;

        bool operator==(const RestingPass&) const = default;
    };

    /// Steps the blocks as the last pass left them, when it found every one at rest and nothing has changed since.
    /// False when one may have anything to do, and every block must be stepped.
    bool StepRestingBlocks(BlockStatus& status) const;
    RestingPass StartPass() const;
    /// True when the block was at rest, and is still.
    bool StepBlock(BlockObject& block, bool settling, float step, GameModelTarnwick& model, BlockStatus& status);
    /// Returns the points.
    int DestroyBlock(BlockObject& block, GameModelTarnwick& model);

    std::shared_ptr<GameOptions> m_options;
    std::shared_ptr<LevelData> m_levelData;
    LevelRect m_levelRect;
    Ref<GameObject> m_blockContainer;
    std::vector<LevelDataJoint> m_levelJoints;
    std::vector<Ref<BlockObject>> m_levelBlocks;
    std::set<std::string, std::less<>> m_leftOutBlocks;
    std::vector<Ref<BlockObject>> m_pigs;
    std::vector<DynamicBirdPositionData> m_dynamicSpawns;
    Ref<BlockObject> m_ground;
    Ref<GameObject> m_waterRoot;
    Ref<LevelWater> m_water;
    SlingshotTransform m_slingshot;
    std::optional<int> m_seed;
    std::vector<std::string> m_usedSpawnConfigIds;
    DraftPool m_birdPool;
    std::vector<int> m_blockCollisionScores;
    std::vector<int> m_blockDestroyedScores;
    bool m_allRigidbodiesAsleep = false;
    /// Every block stepped in the latest step was at rest, and so still sleeps.
    bool m_wasEveryBlockAtRest = false;
    /// The blocks that the latest pass found not at rest, and the physics revision and the blocks added before it:
    /// while neither has moved on, the others still sleep, and no block has come that the pass did not see. (Taking a
    /// body out of the world wakes those that touched it.)
    std::vector<Ref<BlockObject>> m_restlessBlocks;
    std::uint64_t m_restlessRevision = 0;
    std::uint64_t m_restlessAdditions = ~std::uint64_t{0};
    std::uint64_t m_blockAdditions = 0;
    /// Moves on whenever a block comes into the list or leaves it.
    std::uint64_t m_blocksRevision = 0;
    std::optional<RestingPass> m_restingPass;
    /// The blocks of the latest pass that are looked at even while all rest, in the order of stepping: the goals and
    /// those with an ability.
    std::vector<std::size_t> m_watchedBlocks;
    /// Which blocks, by place in the list, the latest pass found at rest and does not watch, and what it began after
    /// when nothing of theirs changed in it.
    std::vector<std::uint8_t> m_blockRests;
    std::optional<RestingPass> m_restOfLastPass;
    /// What the latest pass over the blocks began after.
    std::optional<RestingPass> m_lastPassStart;
};

} // namespace tarnwick
