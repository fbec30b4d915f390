#include "abilities/ISpecialty.h"
#include "audio/DestructiblesAudioHandlers.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/rules/Damage.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

namespace {

constexpr float ForceUpdateRate = 1.0f / 30.0f;
/// The collisions a block's list has room for when it is first touched.
constexpr std::size_t FirstCollisionsRoom = 4;
/// A faster body is swept against other moving bodies.
constexpr float ContinuousSpeed = 2.0f;
/// In space a slow body is damped harder, so that it comes to rest.
constexpr float DriftingSpeed = 1.0f;
constexpr float DriftingDamping = 0.4f;
constexpr float FlyingDamping = 0.15f;

CollisionDetectionMode2D DetectionFor(float speed)
{
    return speed > ContinuousSpeed ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete;
}

float DampingFor(float speed)
{
    return speed <= DriftingSpeed ? DriftingDamping : FlyingDamping;
}

/// The first bird and the first block of the object that a body carries, found in one pass over its components.
struct OtherSide {
    Ref<Bird> bird;
    Ref<BlockObject> block;
};

OtherSide OtherSideOf(const Rigidbody2D& body)
{
    Bird* bird = nullptr;
    BlockObject* block = nullptr;
    for (const auto& component : body.GetGameObject()->Components()) {
        bird = bird != nullptr ? bird : CachedCast<Bird>(*component);
        block = block != nullptr ? block : CachedCast<BlockObject>(*component);
        if (bird != nullptr && block != nullptr) {
            break;
        }
    }
    return {bird, block};
}

/// Far more than the rounding between the solver's pose and the transform's.
constexpr float BoundsMargin = 0.01f;

/// Shapes whose bounds lie well inside have their point nearest the centre inside too.
bool LiesWellWithin(const std::optional<Rect>& placed, const Rect& bounds)
{
    return placed && placed->x >= bounds.x + BoundsMargin && placed->y >= bounds.y + BoundsMargin
        && placed->XMax() <= bounds.XMax() - BoundsMargin && placed->YMax() <= bounds.YMax() - BoundsMargin;
}

} // namespace

void BlockObject::OnCollisionEnter2D(const Collision2D& collision)
{
    // A crate that is still a bird leaves its contacts to the bird.
    if (Enabled()) {
        // A block that lands meets a few others at once: room for them is made at the first.
        if (m_cachedCollisions.capacity() == 0) {
            m_cachedCollisions.reserve(FirstCollisionsRoom);
        }
        m_cachedCollisions.push_back(collision);
        Stir();
    }
}

void BlockObject::OnTriggerEnter2D(Ref<Collider2D> other)
{
    Stir();
    TriggerEnterEvent.Raise(other);
    m_teleports.RecordEnter(other);
}

void BlockObject::OnTriggerExit2D(Ref<Collider2D> other)
{
    Stir();
    m_teleports.RecordExit(other);
}

int BlockObject::OnPhysicsStep(bool settling, float step, GameModelTarnwick& model)
{
    // Most blocks that move touch nothing new, count no time and pass no portal: those parts are asked only when they
    // have something to do.
    if (m_body) {
        StepBody(settling, step);
    }
    if (m_defenceTimer > 0.0f || m_toBeRemovedFromDestroyJoint) {
        StepTimers(step);
    }
    if (m_specialty) {
        m_specialty->OnPhysicsStep(step, model);
    }
    if (!m_blockBehaviours.empty()) {
        ForEachBehaviourInReverse([&](BlockBehaviour& behaviour) { behaviour.OnPhysicsStep(step, model); });
    }
    const int points = m_cachedCollisions.empty() ? 0 : ResolveCollisions(settling, model);
    if (!m_teleports.IsIdle()) {
        m_teleports.OnPhysicsStep(*this, step, model);
    }
    if (m_isLevelGoal) {
        SquashIfOutOfBounds();
    }
    // Once its body has come to rest, what moves the block next is someone else's doing.
    if (m_isUnearned && (!m_body || !m_body->IsAwake())) {
        m_isUnearned = false;
    }
    return points;
}

