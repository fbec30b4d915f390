// LevelManager: filling the spawn slots of a generated level, and the star limits that follow from them.

#include "features/carnival/random/RandomLevelController.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameController.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "model/level/LevelSerialization.h"
#include "model/rules/Score.h"
#include "model/spawn/SpawnContext.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

using Spawnable = LevelSpawnSlot::Spawnable;

/// A fragment may hold a slot that can pick that same fragment, and even several such slots.
constexpr int MaxFragmentDepth = 8;
// The depth limit alone does not bound the work: a fragment with four slots that each pick it
// again would reach 4^7 = 16384 slots at depth 7. Worklist positions from this one on stay
// unfilled.
constexpr std::size_t MaxSlots = 1000;

// A basic block counts contribution * (strength * 4 + 240), so one of strength 10 with a
// contribution of 1 adds 280.
constexpr float StrengthScoreMultiplier = 4.0f;
constexpr float BasicBlockScore = 240.0f;
// Both margins go on top of the same base: a base of 3280 gives a gold limit of 43280 and a silver
// limit of 23280.
constexpr int GoldMargin = 40000;
constexpr int SilverMargin = 20000;

// A choice forced through the options comes before the random one. An index out of range is logged
// and then ignored, so the slot is rolled as if nothing had been forced. The result can be null,
// which FillSlot handles.
const Spawnable* TryPickSpawnable(
    const SpawnSlot& slot, const LevelSpawnSlot& config, const GameOptions& options, const SpawnContext& context)
{
    if (const int* forced = options.SpawnChoices.Find(slot.name)) {
        if (*forced >= 0 && *forced < std::ssize(config.Choices)) {
            return &config.Choices[*forced];
        }
        Log::Error("Invalid spawn override for {}: index {} is out of range", slot.name, *forced);
    }
    return context.RollSpawnable(slot.name, config);
}

// A text that can't be loaded and a text that can't be parsed both end as a logged error and an
// empty result. Exceptions other than LevelFormatError pass through to the caller.
std::optional<LevelData> LoadFragment(const std::string& path)
{
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Failed to load level fragment '{}'", path);
        return std::nullopt;
    }
    try {
        return LevelSerialization::LoadLevelFragment(*text);
    } catch (const LevelFormatError& error) {
        Log::Error("Failed to load level fragment '{}': {}", path, error.what());
        return std::nullopt;
    }
}

// Decides which blocks count towards the star limits. A block without a definition does not.
bool IsBasicBlock(const BlockObject& block)
{
    const Ref<BlockDefinition> definition = block.JsonDef();
    if (!definition) {
        return false;
    }
    const std::string& group = definition->Data().group;
    return group == "woodBlocks" || group == "rockBlocks" || group == "lightBlocks";
}

} // namespace

// An entry of the worklist in FillSpawnSlots. The level's own slots have depth 0, and
// MergeFragment gives those of a fragment the depth of their parent plus 1.
struct LevelManager::PendingSlot {
    SpawnSlot slot;
    /// How many fragments it lies in.
    int depth = 0;
};

// Works through a list that grows while it is read, instead of recursing into fragments. A level
// without slots returns at once, with its seed and score limits left as they are.
bool LevelManager::FillSpawnSlots()
{
    if (m_levelData->slots.empty()) {
        return true;
    }
    // The seed is set before anything else, because the context, the bird pool and
    // CalculateScoreLimits all read it.
    m_seed = m_options->LevelSeed;
    SpawnContext context(*m_seed, m_options->PlayerLevel, GameController::Instance()->SpawnLimits());
    std::vector<PendingSlot> worklist;
    for (const auto& [key, slot] : m_levelData->slots) {
        worklist.push_back({slot});
    }

    bool succeeded = true;
    // Fragments append their own slots, which are so filled after all those of the level around them.
    for (std::size_t i = 0; i < worklist.size(); ++i) {
        // This has to be a copy: MergeFragment appends to the worklist, which can move its entries
        // and would leave a reference dangling.
        const PendingSlot pending = worklist[i];
        // Depths 0 to 7 are filled. A slot that is skipped here does not make the result false,
        // and it appends nothing, so the loop comes to an end.
        if (pending.depth >= MaxFragmentDepth || i >= MaxSlots) {
            Log::Error("Spawn slot {} is nested too deeply, and stays empty", pending.slot.name);
        } else {
            // One failure is remembered in the result, but the remaining slots are still filled.
            succeeded &= FillSlot(pending, context, worklist);
        }
    }
    // The limits are computed from the level's blocks and pigs, so this waits until the last slot
    // is done.
    SettleScoreLimits();
    // MergeFragment adds spawners to the pool, so it is finalized only after the last fragment.
    if (m_birdPool.IsInUse()) {
        m_birdPool.Finalize(*m_seed, GetUnlockedVudid());
    }
    return succeeded;
}

