/*
 * Sends objects that touch a portal block to the portal's pair. Contacts are only recorded as they
 * happen and are worked off in OnPhysicsStep: waiting objects are timed first, then new entries
 * are resolved, then exits. An entry from the front teleports at once, while one from behind joins
 * the waiting list. An exit merely marks the waiting item, which is dropped without effect when
 * its time runs out.
 */
#include "model/blocks/TeleportQueue.h"

#include "abilities/portals/Portal.h"
#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {

namespace {

/// Seconds that an object which came from behind has to stay inside.
constexpr float BackEntryDelay = 0.5f;

// An enabled bird's velocity goes first, then the block's; with neither the result is zero.
Vec2 VelocityOf(const TeleportQueueItem& item)
{
    if (item.BirdObj && item.BirdObj->Enabled()) {
        return item.BirdObj->CachedPrevStepVelocity();
    }
    return item.BlockObj ? item.BlockObj->CachedPrevStepVelocity() : Vec2();
}

/// A portal without a pair keeps what enters it, and closes.
void Swallow(BlockObject& portal, const TeleportQueueItem& item, GameModelTarnwick& model)
{
    if (item.BirdObj) {
        item.BirdObj->PauseTrail(true);
    } else if (item.BlockObj) {
        item.BlockObj->OnHit(portal.Strength());
    }
    portal.OnDelete(model);
}

void PassThrough(Portal& portal, const TeleportQueueItem& item)
{
    if (item.BirdObj) {
        item.BirdObj->PauseTrail(true);
        portal.OnBirdEntered(item.BirdObj);
    } else if (item.BlockObj) {
        // Joints and ropes go before the move, so that the block is not still tied to things left
        // at the entrance.
        item.BlockObj->RemoveJoints();
        item.BlockObj->DestroyAttachedRopes();
        portal.OnBlockEntered(item.BlockObj);
    }
    // The body was stopped and made weightless in DoTeleporting, so the exit needs the velocity
    // and gravity scale saved in the item.
    portal.Pair()->TeleportObject(*portal.GetTransform(), item.Obj, item.PrevVelocity, item.GravityScale, item.BirdObj);
    // Entering may have changed the bird's state, so its trail resumes only if it is still flying.
    if (item.BirdObj && item.BirdObj->BirdState() == Bird::State::CFlying) {
        item.BirdObj->PauseTrail(false);
    }
}

void DoTeleporting(BlockObject& portal, GameModelTarnwick& model, const TeleportQueueItem& item)
{
    // An object that left while waiting ends here, as its item stays queued until the timer runs
    // out.
    if (!item.IsInPortal || !item.Obj) {
        return;
    }
    if (const Ref<Rigidbody2D> body = item.Obj->GetComponent<Rigidbody2D>()) {
        body->SetLinearVelocity({});
        body->SetGravityScale(0.0f);
    }
    AudioWrapper::Instance()->PostEvent("Run/Portal/Enter", portal.GetGameObject());
    Portal& entrance = *portal.GetComponent<Portal>();
    entrance.GenerateParticles(portal.Position());
    if (entrance.Pair()) {
        PassThrough(entrance, item);
    } else {
        Swallow(portal, item, model);
    }
}

} // namespace

void TeleportQueue::OnPhysicsStep(BlockObject& owner, float step, GameModelTarnwick& model)
{
    // Exits alone are no work: they matter only to items that wait or are about to.
    const bool hasWork = !m_waiting.empty() || !m_cachedTriggers.empty();
    if (hasWork && owner.IsPortal()) {
        // Timing comes before new entries, so an item queued in this step keeps its full delay.
        ProcessTeleportingQueue(owner, step, model);
        // Looping over a copy keeps the iteration valid if moving an object records another
        // contact.
        for (const Ref<Collider2D>& collider : std::vector(m_cachedTriggers)) {
            if (collider) {
                ResolveTrigger(owner, *collider, model);
            }
        }
        // Exits come last so that they also reach an item queued in this very step.
        ResolveExitTriggers();
    }
    m_cachedTriggers.clear();
    m_cachedExitTriggers.clear();
}

TeleportQueueItem* TeleportQueue::GetFromTeleportQueue(Ref<GameObject> object)
{
    const auto found
        = std::ranges::find_if(m_waiting, [&](const TeleportQueueItem& item) { return item.Obj == object; });
    // The pointer leads into the waiting list and holds only until that list changes.
    return found == m_waiting.end() ? nullptr : &*found;
}

void TeleportQueue::ProcessTeleportingQueue(BlockObject& portal, float step, GameModelTarnwick& model)
{
    for (TeleportQueueItem& item : m_waiting) {
        item.Timer -= step;
        if (item.Timer <= 0.0f) {
            DoTeleporting(portal, model, item);
        }
    }
    // The same test as in the loop, so each item that had its turn is removed and none comes up
    // twice.
    std::erase_if(m_waiting, [](const TeleportQueueItem& item) { return item.Timer <= 0.0f; });
}

void TeleportQueue::ResolveTrigger(BlockObject& portal, const Collider2D& collider, GameModelTarnwick& model)
{
    // A portal takes what flies into it, never a field, beam or sensor that merely overlaps it: those belong where
    // their owner is, often jointed to it.
    if (collider.IsTrigger()) {
        return;
    }
    TeleportQueueItem item;
    item.Obj = collider.GetGameObject();
    item.BirdObj = collider.GetComponent<Bird>();
    item.BlockObj = collider.GetComponent<BlockObject>();
    const Ref<Rigidbody2D> body = collider.GetComponent<Rigidbody2D>();
    const Ref<RopeController> rope = collider.GetComponentInParent<RopeController>();
    // A block that is a node of a rope stays with its rope.
    const bool isRopeNode = item.BlockObj && rope && rope->ContainsNode(item.BlockObj);
    if (!body || isRopeNode || (!item.BirdObj && !item.BlockObj)) {
        return;
    }

    // Velocity and gravity scale have to be read before DoTeleporting resets them on the body.
    item.PrevVelocity = VelocityOf(item);
    item.GravityScale = body->GravityScale();
    if (item.BlockObj) {
        Log::Info("[Portal]: {}, otherPrevVelocity: ({}, {})", item.BlockObj->Name(), item.PrevVelocity.x,
            item.PrevVelocity.y);
    }
    // Measured along the portal's own x axis. For an unturned portal (5, 0) goes through at once,
    // as does an object at rest, while (-5, 0) waits half a second, about 25 steps of 0.02.
    if (portal.GetTransform()->InverseTransformDirection(item.PrevVelocity).x >= 0.0f) {
        DoTeleporting(portal, model, item);
    } else if (GetFromTeleportQueue(item.Obj) == nullptr) {
        item.Timer = BackEntryDelay;
        m_waiting.push_back(item);
    }
}

void TeleportQueue::ResolveExitTriggers()
{
    for (const Ref<Collider2D>& collider : m_cachedExitTriggers) {
        if (TeleportQueueItem* item = collider ? GetFromTeleportQueue(collider->GetGameObject()) : nullptr) {
            item->IsInPortal = false;
        }
    }
}

} // namespace tarnwick