bool BlockObject::IsAtRest() const
{
    const auto isBusy = [](const Ref<BlockBehaviour>& behaviour) { return behaviour && !behaviour->RestsWithBlock(); };
    // Asked of every block in every step: whether its body is awake first, the most common answer, then the block's
    // own state, then its body's. A body that is asleep (or out of the world, with the speed it had kept) is one that
    // `StepBody` leaves as it is, once it detects contacts and drifts as its speed asks.
    const Rigidbody2D* const body = m_body.Get();
    if (body == nullptr || body->IsAwake()) {
        return false;
    }
    if (!m_cachedCollisions.empty() || std::ranges::any_of(m_blockBehaviours, isBusy) || !m_teleports.IsIdle()
        || m_defenceTimer > 0.0f || m_toBeRemovedFromDestroyJoint || m_constantForce.x != 0.0f
        || m_constantForce.y != 0.0f || (m_specialty && !m_specialty->RestsWithBlock())) {
        return false;
    }
    const float speed = Length(body->LinearVelocity());
    return body->CollisionDetectionMode() == DetectionFor(speed)
        && !(m_settings.UseLinearDrag && !m_useCustomLinearDrag && body->LinearDamping() != DampingFor(speed));
}

void BlockObject::StepBody(bool settling, float step)
{
    // Looked up once: nothing here takes the body away.
    Rigidbody2D& body = *m_body;
    if (settling && m_settings.VelocityCancel && body.IsDynamic()) {
        body.SetLinearVelocity({});
    }
    const float speed = Length(body.LinearVelocity());
    if (const auto detection = DetectionFor(speed); body.CollisionDetectionMode() != detection) {
        body.SetCollisionDetectionMode(detection);
    }
    if (m_settings.UseLinearDrag && !m_useCustomLinearDrag) {
        // Setting it hands every setting of the body to the solver again, in every step of every block; the id is
        // read only when the drag would change.
        if (const float damping = DampingFor(speed); body.LinearDamping() != damping && BlockId() != "POWERUP_TNT") {
            body.SetLinearDamping(damping);
        }
    }
    if (m_constantForce != Vec2(0.0f)) {
        ApplyConstantForce(step);
    }
}

void BlockObject::ApplyConstantForce(float step)
{
    // The timer only delays the force: once it has filled, the force acts on every step.
    if (m_forceTimer + step < ForceUpdateRate) {
        m_forceTimer += step;
        return;
    }
    if (m_body->IsKinematic()) {
        m_body->SetBodyType(RigidbodyType2D::Dynamic);
    }
    m_body->AddForce(m_constantForce * m_body->Mass());
}

void BlockObject::StepTimers(float step)
{
    if (m_defenceTimer > 0.0f) {
        m_defenceTimer -= step;
        if (m_defenceTimer <= 0.0f) {
            m_defence = m_realDefence;
        }
    }
    if (m_toBeRemovedFromDestroyJoint) {
        m_destroyJointDestroyTimer -= step;
        if (m_destroyJointDestroyTimer <= 0.0f) {
            OnHit(m_strength);
            m_toBeRemovedFromDestroyJoint = false;
        }
    }
}

void BlockObject::AddCollisionResolver(Owner owner, CollisionResolver resolver)
{
    std::erase_if(m_collisionResolvers, [](const auto& entry) { return !entry.first.IsAlive(); });
    m_collisionResolvers.emplace_back(owner, std::move(resolver));
}

void BlockObject::RemoveCollisionResolvers(Owner owner)
{
    std::erase_if(m_collisionResolvers, [&](const auto& entry) { return entry.first.id == owner.id; });
}

bool BlockObject::AskCollisionResolvers(const Collision2D& collision)
{
    // A copy, since a resolver may add or remove resolvers.
    return std::ranges::any_of(std::vector(m_collisionResolvers),
        [&](const auto& entry) { return entry.first.IsAlive() && entry.second(collision); });
}

int BlockObject::ResolveCollisions(bool settling, GameModelTarnwick& model)
{
    int points = 0;
    for (std::size_t i = 0; m_body && i < m_cachedCollisions.size(); ++i) {
        const Collision2D collision = std::move(m_cachedCollisions[i]);
        if (AskCollisionResolvers(collision) || !collision.rigidbody) {
            continue;
        }
        const Rigidbody2D& otherBody = *collision.rigidbody;
        const OtherSide side = OtherSideOf(otherBody);
        const Ref<Bird> bird = side.bird;
        if (bird && bird->GetBirdType() != BirdType::Tnt) {
            // The bird deals its own damage.
            const float force
                = Damage::CalculateForce(*m_body, otherBody, m_previousVelocity, bird->CachedPrevStepVelocity());
            DestructiblesAudioHandlers::Instance()->RegisterEvent(
                bird->GetPosition(), DestructionType::Impact, "Meat", force);
        } else if (const Ref<BlockObject> other = side.block) {
            CollisionEnterEvent.Raise(collision);
            points += HitBlock(*other, otherBody, settling, model);
        }
    }
    m_cachedCollisions.clear();
    return points;
}