std::vector<std::string> LevelManager::GetUnlockedVudid() const
{
    std::vector<std::string> unlocked;
    const Ref<RandomLevelController> controller = RandomLevelController::Find();
    // A generated level of a world without regional birds keeps the birds that its fragments list.
    const std::vector<RegionalBird>* regional = controller ? controller->FindRegionalVudid(m_options->World) : nullptr;
    if (regional == nullptr) {
        return unlocked;
    }
    const bool hasTutorials = TutorialsController::IsInitialized();
    for (const RegionalBird& bird : *regional) {
        BirdType type{};
        // A name that resolves to no bird type is left out without a message.
        if (!Bird::ResolveBirdType(bird.Name, type)) {
            continue;
        }
        // Without a tutorials controller every resolved bird counts as unlocked. The order of the
        // tests also keeps IsTutorialShown from being called in that case.
        if (bird.UnlockedByDefault || !hasTutorials || TutorialsController::IsTutorialShown(type)) {
            unlocked.push_back(bird.Name);
        }
    }
    return unlocked;
}

// Returns false only if a picked fragment or template could not be fully made. A missing or empty
// configuration or a failed pick is logged, leaves the slot empty and still returns true.
bool LevelManager::FillSlot(const PendingSlot& pending, SpawnContext& context, std::vector<PendingSlot>& worklist)
{
    const SpawnSlot& slot = pending.slot;
    const LevelSpawnSlot* config = GameController::Instance()->SpawnConfigs().Find(slot.definition);
    if (config == nullptr) {
        Log::Error("No configuration found for spawn slot {} (with name {})", slot.definition, slot.name);
        return true;
    }
    if (config->Choices.empty()) {
        Log::Warning("Spawnable {} has an empty configuration", slot.definition);
        return true;
    }
    const Spawnable* spawn = TryPickSpawnable(slot, *config, *m_options, context);
    if (spawn == nullptr) {
        Log::Error("Failed to pick spawnable for slot {} (with name {})", slot.definition, slot.name);
        return true;
    }
    // The pick is counted before it is built, so one that then fails to build counts too.
    context.IncrementCount(*spawn);
    switch (spawn->Type) {
    case LevelSpawnSlot::SpawnType::Fragment:
        return MergeFragment(pending, *spawn, worklist);
    case LevelSpawnSlot::SpawnType::Template:
        return CreateTemplate(slot, *spawn);
    default:
        return true;
    }
}

bool LevelManager::CreateTemplate(const SpawnSlot& slot, const Spawnable& spawn)
{
    // Each definition is noted once, however many slots use it, and even if the block can't be
    // created below.
    if (std::ranges::find(m_usedSpawnConfigIds, slot.definition) == m_usedSpawnConfigIds.end()) {
        m_usedSpawnConfigIds.push_back(slot.definition);
    }
    const Ref<BlockObject> block = CreateBlock(slot.ToWorldBlock(spawn.Name), nullptr);
    if (block) {
        // CalculateScoreLimits later multiplies the block's score by this.
        block->SetScoreContribution(spawn.ScoreMultiplier);
    }
    return static_cast<bool>(block);
}

