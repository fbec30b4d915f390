/*
 * Ties the blocks of the fight to Boss1LevelLogic through its static events, so the blocks hold no
 * pointer to the boss. Tank parts and wheels raise their collisions there, while damage,
 * destruction and speed changes reach them through listeners that live from OnEnable to OnDisable.
 * Each Start fetches the block and adds a collision resolver that acts and then returns false.
 * Fired bubbles steer by the shared map of living bubbles and report themselves gone when
 * disabled.
 */
#include "bosses/classic/Boss1Parts.h"

#include "bosses/classic/Boss1LevelLogic.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Boss1TankPart);
REGISTER_COMPONENT(Boss1Wheel);
REGISTER_COMPONENT(Boss1SensorLimit);
REGISTER_COMPONENT(Boss1BubbleAi);
REGISTER_COMPONENT(Boss1Spawn);

namespace {

/// Below this the bubble stands on its target.
constexpr float SteeringEpsilon = 0.00001f;
/// The tank pushes bubbles away this many times harder than another bubble does.
constexpr float TankEvasionFactor = 4.0f;

// Matches a substring, so numbered copies of a block count too; a null object matches nothing.
bool NameHas(const Ref<GameObject>& object, std::string_view part)
{
    return object && Strings::Contains(object->Name(), part);
}

} // namespace

void Boss1TankPart::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(this, [this](const Collision2D& collision) {
        Relay(collision);
        return false;
    });
}

void Boss1TankPart::OnEnable()
{
    Boss1LevelLogic::OnBossGotDamage().Add(this, &Boss1TankPart::BossGotDamage);
    Boss1LevelLogic::OnTankDestroyed().Add(this, &Boss1TankPart::TankDestroyed);
}

void Boss1TankPart::OnDisable()
{
    Boss1LevelLogic::OnBossGotDamage().Remove(this, &Boss1TankPart::BossGotDamage);
    Boss1LevelLogic::OnTankDestroyed().Remove(this, &Boss1TankPart::TankDestroyed);
}

// The damage is a fraction of full strength: 0.25 on a block of strength 200 hits for 50. The lock
// from Start is lifted for this one hit and must be closed again afterwards, or ordinary
// collisions could wear the part down.
void Boss1TankPart::BossGotDamage(float damage)
{
    m_blockObj->SetTakeDamage(true);
    m_blockObj->OnHit(m_blockObj->MaxStrength() * damage);
    m_blockObj->SetTakeDamage(false);
}

void Boss1TankPart::TankDestroyed()
{
    m_blockObj->SetTakeDamage(true);
    m_blockObj->OnHit(m_blockObj->MaxStrength());
    m_blockObj->SetTakeDamage(false);
}

void Boss1TankPart::Relay(const Collision2D& collision)
{
    // Both the king's bubble and its escape copy carry this text in their names; the body and the
    // cannons fall through to the tank event.
    if (NameHas(GetGameObject(), "BOSS_1_BUBBLE")) {
        Boss1LevelLogic::OnBossBubbleCollision().Raise(collision);
    } else {
        Boss1LevelLogic::OnTankPartCollision().Raise(collision);
    }
}

void Boss1Wheel::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(this, [this](const Collision2D& collision) {
        Relay(collision);
        return false;
    });
}

void Boss1Wheel::OnEnable()
{
    Boss1LevelLogic::OnBossChangedSpeed().Add(this, &Boss1Wheel::ChangeSpeed);
}

void Boss1Wheel::OnDisable()
{
    Boss1LevelLogic::OnBossChangedSpeed().Remove(this, &Boss1Wheel::ChangeSpeed);
}

void Boss1Wheel::ChangeSpeed(float speed)
{
    if (const Ref<HingeJoint2D> hinge = GetComponent<HingeJoint2D>()) {
        hinge->SetMotorSpeed(speed);
    }
}

void Boss1Wheel::Relay(const Collision2D& collision)
{
    Boss1LevelLogic::OnWheelCollision().Raise(collision);
}

void Boss1SensorLimit::OnTriggerEnter2D(Ref<Collider2D> other)
{
    // Only wheels count, and each wheel that enters raises the event by itself.
    if (other && NameHas(other->GetGameObject(), "BOSS_1_WHEEL")) {
        OnSensorTrigger.Raise();
    }
}

