#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class Collider2D;
class GameModelTarnwick;
class GameObject;

/// One object that waits for a portal.
struct TeleportQueueItem {
    Ref<GameObject> Obj;
    Ref<Bird> BirdObj;
    Ref<BlockObject> BlockObj;
    Vec2 PrevVelocity;
    /// Seconds of model time left.
    float Timer = 0.0f;
    /// Given back at the exit.
    float GravityScale = 1.0f;
    bool IsInPortal = true;
};

/// What enters the trigger of a portal block. An object that comes in from the front goes through at once; one that
/// comes from behind goes through only if it is still inside a moment later.
class TeleportQueue {
public:
    void RecordEnter(Ref<Collider2D> collider) { m_cachedTriggers.push_back(collider); }
    void RecordExit(Ref<Collider2D> collider) { m_cachedExitTriggers.push_back(collider); }

    /// Works off what was recorded since the last step. A block that is no portal only forgets it.
    void OnPhysicsStep(BlockObject& owner, float step, GameModelTarnwick& model);
    /// Nothing recorded and nothing waiting, so that a step would change nothing.
    bool IsIdle() const { return m_cachedTriggers.empty() && m_cachedExitTriggers.empty() && m_waiting.empty(); }
    /// Null when the object is not waiting.
    TeleportQueueItem* GetFromTeleportQueue(Ref<GameObject> object);

private:
    void ProcessTeleportingQueue(BlockObject& portal, float step, GameModelTarnwick& model);
    void ResolveTrigger(BlockObject& portal, const Collider2D& collider, GameModelTarnwick& model);
    void ResolveExitTriggers();

    std::vector<Ref<Collider2D>> m_cachedTriggers;
    std::vector<Ref<Collider2D>> m_cachedExitTriggers;
    std::vector<TeleportQueueItem> m_waiting;
};

} // namespace tarnwick
