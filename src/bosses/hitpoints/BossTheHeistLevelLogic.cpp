/*
 * Runs the fight as a cycle of landing and take-off, marked by m_LastLanding and m_LastBounce.
 * DelayInit finds pig, stick and joint, hooks up the collisions and the hammer, then starts
 * BounceRoutine, which sets the stick's velocity on every physics tick. The stick's trigger event
 * reaches CollidedWithGround, which marks a landing and squashes the springs; after the wind-up
 * BounceRoutine calls TakeOff, which steers by the waypoints and launches. Knocks, hammer blows
 * and the Zephrok event lower m_CurrentHP; at 0 BossDefeat runs and the hopping loop ends.
 */
#include "bosses/hitpoints/BossTheHeistLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/hitpoints/BossTheHeistPogoStick.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/PigAnimator.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(BossTheHeistLevelLogic);

namespace {

/// The random spread of a hop on the spot.
constexpr float HopSpreadMin = 0.8f;
constexpr float HopSpreadMax = 1.2f;

// DestroyCollidedBlock leaves these birds in place when they touch pig or stick.
bool StaysOnContact(const Bird& bird)
{
    const BirdType type = bird.GetBirdType();
    return type == BirdType::Tnt || type == BirdType::ZephrokSardine || type == BirdType::ZurirIdidiSardine;
}

} // namespace

void BossTheHeistLevelLogic::Describe(Fields& fields)
{
    fields.Add("m_JumpHeight", m_JumpHeight);
    fields.Add("m_JumpSpeed", m_JumpSpeed);
    fields.Add("m_JumpHorizontalVelocity", m_JumpHorizontalVelocity);
    fields.Add("m_MaxFallVelocity", m_MaxFallVelocity);
    fields.Add("m_MaxHorizontalVelocity", m_MaxHorizontalVelocity);
    fields.Add("m_WaypointArrivalThreshold", m_WaypointArrivalThreshold);
    fields.Add("m_WaypointStayDuration", m_WaypointStayDuration);
    fields.Add("m_JumpWindupTime", m_JumpWindupTime);
    fields.Add("m_WaypointName1", m_WaypointName1);
    fields.Add("m_WaypointName2", m_WaypointName2);
}

// Without pig or stick DelayInit gives up and no hop starts. A missing waypoint is merely skipped
// there.
std::vector<std::string> BossTheHeistLevelLogic::RequiredBlockNames() const
{
    return {std::string(DrumletName), std::string(PogoStickName), m_WaypointName1, m_WaypointName2};
}

std::vector<IBossLevel::RequiredChild> BossTheHeistLevelLogic::RequiredChildren() const
{
    // The stick itself carries the hops; without it the pig stands still and takes no hit.
    return {{std::string(PogoStickName), "", "BossTheHeistPogoStick"}};
}

void BossTheHeistLevelLogic::Start()
{
    m_BlockSelf = GetComponent<BlockObject>();
    Initialize();
}

void BossTheHeistLevelLogic::OnEnable()
{
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossTheHeistLevelLogic::ZephrokAttacked);
}

void BossTheHeistLevelLogic::OnDisable()
{
    GameEvents::GamePlay::ZephrokHitGround.Remove(this, &BossTheHeistLevelLogic::ZephrokAttacked);
}

// The landing event is hooked up in DelayInit, not in OnEnable, so it is dropped here and survives
// a disable. The stick may be missing if setup stopped early.
void BossTheHeistLevelLogic::OnDestroy()
{
    if (m_PogoStick) {
        m_PogoStick->CollidedWithGround.RemoveAll(this);
    }
}

void BossTheHeistLevelLogic::Initialize()
{
    if (!HitPoints::LevelIsRunning()) {
        return;
    }
    Bosses::BeginFight();
    // Stops a running BounceRoutine before the new setup starts; two of them would both write the
    // stick's velocity.
    StopAllRoutines();
    StartRoutine(DelayInit());
}

Ref<BlockObject> BossTheHeistLevelLogic::TryFindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

