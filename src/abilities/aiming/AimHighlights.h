#pragma once

#include "platform/core/Ref.h"

#include <utility>
#include <vector>

namespace tarnwick {

class BlockObject;
class Collider2D;
class GameObject;

/// The sparkles that an aimed ability puts on the blocks that its aim will hit, one per block collider.
class AimHighlights {
public:
    /// Blocks that the aim no longer reaches lose theirs at once; new ones get one.
    void Update(const std::vector<Ref<BlockObject>>& targets, Ref<GameObject> highlightTemplate);
    /// Each highlight goes once its last sparkle has.
    void Stop();

private:
    static Ref<GameObject> Assign(BlockObject& block, Ref<GameObject> highlightTemplate);

    /// In the order in which they were made.
    std::vector<std::pair<Ref<Collider2D>, Ref<GameObject>>> m_highlights;
};

/// What the aimed abilities share of their aim.
namespace AimSupport {

/// Zero for a vector too short to have a direction.
Vec2 DirectionOf(Vec2 v);
bool SameDirection(Vec2 a, Vec2 b);
/// The pointer's place in the world, through the main camera; without one, `fallback`.
Vec2 CursorWorldPosition(Vec2 screenPoint, Vec2 fallback);
/// The screen pixel of a point of the world, through the main camera.
Vec2 ScreenPointOf(Vec2 world);
/// The pointer's target snaps to the pointer when it is near, else follows a share of the way.
Vec2 FollowPointer(Vec2 target, Vec2 cursor, float snapThreshold, float sensitivity);
/// The aim line's exponential follow, at `rate` a real second.
Vec2 FollowAimLine(Vec2 line, Vec2 target, float rate, float realDelta);

} // namespace AimSupport

} // namespace tarnwick
