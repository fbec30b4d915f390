/*
 * Keeps a limited stock of bubbles adrift: a routine adds one per interval while the count is
 * below the limit, and the frame update takes out those that have risen too high or have vanished.
 * Both share m_totalBubbleSpawned, which falls with each removal and so follows the bubbles alive,
 * not those ever made. A new bubble is held still for a moment, then let go towards a random side,
 * and a separate component reverses its drift at a fixed period.
 */
#include "world/hazards/Bubbles.h"

#include "framework/runtime/RoutineRunner.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(Eggsteroid285BubbleSpawner);
REGISTER_COMPONENT(EggsteroidBubbleDirection);

namespace {

/// Seconds of real time for which a new bubble hangs still.
constexpr float ReleaseDelay = 0.1f;

// Null without a controller; Find is asked first so that Instance is not called when there is
// none.
Ref<GameModelTarnwick> RunningModel()
{
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

} // namespace

void Eggsteroid285BubbleSpawner::Describe(Fields& fields)
{
    fields.Add("m_startDelay", m_startDelay);
    fields.Add("m_maxBubbles", m_maxBubbles);
    fields.Add("m_spawnRate", m_spawnRate);
    fields.Add("OutOfBoundsY", OutOfBoundsY);
    fields.Method("SpawningRoutine", this, &Eggsteroid285BubbleSpawner::StartSpawning);
}

void Eggsteroid285BubbleSpawner::OnEnable()
{
    StartRoutine(SpawningRoutine());
}

void Eggsteroid285BubbleSpawner::StartSpawning()
{
    StartRoutine(SpawningRoutine());
}

Routine Eggsteroid285BubbleSpawner::SpawningRoutine()
{
    co_await Seconds(m_startDelay);
    while (true) {
        // At the limit the loop keeps waiting instead of ending, so a freed slot is filled on a
        // later pass. A failed creation leaves the count alone and is tried again after the same
        // wait.
        if (m_totalBubbleSpawned < m_maxBubbles) {
            const Vec2 at = GetTransform()->Position2D() + Vec2(Random::Range(-5.0f, 5.0f), 0.0f);
            if (CreateBubbleInstance(at)) {
                ++m_totalBubbleSpawned;
            }
        }
        co_await Seconds(m_spawnRate);
    }
}

Ref<BlockObject> Eggsteroid285BubbleSpawner::CreateBubbleInstance(Vec2 position)
{
    const Ref<GameModelTarnwick> model = RunningModel();
    const Ref<GameObject> object = model ? BlockFactory::Instance()->CreateDynamicObject(BubbleId, position) : nullptr;
    if (!object) {
        return {};
    }
    object->SetActive(true);
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    const Ref<BlockObject> bubble = object->GetComponent<BlockObject>();
    if (bubble->Body()) {
        // A kinematic body ignores gravity and forces, which holds the bubble in place until the
        // delayed step below makes it dynamic.
        bubble->Body()->SetBodyType(RigidbodyType2D::Kinematic);
    }
    // The suffix is the count before this bubble is added, so names can recur: with _0, _1 and _2
    // alive, losing one drops the count to 2 and the next bubble is _2 again.
    bubble->SetName(fmt::format("{}_{}", bubble->BlockId(), m_totalBubbleSpawned));
    model->LevelManager().AddBlock(bubble);
    m_activeBubbles.push_back(bubble);
    RoutineRunner::DoAfterRealtimeDelay(this, ReleaseDelay, Guarded(this, [bubble] {
        if (!bubble || !bubble->Body()) {
            return;
        }
        const Ref<Rigidbody2D> body = bubble->Body();
        // A negative scale turns gravity round, so the bubble rises, at 0.175 of the usual pull.
        body->SetGravityScale(-0.175f);
        body->SetBodyType(RigidbodyType2D::Dynamic);
        // One sign serves both spin and drift: -1 gives a torque of -5 and a force of -1 along x.
        const float side = Random::Range(0, 100) < 51 ? -1.0f : 1.0f;
        body->AddTorque(5.0f * side, ForceMode2D::Impulse);
        if (const Ref<ConstantForce2D> force = bubble->GetComponent<ConstantForce2D>()) {
            force->SetForce(Vec2(side, 0.0f));
        }
    }));
    return bubble;
}

void Eggsteroid285BubbleSpawner::Update()
{
    const Ref<GameModelTarnwick> model = RunningModel();
    // Runs from the back, so an erase shifts only entries that were already visited.
    for (std::size_t i = m_activeBubbles.size(); i-- > 0;) {
        // Held by its own reference, because the erase below removes the one in the list before
        // the bubble is last used.
        const Ref<BlockObject> bubble = m_activeBubbles[i];
        if (bubble && bubble->GetGameObject()->ActiveInHierarchy() && bubble->Position().y > OutOfBoundsY) {
            m_activeBubbles.erase(m_activeBubbles.begin() + static_cast<std::ptrdiff_t>(i));
            if (model) {
                model->LevelManager().RemoveBlock(bubble);
            }
            bubble->GetGameObject()->SetActive(false);
            --m_totalBubbleSpawned;
        } else if (!bubble || !bubble->GetGameObject()->ActiveInHierarchy()) {
            // The bubble was destroyed or switched off elsewhere, so only its slot has to be given
            // back.
            m_activeBubbles.erase(m_activeBubbles.begin() + static_cast<std::ptrdiff_t>(i));
            --m_totalBubbleSpawned;
        }
    }
}

void EggsteroidBubbleDirection::Describe(Fields& fields)
{
    fields.Add("m_constantForce", m_constantForce);
    fields.Add("m_changeDirectionTime", m_changeDirectionTime);
}

void EggsteroidBubbleDirection::OnEnable()
{
    m_changeTime = m_changeDirectionTime;
}

void EggsteroidBubbleDirection::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    m_changeTime -= dt;
    if (m_changeTime <= 0.0f) {
        if (m_constantForce) {
            // Negating keeps the strength and works for whichever side the bubble was sent to at
            // its release.
            m_constantForce->SetForce(-m_constantForce->Force());
        }
        m_changeTime = m_changeDirectionTime;
    }
}

} // namespace tarnwick
