/*
 * Swallows blocks and birds that touch the lava. A collision halts the object, draws it at the
 * lava's sorting order and records a start, an end and a time; the frame update then moves it
 * along that line and finally destroys the block or deletes the bird. Blocks and birds have
 * separate lists, since they are stopped and finished differently. For a short time after each
 * level start or restart, contacts are ignored altogether.
 */
#include "world/hazards/Lava.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Lava);
REGISTER_COMPONENT(LavaBubbleAudio);

// Listens for later starts and restarts, and calls the handler once itself so that the grace time
// also covers the lava's own start.
void Lava::Start()
{
    GameEvents::MenuEvents::LevelRestartSelected.Add(this, &Lava::LevelRestarted);
    GameEvents::GamePlay::LevelStarted.Add(this, &Lava::LevelRestarted);
    LevelRestarted();
}

void Lava::LevelRestarted()
{
    if (const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
        definition && !definition->Particles().empty()) {
        lavaSplashVFX = definition->Particles().front();
    }
    m_ignoreStartObjects = true;
    // Each restart takes a new number, and a timer ends the grace only if its number is still the
    // latest. After two quick restarts, timer 1 finds the count at 2 and does nothing, so the
    // grace lasts its full time from the second.
    const int grace = ++m_graceCount;
    RoutineRunner::DoAfterRealtimeDelay(this, GraceSeconds, Guarded(this, [this, grace] {
        if (grace == m_graceCount) {
            m_ignoreStartObjects = false;
        }
    }));
}

bool Lava::IsSinking(const BlockObject& block) const
{
    return std::ranges::any_of(
        m_currentSinkingObjects, [&](const LavaSinkingObject& sinking) { return sinking.m_blockObj == &block; });
}

void Lava::OnCollisionEnter2D(const Collision2D& collision)
{
    if (m_ignoreStartObjects) {
        return;
    }
    // The path follows the lava's own downward direction, so a lava turned on its side draws
    // things in sideways.
    const Vec2 down = GetTransform()->TransformDirection(Vec2(0.0f, -SinkDepth));
    const Ref<GameObject> other = collision.gameObject;
    const Ref<BlockObject> block = other ? other->GetComponent<BlockObject>() : nullptr;
    const Ref<Bird> bird = other ? other->GetComponent<Bird>() : nullptr;
    // An object that is both block and bird is handled as a bird.
    if (block && !bird) {
        // A sinking block keeps its collider and may touch the lava again; the first test stops it
        // from being entered twice and comes before TakeDamage is called. A block for which
        // TakeDamage gives false is not drawn in.
        if (!IsSinking(*block) && block->TakeDamage()) {
            const Vec2 start = block->Position();
            m_currentSinkingObjects.push_back({start, start + down, block, {}, Time::Now()});
            if (const Ref<SpriteRenderer> renderer = block->GetSpriteRenderer()) {
                renderer->SetSortingOrder(m_lavaSortingOrder);
            }
            if (const Ref<Rigidbody2D> body = block->Body()) {
                // The position is set by hand from now on, so gravity and leftover speed must not
                // move the body in between.
                body->SetGravityScale(0.0f);
                body->SetLinearVelocity(Vec2());
            }
            // The goal test comes first, so a wooden level goal gets the goal's sound and not the
            // wood's.
            const std::string_view sound = block->IsLevelGoal() ? "Destructibles/Lava/LavaMeltPig"
                : block->MaterialName() == "wood"               ? "Destructibles/Lava/LavaMeltWood"
                                                                : "Destructibles/Lava/LavaMeltGeneric";
            AudioWrapper::Instance()->PostEvent(sound, block->GetGameObject());
            if (!block->JointConnections().empty()) {
                // Frees the neighbours, which would otherwise stay tied to a block that is being
                // moved by hand.
                block->RemoveJoints();
            }
        }
    } else if (bird) {
        const bool sinking
            = std::ranges::any_of(m_sinkingBirds, [&](const LavaSinkingObject& entry) { return entry.m_bird == bird; });
        if (!sinking) {
            if (const Ref<Rigidbody2D> body = bird->GetRigidbody2D()) {
                body->SetGravityScale(0.0f);
                body->SetLinearVelocity(Vec2());
            }
            if (const Ref<Collider2D> collider = bird->GetCollider2D()) {
                // Unlike a block, a sinking bird no longer collides with anything.
                collider->SetEnabled(false);
            }
            if (const Ref<SpriteRenderer> renderer = bird->GetComponentInChildren<SpriteRenderer>()) {
                renderer->SetSortingOrder(m_lavaSortingOrder);
                // Sorting orders compare only within a layer, so the order set above counts among
                // what is drawn in this one.
                renderer->SetSortingLayerName("Default");
            }
            const Vec2 start = bird->GetTransform()->Position2D();
            m_sinkingBirds.push_back({start, start + down, {}, bird, Time::Now()});
            AudioWrapper::Instance()->PostEvent("Destructibles/Lava/LavaMeltGeneric", bird->GetGameObject());
        }
    }
    // Reached by every contact after the grace time, including those of objects already sinking or
    // not drawn in.
    PlayLavaSplashVFX(collision);
}