Routine BossTheHeistLevelLogic::DelayInit()
{
    m_CurrentHP = MaxHitpoints;
    // Equal landing and bounce times make BounceRoutine treat the stick as grounded until the
    // first take-off. They also hold back the first landing for LandingTriggerCooldown.
    m_LastHit = m_LastLanding = m_LastBounce = Time::Now();
    m_BouncePending = false;
    co_await EndOfFrame();

    m_Drumlet = TryFindBlock(DrumletName);
    if (!m_Drumlet) {
        Log::Error("Could not find boss block '{}'", DrumletName);
        co_return;
    }
    m_PogoStickBlock = TryFindBlock(PogoStickName);
    if (!m_PogoStickBlock) {
        Log::Error("Could not find boss block '{}'", PogoStickName);
        co_return;
    }
    m_PogoStick = m_PogoStickBlock->GetComponent<BossTheHeistPogoStick>();
    if (!m_PogoStick) {
        Log::Error("Could not find BossTheHeistPogoStick component in '{}'", PogoStickName);
        co_return;
    }

    m_Drumlet->SetTakeDamage(false);
    m_Drumlet->SetIsLevelGoal(true);
    m_Drumlet->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnBossHit(contact); });
    if (const Ref<PigAnimator> face = m_Drumlet->GetComponentInChildren<PigAnimator>()) {
        face->SetMovementScareEnabled(false);
    }

    m_PogoStickBlock->SetTakeDamage(false);
    // BounceRoutine applies its own gravity to the velocity, so the engine's pull would come on
    // top of it.
    if (const Ref<Rigidbody2D> body = m_PogoStickBlock->Body()) {
        body->SetGravityScale(0.0f);
    }
    m_PogoStickBlock->AddCollisionResolver(
        this, [this](const Collision2D& contact) { return OnPogoStickHit(contact); });
    m_PogoStick->CollidedWithGround.Add(this, &BossTheHeistLevelLogic::CollidedWithGround);
    // The two are joined and move together; contacts between them would otherwise count as hits
    // and reach DestroyCollidedBlock.
    if (m_PogoStickBlock->BlockCollider() && m_Drumlet->BlockCollider()) {
        Physics2D::IgnoreCollision(m_PogoStickBlock->BlockCollider(), m_Drumlet->BlockCollider(), true);
    }

    m_PigPogoJoint = FindPigPogoJoint();
    if (m_PigPogoJoint) {
        // Read while it is still worked out from the two bodies' places, then hold it there.
        m_RestConnectedAnchor = m_PigPogoJoint->ConnectedAnchor();
        m_PigPogoJoint->SetAutoConfigureConnectedAnchor(false);
        m_PigPogoJoint->SetConnectedAnchor(m_RestConnectedAnchor);
    }

    // Positions are copied once, so a waypoint that moves later is not followed. With neither
    // block found, the stick's own place stands in and he hops about his start. The list is thus
    // never empty, which the index and the modulo in TakeOff rely on.
    m_BounceWaypoints.clear();
    for (const std::string& name : {m_WaypointName1, m_WaypointName2}) {
        if (const Ref<BlockObject> waypoint = TryFindBlock(name)) {
            m_BounceWaypoints.push_back(waypoint->Position());
        }
    }
    if (m_BounceWaypoints.empty()) {
        m_BounceWaypoints.push_back(m_PogoStickBlock->Position());
    }
    m_WaypointIdx = 0;
    m_WaypointArrivalTime = 0.0f;

    HitPoints::DemoteGoals(m_Drumlet);
    HitPoints::SupportHammer(Ref<BossTheHeistLevelLogic>(this), {m_Drumlet},
        &BossTheHeistLevelLogic::GetBossDistanceFromPoint, &BossTheHeistLevelLogic::HammerHit);
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    StartRoutine(BounceRoutine());
}

// The level may name the two blocks of a joint in either order, so both are tried. A joint of
// another kind between them is passed over. Null is allowed: BounceRoutine then leaves the anchor
// alone.
Ref<FixedJoint2D> BossTheHeistLevelLogic::FindPigPogoJoint() const
{
    if (!m_Drumlet || !m_PogoStickBlock) {
        return nullptr;
    }
    for (const BlockObject::JointConnection& connection : m_Drumlet->JointConnections()) {
        const bool pigAndStick = (connection.Block1 == m_Drumlet && connection.Block2 == m_PogoStickBlock)
            || (connection.Block1 == m_PogoStickBlock && connection.Block2 == m_Drumlet);
        if (pigAndStick) {
            if (const Ref<FixedJoint2D> joint = connection.Joint.As<FixedJoint2D>()) {
                return joint;
            }
        }
    }
    return nullptr;
}

