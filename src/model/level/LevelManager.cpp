#include "model/level/LevelManager.h"

#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/scenery/LevelWater.h"

namespace tarnwick {

namespace {

/// A block that is slower than this after settling is put to sleep.
constexpr float RestingSpeed = 0.1f;
constexpr float RestingSpin = 2.0f;

bool IsAwake(const Ref<BlockObject>& block)
{
    return block && block->Body() && block->Body()->IsAwake();
}

/// Whether a block found at rest by a pass that began at `since` is still as that pass found it: neither it nor its
/// body has changed since, and its body still sleeps.
bool StaysAtRest(const Ref<BlockObject>& block, std::uint64_t sleepRevision, std::uint64_t stirRevision)
{
    const BlockObject* const own = block.Get();
    if (own == nullptr || own->StirStamp() > stirRevision || own->Strength() <= 0.0f || own->IsDestroyed()) {
        return false;
    }
    const Rigidbody2D* const body = own->Body().Get();
    return body != nullptr && body->ChangeStamp() <= sleepRevision && !body->IsAwake();
}

} // namespace

void LevelManager::AddBlock(Ref<BlockObject> block)
{
    if (block->Name().empty()) {
        block->SetName(block->ObjectName());
    }
    m_levelBlocks.push_back(block);
    ++m_blocksRevision;
    ++m_blockAdditions;
}

void LevelManager::RemoveBlock(Ref<BlockObject> block)
{
    const auto position = std::ranges::find(m_levelBlocks, block);
    if (position == m_levelBlocks.end()) {
        Log::Warning("Tried to remove block {}, but it was not found in _blocks!", block ? block->Name() : "");
        return;
    }
    m_levelBlocks.erase(position);
    ++m_blocksRevision;
    std::erase(m_pigs, block);
    std::erase(m_restlessBlocks, block);
}

Ref<BlockObject> LevelManager::FindBlock(std::string_view blockName) const
{
    const auto found = std::ranges::find_if(
        m_levelBlocks, [&](const Ref<BlockObject>& block) { return block && block->ObjectName() == blockName; });
    return found == m_levelBlocks.end() ? nullptr : *found;
}

std::pair<Ref<BlockObject>, Ref<BlockObject>> LevelManager::FindBlocksToConnect(
    std::string_view end1, std::string_view end2) const
{
    Ref<BlockObject> first;
    Ref<BlockObject> second;
    for (const Ref<BlockObject>& block : m_levelBlocks) {
        if (!block || block->Name().empty()) {
            Log::Warning("_levelBlocks contains a BlockObject with null name!");
            continue;
        }
        if (block->Name() == end1) {
            first = block;
        }
        if (block->Name() == end2) {
            second = block;
        }
        if (first && second) {
            return {first, second};
        }
    }
    Log::Warning("A joint between \"{}\" and \"{}\" is missing the block \"{}\"", end1, end2, first ? end2 : end1);
    return {first, second};
}

bool LevelManager::HasPortal() const
{
    return std::ranges::any_of(m_levelBlocks,
        [](const Ref<BlockObject>& block) { return block && Strings::Contains(block->ObjectName(), "Portal"); });
}

LevelManager::BlockStatus LevelManager::UpdateBlockStatus(bool settling, float step, GameModelTarnwick& model)
{
    if (m_water) {
        m_water->OnPhysicsStep(step, model);
    }
    BlockStatus status;
    if (!settling && StepRestingBlocks(status)) {
        return status;
    }
    const RestingPass pass = StartPass();
    // While nothing that the last pass found at rest has changed since it began, those blocks, but for the watched
    // ones, are passed over until something does.
    bool passesOver = !settling && m_restOfLastPass == pass && m_blockRests.size() == m_levelBlocks.size();
    // Otherwise each of them is passed over while neither it nor its body has changed since the last pass began and
    // its body still sleeps, until a block comes or goes.
    const std::optional<RestingPass> lastPass = std::exchange(m_lastPassStart, pass);
    bool passesResting = !settling && lastPass && lastPass->blocksRevision == pass.blocksRevision
        && m_blockRests.size() == m_levelBlocks.size();
    m_restOfLastPass.reset();
    m_restingPass.reset();
    m_watchedBlocks.clear();
    m_restlessBlocks.clear();
    m_blockRests.resize(m_levelBlocks.size());
    const std::uint64_t additions = m_blockAdditions;
    m_allRigidbodiesAsleep = true;
    m_wasEveryBlockAtRest = true;
    Ref<BlockObject> previous;
    for (std::size_t i = m_levelBlocks.size(); i-- > 0;) {
        if (i >= m_levelBlocks.size()) {
            continue;
        }
        // Most blocks are passed over here, before any of their handles is looked at.
        if ((passesOver || passesResting) && m_blockRests[i]
            && (passesOver || StaysAtRest(m_levelBlocks[i], lastPass->sleepRevision, lastPass->stirRevision))) {
            continue;
        }
        // A step that takes earlier blocks out of the level moves its own block down the list.
        if (previous && m_levelBlocks[i] == previous) {
            continue;
        }
        if (const Ref<BlockObject> block = m_levelBlocks[i]) {
            const bool rests = StepBlock(*block, settling, step, model, status);
            block->SetFoundAtRest(rests);
            const bool isWatched = block->IsLevelGoal() || block->GetSpecialty();
            if (isWatched) {
                m_watchedBlocks.push_back(i);
            }
            if (i < m_blockRests.size()) {
                m_blockRests[i] = rests && !isWatched;
            }
            previous = block;
            passesOver = passesOver && StartPass() == pass;
            passesResting = passesResting && m_blocksRevision == pass.blocksRevision;
        } else {
            Log::Warning(
                "Null BlockObject in _levelBlocks. Did you destroy something directly with Destroy? You should "
                "ask model to destroy objects...");
            m_levelBlocks.erase(m_levelBlocks.begin() + static_cast<std::ptrdiff_t>(i));
            m_wasEveryBlockAtRest = false;
        }
    }
    // Blocks at rest change nothing, so while nothing else does either, the next step finds them as they are.
    const RestingPass after = StartPass();
    m_restlessRevision = pass.sleepRevision;
    m_restlessAdditions = additions;
    if (after == pass) {
        m_restOfLastPass = after;
    }
    if (!settling && m_wasEveryBlockAtRest && after.sleepRevision == pass.sleepRevision
        && after.stirRevision == pass.stirRevision && after.blocksRevision == pass.blocksRevision) {
        m_restingPass = pass;
    }
    return status;
}

LevelManager::RestingPass LevelManager::StartPass() const
{
    return {Physics2D::SleepRevision(), BlockObject::StirRevision(), m_blocksRevision};
}

bool LevelManager::StepRestingBlocks(BlockStatus& status) const
{
    if (!m_restingPass || m_restingPass->sleepRevision != Physics2D::SleepRevision()
        || m_restingPass->stirRevision != BlockObject::StirRevision()
        || m_restingPass->blocksRevision != m_blocksRevision) {
        return false;
    }
    // A goal may have left the level's bounds, which moving it does not tell, and an ability may have work.
    for (const std::size_t i : m_watchedBlocks) {
        const Ref<BlockObject>& block = m_levelBlocks[i];
        if (!block || !block->IsAtRest() || block->Strength() <= 0.0f || block->IsDestroyed()
            || (block->IsLevelGoal() && block->LeavesBounds())) {
            return false;
        }
        status.goalsLeft |= block->IsLevelGoal();
    }
    return true;
}

bool LevelManager::StepBlock(
    BlockObject& block, bool settling, float step, GameModelTarnwick& model, BlockStatus& status)
{
    // Most blocks lie at rest most of the time, and the step of one changes nothing but a goal's bounds: one that
    // keeps its strength stays asleep.
    const bool isAtRest = !settling && block.IsAtRest();
    const int collisionScore = isAtRest ? block.StepAtRest() : block.OnPhysicsStep(settling, step, model);
    if (isAtRest && block.Strength() > 0.0f && !block.IsDestroyed()) {
        status.goalsLeft |= block.IsLevelGoal();
        return true;
    }
    m_wasEveryBlockAtRest = false;
    m_restlessBlocks.push_back(&block);
    if (collisionScore > 0) {
        m_blockCollisionScores.push_back(collisionScore);
    }
    status.score += collisionScore;

    if (!block.IsDestroyed()) {
        if (block.Strength() > 0.0f) {
            status.goalsLeft |= block.IsLevelGoal();
        } else if (block.FakeDestroy()) {
            block.OnFakeDestroy();
            return false;
        } else {
            status.score += DestroyBlock(block, model);
        }
    }
    if (!settling && m_allRigidbodiesAsleep && IsAwake(&block)) {
        m_allRigidbodiesAsleep = false;
    }
    return false;
}

int LevelManager::DestroyBlock(BlockObject& block, GameModelTarnwick& model)
{
    const int points = block.GetPointsForDestruction(static_cast<float>(model.CurrentScoreMultiplier()));
    block.DestroyJoints();
    std::erase(m_pigs, Ref(&block));
    if (points > 0) {
        m_blockDestroyedScores.push_back(points);
    }
    block.OnDelete(model);
    if (!block.JsonDef() || !block.JsonDef()->Data().isPersistent) {
        RemoveBlock(&block);
        block.SetIsAlive(false);
    }
    return points;
}

void LevelManager::CacheBlockVelocities()
{
    // A sleeping body keeps the velocity it had. The blocks that the last pass found at rest still sleep, unless a body
    // has changed since that pass began, or a block has come.
    if (m_wasEveryBlockAtRest) {
        return;
    }
    const bool othersSleep
        = m_restlessRevision == Physics2D::SleepRevision() && m_restlessAdditions == m_blockAdditions;
    for (const Ref<BlockObject>& block : othersSleep ? m_restlessBlocks : m_levelBlocks) {
        if (block) {
            block->SetPreviousVelocity();
        }
    }
}

bool LevelManager::AllAsleep() const
{
    return std::ranges::none_of(m_levelBlocks, IsAwake);
}

void LevelManager::SetBlocksToSleepAfterSettle()
{
    for (const Ref<BlockObject>& block : m_levelBlocks) {
        if (IsAwake(block) && Length(block->Body()->LinearVelocity()) < RestingSpeed
            && std::abs(block->Body()->AngularVelocity()) < RestingSpin) {
            block->Body()->Sleep();
        }
    }
}

std::vector<int> LevelManager::GetCollectedBlockCount() const
{
    std::vector<int> scores = m_blockDestroyedScores;
    scores.push_back(0);
    scores.insert(scores.end(), m_blockCollisionScores.begin(), m_blockCollisionScores.end());
    return scores;
}

} // namespace tarnwick