int BlockObject::HitBlock(BlockObject& other, const Rigidbody2D& otherBody, bool settling, GameModelTarnwick& model)
{
    const float multiplier = DamageMultiplierAgainst(other);
    const Damage::Hit hit = Damage::CalculateDamage(
        *m_body, otherBody, m_previousVelocity, other.m_previousVelocity, other.m_defence, multiplier, other, settling);
    if (IsSnot()) {
        Log::Info("{} >> Damage Factor:{}, damage:{}", m_name, multiplier, hit.damage);
    }

    // What the level's own attack has set moving passes that on to what it strikes, and earns nothing.
    const bool earned = !m_isUnearned && !other.m_isUnearned;
    if (!earned) {
        CatchUnearned();
        other.CatchUnearned();
    }
    int points = 0;
    if (hit.damage > 0.0f && !settling) {
        if (earned) {
            const auto damageScore = static_cast<float>(other.PointsForDamage());
            const float score = Score::CalculateScore(other.m_strength, other.m_maxStrength, hit.damage, damageScore);
            points = FloorToInt(score) * model.CurrentScoreMultiplier();
        }
        other.OnHit(hit.damage);
    }
    if (JsonDef()) {
        PlaySound(DestructionType::Impact, hit.force);
    }
    return points;
}

void BlockObject::CatchUnearned()
{
    // Static and kinematic blocks are not set moving by a blow, and the parts of a boss that take no ordinary damage
    // are the attacker's own.
    if (m_takeDamage && m_body && m_body->BodyType() == RigidbodyType2D::Dynamic) {
        m_isUnearned = true;
    }
}

float BlockObject::DamageMultiplierAgainst(const BlockObject& other) const
{
    if (IsSnot() && m_damageFactor) {
        return m_damageFactor->Multipliers.defaultValue;
    }
    const bool swapped = m_settings.UseBuggyDamageMultipliers;
    const Asset<DamageFactor>& table = swapped ? other.m_damageFactor : m_damageFactor;
    const std::string& material = swapped ? m_materialName : other.m_materialName;
    if (!table || material.empty()) {
        return 1.0f;
    }
    const float multiplier = table->Multipliers.GetMaterialDamageMultiplier(material);
    return multiplier == 0.0f ? 1.0f : multiplier;
}

bool BlockObject::LeavesBounds() const
{
    // The answer on the bounds is kept, and the definition is looked for only when it is out.
    if (IsWithinBounds()) {
        return false;
    }
    const Ref<BlockDefinition> definition = JsonDef();
    return definition && !definition->Data().ignoreOutofBounds;
}

void BlockObject::SquashIfOutOfBounds()
{
    if (LeavesBounds()) {
        Log::Info("Level goal {} has exited level boundaries", m_name);
        m_strength = 0.0f;
        Stir();
    }
}

bool BlockObject::IsWithinBounds() const
{
    const Rect& bounds = m_settings.Bounds;
    const Collider2D* const collider = m_collider.Get();
    if (collider == nullptr) {
        return bounds.Contains(Position());
    }
    // The shapes follow from the collider's own pose (which a parent's move changes too), the body's that carries
    // them, and the collider's outline.
    const Rigidbody2D* const body = m_body.Get();
    const BoundsAnswer key{m_collider.Id(), collider->ShapeRevision(), collider->GetTransform()->Version(),
        body != nullptr ? body->GetTransform()->Version() : 0, bounds};
    if (const std::optional<BoundsAnswer>& last = m_boundsAnswer; last && last->collider == key.collider
        && last->shapeRevision == key.shapeRevision && last->colliderVersion == key.colliderVersion
        && last->bodyVersion == key.bodyVersion && last->bounds == key.bounds) {
        return last->isWithin;
    }
    m_boundsAnswer = key;
    // The solver's bounds answer for a goal well inside without its shapes being made.
    m_boundsAnswer->isWithin
        = LiesWellWithin(collider->SolverBounds(), bounds) || bounds.Contains(collider->ClosestPoint(bounds.Center()));
    return m_boundsAnswer->isWithin;
}

void BlockObject::SetPreviousVelocity()
{
    const Rigidbody2D* const body = m_body.Get();
    if (body == nullptr) {
        m_body = GetComponent<Rigidbody2D>();
        Stir();
    } else if (body->IsDynamic() && body->IsAwake()) {
        m_previousVelocity = body->LinearVelocity();
    }
}

} // namespace tarnwick