void Lava::PlayLavaSplashVFX(const Collision2D& collision)
{
    if (lavaSplashVFX && !collision.contacts.empty()) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(lavaSplashVFX, collision.contacts.front().point);
    }
}

// Places the object by the share of the sinking time that has passed and returns true once it has
// arrived. With a sinking time of 2 seconds, half a second gives t = 0.25, a quarter of the way;
// from t = 1 the exact end point is set, however late the frame comes.
bool Lava::Sink(LavaSinkingObject& sinking, Ref<Transform> transform)
{
    const float t = (Time::Now() - sinking.m_timeStartedLerping) / m_lavaSinkingTime;
    if (t >= 1.0f) {
        transform->SetPosition(Vec3(sinking.m_endingPos, 0.0f));
        return true;
    }
    transform->SetPosition(Vec3(Lerp(sinking.m_startingPos, sinking.m_endingPos, std::clamp(t, 0.0f, 1.0f)), 0.0f));
    return false;
}

void Lava::FinishedSinking(LavaSinkingObject& sinking)
{
    sinking.m_hasFinishedSinking = true;
    if (sinking.m_blockObj) {
        // A hit as large as the block's full strength, so that damage taken earlier makes no
        // difference.
        sinking.m_blockObj->OnHit(sinking.m_blockObj->MaxStrength());
    }
}

void Lava::Update()
{
    // Both loops run from the back, so entries can be erased on the way. One whose block or bird
    // has been destroyed meanwhile is simply dropped.
    for (std::size_t i = m_currentSinkingObjects.size(); i-- > 0;) {
        LavaSinkingObject& sinking = m_currentSinkingObjects[i];
        if (!sinking.m_blockObj) {
            m_currentSinkingObjects.erase(m_currentSinkingObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!sinking.m_hasFinishedSinking && Sink(sinking, sinking.m_blockObj->GetTransform())) {
            FinishedSinking(sinking);
            m_currentSinkingObjects.erase(m_currentSinkingObjects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = m_sinkingBirds.size(); i-- > 0;) {
        LavaSinkingObject& sinking = m_sinkingBirds[i];
        const Ref<Bird> bird = sinking.m_bird;
        if (!bird) {
            m_sinkingBirds.erase(m_sinkingBirds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (Sink(sinking, bird->GetTransform())) {
            // The entry goes before the bird is deleted; the local reference above still names the
            // bird for that call.
            m_sinkingBirds.erase(m_sinkingBirds.begin() + static_cast<std::ptrdiff_t>(i));
            bird->OnDelete(false);
        }
    }
}

// The sound is tied to this game object, and OnDisable has to pass the same event and object to
// stop it.
void LavaBubbleAudio::OnEnable()
{
    AudioWrapper::Instance()->PostEvent(BubbleSound, GetGameObject());
}

void LavaBubbleAudio::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(BubbleSound, GetGameObject());
}

} // namespace tarnwick