Vec2 Boss1BubbleAi::Evasion(Vec2 from, const Ref<GameObject>& object)
{
    if (!object) {
        return Vec2(0.0f);
    }
    const Vec2 away = from - object->GetTransform()->Position2D();
    const float distance = Length(away);
    // Beyond the radius the formula below would turn negative and pull instead of push; at almost
    // zero distance there is no direction to divide out.
    if (distance > BubbleEvasionRadius || distance < SteeringEpsilon) {
        return Vec2(0.0f);
    }
    // At distance 10 this gives 1/10.1 - 1/40.1, about 0.074, which the evasion weight of 500
    // turns into a speed of 37 against the target's pull of 20. The added 0.1 bounds the push at
    // close range.
    return away / distance * (1.0f / (distance + 0.1f) - 1.0f / (BubbleEvasionRadius + 0.1f));
}

void Boss1BubbleAi::Start()
{
    m_rb = GetComponent<Rigidbody2D>();
    m_blockObj = GetComponent<BlockObject>();
    m_blockObj->AddCollisionResolver(this, [this](const Collision2D& collision) { return OnCollision(collision); });
}

bool Boss1BubbleAi::OnCollision(const Collision2D& collision)
{
    if (collision.gameObject && collision.gameObject->GetComponent<Bird>()) {
        m_blockObj->OnHit(m_blockObj->MaxStrength());
    }
    return false;
}

void Boss1BubbleAi::Update()
{
    const Vec3 position = GetTransform()->Position();
    // The draw may return the target just reached, in which case the next update draws again. If
    // no object is found, m_target stays null, only evasion moves the bubble, and the search
    // repeats.
    if (!m_target || Length(m_target->GetTransform()->Position() - position) < BubbleTargetReachedDistance) {
        const auto& targets = Boss1LevelLogic::BubbleTargets;
        m_target
            = GameObject::Find(targets[static_cast<std::size_t>(Random::Range(0, static_cast<int>(targets.size())))]);
    }
    if (!m_rb) {
        return;
    }
    const Vec2 at = Vec2(position);
    Vec2 direction(0.0f);
    if (m_target) {
        const Vec2 toTarget = m_target->GetTransform()->Position2D() - at;
        direction = Length(toTarget) < SteeringEpsilon ? Vec2(0.0f) : Normalized(toTarget);
    }
    Vec2 evasion(0.0f);
    for (const auto& [name, bubble] : Boss1LevelLogic::LivingBubbles()) {
        if (bubble != GetGameObject()) {
            evasion += Evasion(at, bubble);
        }
    }
    // Once the tank can no longer be found, Evasion gets null and adds nothing.
    evasion += TankEvasionFactor * Evasion(at, GameObject::Find(Boss1LevelLogic::TankName));
    // Velocity is overwritten on every update, so speed gained from a collision does not last. A
    // bubble with no neighbours in range moves at 20.
    m_rb->SetLinearVelocity(direction * BubbleTargetWeight + BubbleEvasionWeight * evasion);
}

void Boss1BubbleAi::OnDisable()
{
    // m_blockObj is filled in Start, so a bubble disabled earlier reports without a block id.
    Boss1LevelLogic::BubbleGone(GetGameObject()->Name(), m_blockObj ? m_blockObj->BlockId() : std::string());
}

void Boss1Spawn::Start()
{
    GetComponent<BlockObject>()->AddCollisionResolver(
        this, [this](const Collision2D& collision) { return OnCollision(collision); });
}

bool Boss1Spawn::OnCollision(const Collision2D& collision)
{
    const Ref<BlockObject> block = GetComponent<BlockObject>();
    const Ref<GameObject>& other = collision.gameObject;
    std::vector<Ref<GameObject>>& trail = block->BuffParticles();
    if (NameHas(other, "BLOCK_THEME_1_PLANET_HUGE") || NameHas(other, "BLOCK_STATIC_")
        || NameHas(other, "THEME_1_PLANT")) {
        if (!trail.empty()) {
            // A copy of the Ref, not a reference into the vector, because erase_if moves elements
            // while the lambda still compares against it.
            const Ref<GameObject> first = trail.front();
            std::erase_if(trail, [&](const Ref<GameObject>& effect) { return effect != first; });
        }
        block->OnHit(block->MaxStrength());
    } else if ((NameHas(other, "BLOCK_BOSS_CANNON_") || NameHas(other, "BOSS_1_SPRING")
                   || NameHas(other, "BOSS_1_WHEEL") || NameHas(other, "BOSS_1_TANK_BODY"))
        && NameHas(GetGameObject(), "BLOCK_ASTEROID_BOSS_1")) {
        // Drops just the first effect per collision and leaves the block unhurt; the ground case
        // above instead keeps the first and breaks the block. Vegetables keep their trail here.
        if (!trail.empty()) {
            trail.erase(trail.begin());
        }
    }
    return false;
}

} // namespace tarnwick