// A knock costs a hit point only if it is fast enough and the cooldown has run out, but the hitter
// is removed either way. After a hit at 12.0 s, a block striking at 12.3 s breaks without hurting
// him.
bool BossTheHeistLevelLogic::OnBossHit(const Collision2D& contact)
{
    const float now = Time::Now();
    if (HitPoints::CooledDown(m_LastHit, DamageCooldown) && HitPoints::RelativeSpeed(contact) >= DamageThreshold) {
        InflictDamage();
        m_LastHit = now;
    }
    DestroyCollidedBlock(contact);
    return false;
}

bool BossTheHeistLevelLogic::OnPogoStickHit(const Collision2D& contact)
{
    DestroyCollidedBlock(contact);
    return false;
}

void BossTheHeistLevelLogic::DestroyCollidedBlock(const Collision2D& contact)
{
    const Ref<GameObject> hitter = contact.gameObject;
    if (!hitter) {
        return;
    }
    if (const Ref<Bird> bird = hitter->GetComponent<Bird>()) {
        if (!StaysOnContact(*bird)) {
            bird->OnDelete(false);
        }
        // A bird ends here even when it stays, so RemoveHitter sees only hitters without a Bird
        // component.
        return;
    }
    HitPoints::RemoveHitter(contact);
}

void BossTheHeistLevelLogic::InflictDamage()
{
    // Blows after the defeat must not lower the count below 0 or run BossDefeat again.
    if (m_CurrentHP <= 0) {
        return;
    }
    const Ref<GameObject> stick = m_PogoStickBlock ? m_PogoStickBlock->GetGameObject() : GetGameObject();
    AudioWrapper::Instance()->PostEvent(HitPoints::WhiskrelHit, stick);
    AudioWrapper::Instance()->PostEvent("Destructibles/Wood/Damaged", stick);
    --m_CurrentHP;
    // The factor 0.25 is one over MaxHitpoints and must change with it. The first hit leaves 3
    // points and reports 0.75.
    const float fraction = static_cast<float>(m_CurrentHP) * 0.25f;
    Bosses::ReportHealth(fraction);
    if (m_CurrentHP == 0) {
        BossDefeat();
    } else if (m_Drumlet) {
        // Strength follows the health share but stays at 1 or more, so that a pig with hit points
        // left is not brought to zero strength by rounding or a small maximum.
        m_Drumlet->SetStrength(std::max(fraction * m_Drumlet->MaxStrength(), 1.0f));
    }
}

void BossTheHeistLevelLogic::BossDefeat()
{
    Bosses::Break(m_Drumlet);
    if (m_PogoStickBlock) {
        m_PogoStickBlock->SetStrength(0.0f);
    }
}

// Ends the fight in one blow whatever hit points are left. It is ignored when this component's own
// block is missing or inactive, or the boss is already beaten. The count goes to 0 first, which
// also stops BounceRoutine.
void BossTheHeistLevelLogic::ZephrokAttacked()
{
    if (!m_BlockSelf || !m_BlockSelf->IsActiveAndEnabled() || m_CurrentHP <= 0) {
        return;
    }
    m_CurrentHP = 0;
    BossDefeat();
    Bosses::ReportHealth(0.0f);
}

// The nearer of pig and stick counts, so a hammer blow beside either one is measured to that one.
float BossTheHeistLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return std::min(HitPoints::DistanceTo(m_Drumlet, point), HitPoints::DistanceTo(m_PogoStickBlock, point));
}

// Hammer blows skip the speed test and the cooldown, and leave m_LastHit as it was.
void BossTheHeistLevelLogic::HammerHit(Vec2 /*point*/)
{
    InflictDamage();
}

// The event repeats while the foot touches a block, so one landing must be picked out of many
// calls. A pending bounce or a landing under 0.6 s ago blocks it, and upward speed means the foot
// is still leaving the ground. The squash lasts as long as the wind-up, so the springs are pressed
// when TakeOff is due.
void BossTheHeistLevelLogic::CollidedWithGround()
{
    if (m_CurrentHP < 1 || !m_PogoStickBlock || !m_PogoStickBlock->Body()) {
        return;
    }
    const float now = Time::Now();
    if (!m_BouncePending && now - m_LastLanding >= LandingTriggerCooldown
        && m_PogoStickBlock->Body()->LinearVelocity().y <= 0.0f) {
        m_LastLanding = now;
        m_PogoStick->FullyContractSprings(m_JumpWindupTime);
        m_BouncePending = true;
    }
}