// Brings a fragment into the level as if its content had been placed there directly. Its slots are
// only queued, for FillSpawnSlots to fill later, while its blocks are created at once.
bool LevelManager::MergeFragment(const PendingSlot& parent, const Spawnable& spawn, std::vector<PendingSlot>& worklist)
{
    const std::optional<LevelData> fragment = LoadFragment(spawn.Name);
    if (!fragment) {
        return false;
    }
    const SpawnSlot& slot = parent.slot;
    MergeFragmentPlacements(*fragment, slot);
    // Each inner slot is a copy that is moved into the level's coordinates: one at (3, 2) in a
    // slot at (10, 5) becomes (13, 7). Offsets of deeper fragments therefore add up by themselves.
    for (auto [key, inner] : fragment->slots) {
        inner.name = slot.Prefix(inner.name);
        inner.x += slot.x;
        inner.y += slot.y;
        worklist.push_back({inner, parent.depth + 1});
    }
    // The same fragment can fill several slots, so the joint's own name and the names of both its
    // ends get the slot's prefix.
    for (auto [key, joint] : fragment->joints) {
        for (std::string* name : {&joint.name, &joint.end1, &joint.end2}) {
            *name = slot.Prefix(*name);
        }
        m_levelJoints.push_back(joint);
    }
    if (spawn.ExtraVudid > 0) {
        m_birdPool.AddSpawner(spawn);
    }

    std::vector<Ref<BlockObject>> blocks;
    const bool succeeded = CreateBlocks(fragment->world, &blocks, &slot);
    // This also runs after a failure, so the blocks that were collected still get their
    // contribution.
    for (const Ref<BlockObject>& block : blocks) {
        block->SetScoreContribution(spawn.ScoreMultiplier);
    }
    return succeeded;
}

void LevelManager::MergeFragmentPlacements(const LevelData& fragment, const SpawnSlot& slot)
{
    // The first fragment with an explicit slingshot wins. Setting Explicit makes later fragments,
    // and those nested in them, leave it alone.
    if (!m_slingshot.Explicit && fragment.ExplicitSlingshotPlacement()) {
        m_slingshot.Position = {fragment.SlingshotX() + slot.x, fragment.SlingshotY() - slot.y};
        m_slingshot.Angle = fragment.SlingshotAngle();
        m_slingshot.Mirrored = fragment.SlingshotMirrored();
        m_slingshot.Explicit = true;
    }
    for (DynamicBirdPositionData position : fragment.dynamicBirdSpawnPositions) {
        position.x += slot.x;
        position.y += slot.y;
        m_dynamicSpawns.push_back(position);
    }
}

// Limits are computed only if gold and silver are both 0. If just one is 0, the configuration is
// logged and kept unchanged.
void LevelManager::SettleScoreLimits()
{
    const StarScoreLimits limits = m_levelData->scores.value_or(StarScoreLimits());
    if (limits.Gold == 0 && limits.Silver == 0) {
        CalculateScoreLimits();
    } else if (limits.Gold == 0 || limits.Silver == 0) {
        Log::Error("Level has an invalid score configuration: 3-star limit is {}, 2-star limit is {}", limits.Gold,
            limits.Silver);
    }
}

void LevelManager::CalculateScoreLimits()
{
    double blockSum = 0.0;
    for (const Ref<BlockObject>& block : m_levelBlocks) {
        if (block && IsBasicBlock(*block)) {
            blockSum += block->ScoreContribution() * (block->Strength() * StrengthScoreMultiplier + BasicBlockScore);
        }
    }
    // The sum is rounded down to a multiple of ten: 1234 gives 123 tens, so 1230. A sum that is
    // infinite or not a number counts as 0, since it can't be converted to an int.
    const int tens = std::isfinite(blockSum) ? FloorToInt(static_cast<float>(blockSum) / 10.0f) : 0;
    const int base = tens * 10 + static_cast<int>(m_pigs.size()) * Score::PigSquashed;

    // A level without limits of its own keeps its eagle and hog scores out of reach.
    StarScoreLimits limits;
    limits.eagleScore = m_levelData->ScoreEagle();
    limits.HogScore = m_levelData->ScoreHog();
    limits.Bronze = m_levelData->ScoreBronze();
    limits.Gold = base + GoldMargin;
    limits.Silver = base + SilverMargin;
    m_levelData->scores = limits;
    Log::Info("3-star score limit for {} with seed {} is {}", m_options->LevelName, *m_seed, limits.Gold);
}

} // namespace tarnwick
