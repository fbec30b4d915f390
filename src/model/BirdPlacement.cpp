/*
 * Works out where birds wait: in the place of an original bird, at one of the level's dynamic
 * spawns, or behind the queue. Initialize must run before a spawn is used, as it sets the level,
 * the offset mode and the list of free spawns; SetOriginalBirds records the line-up that
 * PlaceBehind and SparePosition measure from. A spawn is reserved by its index and becomes free
 * again when ReleaseDynamicSpawn gets that index back.
 */
#include "model/BirdPlacement.h"

#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <numeric>

namespace tarnwick {
namespace {

/// Between two waiting birds, where the level says nothing about it.
constexpr float SpareDistance = 4.0f;

float SpawnOffsetOf(const Bird& bird)
{
    return bird.JsonDef()->Data().birdData.spawnOffset;
}

} // namespace

OriginalBird OriginalBird::Of(const Bird& bird)
{
    return {bird.GetBirdType(), bird.GetOriginalPosition(), bird.GetOriginalRotation(), bird.GetOriginalRadius(),
        SpawnOffsetOf(bird)};
}

void BirdPlacement::Initialize(const LevelManager& level)
{
    // Kept as a pointer, so the level must outlive this object's use of it.
    m_level = &level;
    m_useBetterSpawnOffsets = level.GetOptions().UseBetterSpawnOffsets();
    m_freeDynamicIndices.resize(level.DynamicPositions().size());
    std::iota(m_freeDynamicIndices.begin(), m_freeDynamicIndices.end(), 0);
}

void BirdPlacement::SetOriginalBirds(const std::vector<Ref<Bird>>& birds)
{
    m_originalBirds.clear();
    for (const Ref<Bird>& bird : birds) {
        m_originalBirds.push_back(OriginalBird::Of(*bird));
    }
}

void BirdPlacement::PlaceLike(Bird& bird, const OriginalBird& anchor, float extra) const
{
    // Lifts the centre by the difference in size, so that both birds rest on the same ground: a
    // height of 0.8 on an anchor of radius 0.5 gives 0.3.
    float lift = bird.GetBirdHeight() - anchor.radius + extra;
    if (m_useBetterSpawnOffsets) {
        lift += SpawnOffsetOf(bird) - anchor.spawnOffset;
    }
    PlaceAt(bird, anchor.position, anchor.rotation, lift);
}

void BirdPlacement::PlaceAt(Bird& bird, Vec2 point, float angle, float lift) const
{
    // Angles are in radians. Zero lifts straight up in both modes; a quarter turn lifts towards -x
    // with the better offsets and towards +x without.
    const float direction = m_useBetterSpawnOffsets ? -angle : angle;
    bird.SetOriginalRotation(angle);
    bird.SetOriginalPosition(point + Vec2(std::sin(direction), std::cos(direction)) * lift);
}

bool BirdPlacement::TryPlaceAtDynamicSpawn(Bird& bird)
{
    const std::optional<int> index = TryReserveDynamicSpawn();
    if (!index) {
        return false;
    }
    const DynamicBirdPositionData& spawn = m_level->DynamicPositions().at(*index);
    const float lift = m_useBetterSpawnOffsets ? bird.GetBirdHeight() - StandardRadius + SpawnOffsetOf(bird) : 0.0f;
    // The level's data has y and the angle with the opposite sign.
    PlaceAt(bird, {spawn.x, -spawn.y}, -spawn.angle, lift);
    if (spawn.z_order != 0) {
        bird.GetComponentInChildren<SpriteRenderer>()->SetSortingOrder(spawn.z_order);
    }
    bird.SetStartNumber(*index);
    bird.SetDynamicSpawnIndex(index);
    return true;
}

void BirdPlacement::PlaceBehind(Bird& bird, const std::vector<Ref<Bird>>& queue, Ref<SlingshotBase> slingshot) const
{
    // A single original bird gives no gap to continue, and an empty queue no end to join.
    if (m_originalBirds.size() < 2 || queue.empty() || !queue.back()) {
        bird.SetOriginalPosition(SparePosition(slingshot));
        bird.MoveToOriginalPosition();
        return;
    }
    Vec2 positionSum = m_originalBirds.front().position;
    Vec2 directionSum;
    float lengthSum = 0.0f;
    for (std::size_t i = 1; i < m_originalBirds.size(); ++i) {
        const Vec2 gap = m_originalBirds[i].position - m_originalBirds[i - 1].position;
        positionSum += m_originalBirds[i].position;
        directionSum += Normalized(gap);
        lengthSum += Length(gap);
    }
    const float meanGap = lengthSum / static_cast<float>(m_originalBirds.size() - 1);
    // Original birds at x = 0, -2 and -6 have a mean gap of 3 and point left, so behind a bird at
    // -6 the new one waits at -9.
    const Vec2 position = queue.back()->GetOriginalPosition() + Normalized(directionSum) * meanGap;
    const Vec2 center = positionSum / static_cast<float>(queue.size() + 1);
    bird.SetOriginalPosition(position);
    bird.MoveToOriginalPosition();
    bird.SetBirdRotation(std::abs(AngleOf(center - position)));
}

Vec2 BirdPlacement::SparePosition(Ref<SlingshotBase> slingshot) const
{
    if (!m_originalBirds.empty()) {
        const OriginalBird& last = m_originalBirds.back();
        return last.position - Direction(last.rotation * Rad2Deg) * SpareDistance;
    }
    if (!slingshot) {
        return {};
    }
    const Vec2 right = Direction(slingshot->GetOrientation() * Rad2Deg);
    const Vec2 foot = slingshot->GetTransform()->Position2D() - Perpendicular(right) * (PouchHeight - StandardRadius);
    // Behind means left of the slingshot, or right of it when mirrored.
    return foot + right * (slingshot->GetMirrored() ? SpareDistance : -SpareDistance);
}

// Gives out the place without its index, so the caller gets nothing to release it by.
std::optional<Vec2> BirdPlacement::TryReserveDynamicPosition()
{
    const std::optional<int> index = TryReserveDynamicSpawn();
    if (!index) {
        return std::nullopt;
    }
    const DynamicBirdPositionData& spawn = m_level->DynamicPositions().at(*index);
    return Vec2(spawn.x, -spawn.y);
}

std::optional<int> BirdPlacement::TryReserveDynamicSpawn()
{
    if (m_freeDynamicIndices.empty()) {
        return std::nullopt;
    }
    // The list is sorted, so the lowest free index goes first.
    const int index = m_freeDynamicIndices.front();
    m_freeDynamicIndices.erase(m_freeDynamicIndices.begin());
    return index;
}

void BirdPlacement::ReleaseDynamicSpawn(int index)
{
    // Inserts in order and skips an index that is already free: 3 into {2, 4} gives {2, 3, 4}, and
    // a second 3 changes nothing.
    const auto place = std::ranges::lower_bound(m_freeDynamicIndices, index);
    if (place == m_freeDynamicIndices.end() || *place != index) {
        m_freeDynamicIndices.insert(place, index);
    }
}

} // namespace tarnwick