// Launches the stick and chooses its sideways speed. An arrival time of 0 means the current
// waypoint has not been reached yet.
void BossTheHeistLevelLogic::TakeOff(Rigidbody2D& body, float& takeoffVelocity)
{
    const float now = Time::Now();
    m_LastBounce = now;
    m_BouncePending = false;
    m_PogoStick->ReleaseSprings();
    const auto distanceTo
        = [this](std::size_t index) { return m_BounceWaypoints[index].x - m_PogoStickBlock->Position().x; };
    float d = distanceTo(static_cast<std::size_t>(m_WaypointIdx));
    // The stay counts from the first arrival, even if a random hop has since carried him out of
    // range. He moves on only at a take-off within range, so a stay can outlast the 5 s. A single
    // waypoint wraps round to itself.
    if (std::abs(d) <= m_WaypointArrivalThreshold && m_WaypointArrivalTime != 0.0f
        && now - m_WaypointArrivalTime >= m_WaypointStayDuration) {
        m_WaypointIdx = (m_WaypointIdx + 1) % static_cast<int>(m_BounceWaypoints.size());
        m_WaypointArrivalTime = 0.0f;
        d = distanceTo(static_cast<std::size_t>(m_WaypointIdx));
    }
    float horizontal = 0.0f;
    if (std::abs(d) <= m_WaypointArrivalThreshold) {
        if (m_WaypointArrivalTime == 0.0f) {
            m_WaypointArrivalTime = now;
        }
        const float side = Random::Value() < 0.5f ? -1.0f : 1.0f;
        horizontal = side * m_JumpHorizontalVelocity * Random::Range(HopSpreadMin, HopSpreadMax);
    } else {
        // Heads for the waypoint at no more than the hop speed: with the defaults, 6 units to the
        // left gives -2 units a second.
        horizontal = std::copysign(std::min(std::abs(d), m_JumpHorizontalVelocity), d);
    }
    body.SetLinearVelocity(Vec2(horizontal, m_JumpSpeed));
    takeoffVelocity = m_JumpSpeed;
}

Routine BossTheHeistLevelLogic::BounceRoutine()
{
    if (!m_PogoStickBlock || !m_PogoStickBlock->Body()) {
        co_return;
    }
    const Ref<Rigidbody2D> body = m_PogoStickBlock->Body();
    float takeoffVelocity = body->LinearVelocity().y;
    m_PogoStick->ContractSpringsToRestHeight(false);
    // The defaults give 15 * 15 / 30 = 7.5, so a hop slows to a stop after 2 s, 15 units up, and
    // is back at its starting height after 4 s.
    const float gravity = m_JumpSpeed * m_JumpSpeed / m_JumpHeight;
    while (m_CurrentHP >= 1 && body) {
        const float now = Time::Now();
        // Waits out the wind-up after a landing newer than the last bounce.
        if (m_BouncePending && now - m_LastLanding >= m_JumpWindupTime && m_LastLanding >= m_LastBounce) {
            TakeOff(*body, takeoffVelocity);
        }
        Vec2 velocity = body->LinearVelocity();
        const bool airborne = m_LastLanding < m_LastBounce;
        // In the air the speed comes from the time since take-off, not from the body, so a bump
        // cannot bend the vertical arc: after 1 s it is 15 - 7.5 = 7.5. On the ground gravity adds
        // to the body's own speed. Once the fall reaches the limit, no more is added.
        if (velocity.y > -m_MaxFallVelocity) {
            velocity.y = airborne ? takeoffVelocity - gravity * (Time::Now() - m_LastBounce)
                                  : velocity.y - gravity * Time::FixedDeltaTime;
        }
        // Halfway through the loss of upward speed the springs ease back to rest, ready for the
        // landing. The sink is exactly 0 once the release has finished, and the test keeps a
        // squash already under way from restarting.
        if (airborne && m_PogoStick->CurrentSink() == 0.0f && velocity.y <= takeoffVelocity / 2.0f) {
            m_PogoStick->ContractSpringsToRestHeight(true);
        }
        velocity.x = std::clamp(velocity.x, -m_MaxHorizontalVelocity, m_MaxHorizontalVelocity);
        body->SetLinearVelocity(velocity);
        if (m_PigPogoJoint) {
            // Lowers the pig's anchor along with the stick's body. Starting from the saved rest
            // anchor keeps the shifts from adding up over the ticks.
            m_PigPogoJoint->SetConnectedAnchor(m_RestConnectedAnchor - Vec2(0.0f, m_PogoStick->CurrentSink()));
        }
        co_await FixedTick();
    }
}

} // namespace tarnwick
