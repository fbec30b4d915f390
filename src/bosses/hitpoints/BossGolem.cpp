/*
 * Runs a boss fight in two phases that are told apart by hit points. Level start gathers targets
 * and triggers from waypoint blocks and keeps the colliders off until AppearComplete turns them on
 * and sends out the hands. Collisions, explosions and the other attacks all end in TakeDamage,
 * which then ignores further hits until DamageOver. Entering phase two destroys the hands and
 * starts a jump loop and a shot loop: a Prepare method sets an animation trigger, a Perform method
 * registered by name acts, and a delayed call leads round again. Hits from then on also release
 * groups of structures, which OnPhysicsStep moves.
 */
#include "bosses/hitpoints/BossGolem.h"

#include "abilities/beams/LightBeam.h"
#include "abilities/dash/PinkFlash.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraShaker.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossGolem);

namespace {

constexpr std::string_view HitSound = "SFX/Characters/GolemBoss/Hit";
constexpr std::string_view RoarSound = "SFX/Characters/GolemBoss/Roar";
constexpr std::string_view LandSound = "SFX/Characters/GolemBoss/Land";

void Post(std::string_view sound, const Ref<GameObject>& on)
{
    AudioWrapper::Instance()->PostEvent(sound, on);
}

// Tints the particle systems at or below the effect, inactive ones included. A null effect is
// accepted, so the result of a spawn can be passed straight in.
void Colour(const Ref<GameObject>& effect, Color colour)
{
    if (!effect) {
        return;
    }
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->main.startColor = ParticleColors(colour);
    }
}

// White stands in when there is no crystal or it carries no LightBomb, so the charging and
// shooting effects still get a usable colour.
Color BeamColourOf(const Ref<BlockObject>& crystal)
{
    const Ref<LightBomb> bomb = crystal ? crystal->GetComponent<LightBomb>() : nullptr;
    return bomb ? bomb->BeamColor() : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// A block without a body counts as static. PopulateAttachments relies on this: whatever it lists
// as an attachment has a body that can be moved.
bool IsStatic(const Ref<BlockObject>& block)
{
    return !block->Body() || block->Body()->BodyType() == RigidbodyType2D::Static;
}

} // namespace

void BossGolem::Describe(Fields& fields)
{
    fields.Add("m_Phase1Hitpoints", m_Phase1Hitpoints);
    fields.Add("m_Phase2Hitpoints", m_Phase2Hitpoints);
    fields.Add("m_MinDamageVelocity", m_MinDamageVelocity);
    fields.Add("m_Vulnerables", m_Vulnerables);
    fields.Add("m_AirTime", m_AirTime);
    fields.Add("m_JumpMidpoints", m_JumpMidpoints);
    fields.Add("m_TargetThreshold", m_TargetThreshold);
    fields.Add("m_JumpInterval", m_JumpInterval);
    fields.Add("m_JumpShakeAmount", m_JumpShakeAmount);
    fields.Add("m_JumpShakeTime", m_JumpShakeTime);
    fields.Add("m_JumpAnchor", m_JumpAnchor);
    fields.Add("m_LandingEffect", m_LandingEffect);
    fields.Add("m_LeftHandPivot", m_LeftHandPivot);
    fields.Add("m_RightHandPivot", m_RightHandPivot);
    fields.Add("m_LeftHandBlock", m_LeftHandBlock);
    fields.Add("m_RightHandBlock", m_RightHandBlock);
    fields.Add("m_GlovesOffEffect", m_GlovesOffEffect);
    fields.Add("m_CrystalBlocks", m_CrystalBlocks);
    fields.Add("m_ShotVelocity", m_ShotVelocity);
    fields.Add("m_ShotRotation", m_ShotRotation);
    fields.Add("m_ShootInterval", m_ShootInterval);
    fields.Add("m_ShotAnchor", m_ShotAnchor);
    fields.Add("m_CrystalSortOrder", m_CrystalSortOrder);
    fields.Add("m_ChargingEffect", m_ChargingEffect);
    fields.Add("m_ShootEffect", m_ShootEffect);
    fields.Add("m_MoveSpeed", m_MoveSpeed);
    fields.Add("m_Animator", m_Animator);
    fields.Add("m_DamageAnimation", m_DamageAnimation);
    fields.Add("m_JumpAnimation", m_JumpAnimation);
    fields.Add("m_ShootAnimation", m_ShootAnimation);
    fields.Add("m_Phase2Effects", m_Phase2Effects);
    // The fight waits on these named calls: damage stays off until DamageOver, and the jump and
    // shot loops go no further than their animation trigger until PerformJump and PerformShot run.
    // A changed string here breaks that link.
    fields.Method("AppearComplete", this, &BossGolem::AppearComplete);
    fields.Method("DamageOver", this, &BossGolem::DamageOver);
    fields.Method("PerformJump", this, &BossGolem::PerformJump);
    fields.Method("PerformShot", this, &BossGolem::PerformShot);
    fields.Method("RetriggerPhase2", this, &BossGolem::RetriggerPhase2);
}

// Sets up the fight but leaves the golem unable to collide until AppearComplete. The waypoint
// blocks serve as level data: their positions are copied out before the blocks are switched off.
void BossGolem::OnLevelReady(GameModelTarnwick& model)
{
    m_Shuffler = RandomSource(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    Bosses::BeginFight();
    m_Level = model.GetLevelManager();
    m_Self = GetComponent<BlockObject>();
    m_Self->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnCollision(contact); });
    m_Self->OnEagleDamage.Add(this, &BossGolem::OnSkarraAttack);
    m_Self->OnExplosionForce.Add(this, &BossGolem::OnExplosion);
    m_Hitpoints = MaxHitpoints();

    std::vector<Ref<BlockObject>> waypoints;
    for (const Ref<BlockObject>& block : model.Blocks()) {
        if (block && block->GetComponent<BossGolemWaypoint>()) {
            waypoints.push_back(block);
        }
    }
    using Type = BossGolemWaypoint::Type;
    // A level without a hand waypoint sends that hand to the origin.
    m_LeftHandTarget = GetWaypoint(waypoints, Type::LeftHand).value_or(Vec2(0.0f));
    m_RightHandTarget = GetWaypoint(waypoints, Type::RightHand).value_or(Vec2(0.0f));
    m_JumpTargets.clear();
    for (const Ref<BlockObject>& block : GetWaypoints(waypoints, Type::Movement)) {
        m_JumpTargets.push_back(block->Position());
    }
    m_ShootTargets.clear();
    for (const Ref<BlockObject>& block : GetWaypoints(waypoints, Type::Shoot)) {
        m_ShootTargets.push_back(block->Position());
    }
    // Triggers are waypoint blocks too, and the refs kept here are used later: MoveStructure still
    // reads the angle of the trigger block after it has been switched off below.
    m_Triggerables = GetTriggers(waypoints);
    for (const Ref<BlockObject>& block : waypoints) {
        block->GetGameObject()->SetActive(false);
    }

    // Colliders on inactive children are gathered as well, so that SetCollidersEnabled reaches
    // them later.
    m_Colliders = GetComponentsInChildren<Collider2D>(Inactive::Include);
    SetCollidersEnabled(false);
    for (const Ref<GameObject>& effect : m_Phase2Effects) {
        if (effect) {
            effect->SetActive(false);
        }
    }

    // The callbacks hold a Ref and test it at each call instead of using a bare this. Without a
    // golem the distance is infinite and a hammer hit does nothing.
    const Ref<BossGolem> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {m_Self},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self) {
                self->TakeDamage();
            }
        });
}

// Cancelling the tweens stops a jump in flight as well as the delayed calls that would start the
// next jump or shot, since all of them are owned by this object.
void BossGolem::OnDisable()
{
    if (m_Self) {
        m_Self->OnEagleDamage.RemoveAll(this);
        m_Self->OnExplosionForce.RemoveAll(this);
    }
    Tweens::Cancel(this);
    StopAllRoutines();
}

void BossGolem::SetCollidersEnabled(bool enabled)
{
    for (const Ref<Collider2D>& collider : m_Colliders) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
}

// Ends the appearance. Until this runs the colliders are off and m_CanTakeDamage has not been set
// here, and it does nothing before OnLevelReady has supplied the level.
void BossGolem::AppearComplete()
{
    Log::Info("BossGolem.AppearComplete()");
    if (!m_Level) {
        return;
    }
    SetCollidersEnabled(true);
    m_CanTakeDamage = true;
    TakeGlovesOff();
}

// Swaps the hands on the body for separate hand blocks. The blocks are created where the pivots
// stand, and the pivots are hidden last because their positions are also needed for the effect.
void BossGolem::TakeGlovesOff()
{
    const auto makeHand = [this](const std::string& id, const Ref<GameObject>& pivot, Vec2 target) {
        const Vec2 at = pivot ? pivot->GetTransform()->Position2D() : m_Self->Position();
        const Ref<BlockObject> hand = CreateBlock(id, at);
        if (!hand) {
            return Ref<GameObject>();
        }
        // The hands ignore damage for the whole of phase one; DestroyBlock turns it back on when
        // phase two removes them.
        hand->SetTakeDamage(false);
        if (const Ref<BossGolemHand> mover = hand->GetComponent<BossGolemHand>()) {
            mover->SetWaypoint(target);
        }
        return hand->GetGameObject();
    };
    m_LeftHand = makeHand(m_LeftHandBlock, m_LeftHandPivot, m_LeftHandTarget);
    m_RightHand = makeHand(m_RightHandBlock, m_RightHandPivot, m_RightHandTarget);
    Post(LandSound, GetGameObject());
    Post(RoarSound, GetGameObject());
    for (const Ref<GameObject>& pivot : {m_LeftHandPivot, m_RightHandPivot}) {
        if (!pivot) {
            continue;
        }
        if (m_GlovesOffEffect && EffectFactory::Find()) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                m_GlovesOffEffect, pivot->GetTransform()->Position2D());
        }
        pivot->SetActive(false);
    }
}

Ref<BlockObject> BossGolem::LeftHand() const
{
    return m_LeftHand ? m_LeftHand->GetComponent<BlockObject>() : nullptr;
}

Ref<BlockObject> BossGolem::RightHand() const
{
    return m_RightHand ? m_RightHand->GetComponent<BlockObject>() : nullptr;
}

// Returns true on every path, so a contact is not filtered out even when it does no damage.
// Contacts on colliders outside m_Vulnerables are passed over without a log entry.
bool BossGolem::OnCollision(const Collision2D& contact)
{
    if (std::ranges::find(m_Vulnerables, contact.ownCollider) == m_Vulnerables.end()) {
        return true;
    }
    // This is the full speed of the other body, not the part directed at the golem. A contact
    // without a rigidbody counts as speed 0 and so needs either a threshold of 0 or less, or a
    // special source.
    const float speed = contact.rigidbody ? Length(contact.rigidbody->LinearVelocity()) : 0.0f;
    Log::Info("BossGolem.OnCollision({} @ v={})", contact.gameObject ? contact.gameObject->Name() : "", speed);
    if (!m_CanTakeDamage) {
        Log::Info("Boss golem is currently invulnerable to damage");
    } else if (speed >= m_MinDamageVelocity || SpecialDamageSource(contact)) {
        TakeDamage();
    }
    return true;
}

// An active PinkFlash dash hurts the golem at any speed.
bool BossGolem::SpecialDamageSource(const Collision2D& contact)
{
    const Ref<PinkFlash> dash = contact.gameObject ? contact.gameObject->GetComponent<PinkFlash>() : nullptr;
    return dash && dash->IsActive();
}

// The force is ignored: an explosion of any size costs one hit point, and none while the golem is
// invulnerable.
void BossGolem::OnExplosion(Vec2)
{
    Log::Info("BossGolem.OnExplosion()");
    TakeDamage();
}

void BossGolem::OnSkarraAttack(float)
{
    Log::Info("BossGolem.OnSkarraAttack()");
    TakeDamage();
}

void BossGolem::OnOrliseKick()
{
    Log::Info("BossGolem.OnOrliseKick()");
    TakeDamage();
}

// Measures to the closest point of the vulnerable colliders alone. Disabled or inactive ones are
// skipped, and with none left the result is infinity, which places the boss out of reach of any
// finite radius.
float BossGolem::GetBossDistanceFromPoint(Vec2 point) const
{
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Collider2D>& collider : m_Vulnerables) {
        if (collider && collider->Enabled() && collider->GetGameObject()->ActiveInHierarchy()) {
            nearest = std::min(nearest, Length(point - collider->ClosestPoint(point)));
        }
    }
    return nearest;
}

// The single place where hit points are lost, one for each accepted hit. Hits that arrive before
// DamageOver are dropped, so several contacts from one blow count once.
void BossGolem::TakeDamage()
{
    if (!m_CanTakeDamage || m_Hitpoints <= 0) {
        return;
    }
    // The phase is read before and after the loss so that the hit which crosses the border can be
    // told from later ones. That hit runs ActivatePhase2, which releases the first group of
    // structures itself; later hits release one more group each.
    const bool wasInPhase2 = InPhase2();
    --m_Hitpoints;
    Trigger(m_DamageAnimation);
    m_CanTakeDamage = false;
    // The casts keep the fraction: 5 of 8 points left reports 0.625, where whole-number division
    // would give 0.
    Bosses::ReportHealth(static_cast<float>(m_Hitpoints) / static_cast<float>(MaxHitpoints()));
    Post(HitSound, GetGameObject());
    if (m_Hitpoints <= 0) {
        KillGolem();
    } else if (!wasInPhase2 && InPhase2()) {
        ActivatePhase2();
    } else if (wasInPhase2) {
        TriggerNextStructures();
    }
}

void BossGolem::DamageOver()
{
    Log::Info("BossGolem.DamageOver()");
    // A golem with no hit points left stays invulnerable, so a late call cannot open it to damage
    // again.
    m_CanTakeDamage = m_Hitpoints > 0;
}

void BossGolem::KillGolem()
{
    Log::Info("BossGolem.KillGolem()");
    DestroyBlock(GetGameObject());
    Post("SFX/Characters/GolemBoss/Defeat", GetGameObject());
}

// Destroys a block through its own damage path, with a hit worth its full strength. Damage has to
// be enabled first, since the hands were created with it off. A null object, such as a hand that
// could not be created, is ignored.
void BossGolem::DestroyBlock(const Ref<GameObject>& object)
{
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (block) {
        block->SetTakeDamage(true);
        block->OnHit(block->MaxStrength());
    }
}

// Starts the two loops, and must run once per fight: a second call would leave two shot loops
// running side by side, because each PerformShot schedules its own successor.
void BossGolem::ActivatePhase2()
{
    Log::Info("BossGolem.ActivatePhase2()");
    Post(RoarSound, GetGameObject());
    DestroyBlock(m_LeftHand);
    DestroyBlock(m_RightHand);
    PrepareJump();
    for (const Ref<GameObject>& effect : m_Phase2Effects) {
        if (effect) {
            effect->SetActive(true);
        }
    }
    ScheduleShot();
    TriggerNextStructures();
}

void BossGolem::Trigger(const std::string& animation)
{
    if (m_Animator) {
        m_Animator->SetTrigger(animation);
    }
}

Vec2 BossGolem::AnchorPosition() const
{
    return m_JumpAnchor ? m_JumpAnchor->GetTransform()->Position2D() : GetTransform()->Position2D();
}

// Gives each point a random key and takes the one with the lowest. Keys 0.7, 0.2 and 0.5 pick the
// second point. An empty list gives no value, which callers must check.
std::optional<Vec2> BossGolem::PickAtRandom(std::vector<Vec2> points)
{
    if (points.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<float, std::size_t>> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        keys.emplace_back(m_Shuffler.Range(0.0f, 1.0f), i);
    }
    std::ranges::stable_sort(keys, {}, &std::pair<float, std::size_t>::first);
    return points[keys.front().second];
}

// Sets the animation trigger and nothing more; the golem leaves the ground in PerformJump.
void BossGolem::PrepareJump()
{
    Trigger(m_JumpAnimation);
}

// Makes one hop. An empty queue means a new journey, so a target is picked and the stops on the
// way are queued; otherwise the next queued stop is used. A call in mid-air is ignored, as it
// would start a second tween on the same position.
void BossGolem::PerformJump()
{
    Log::Info("BossGolem.StartJump()");
    if (!m_Level || m_Jumping) {
        return;
    }
    const Vec2 from = AnchorPosition();
    if (m_JumpQueue.empty()) {
        std::vector<Vec2> candidates;
        for (const Vec2& point : m_JumpTargets) {
            // Points within the threshold are left out, so that the golem does not pick the spot
            // it already stands on.
            if (Length(point - from) > m_TargetThreshold) {
                candidates.push_back(point);
            }
        }
        const std::optional<Vec2> target = PickAtRandom(candidates);
        if (!target) {
            Log::Error("Could not find a valid jump target!");
            return;
        }
        // Splits the way into equal hops. With 2 midpoints there are 3 steps: going from x = 0 to
        // x = 9 queues 3, 6 and then the target 9. A negative count is treated as 0, which gives
        // one direct jump.
        const int steps = std::max(m_JumpMidpoints, 0) + 1;
        for (int i = 1; i < steps; ++i) {
            m_JumpQueue.push_back(from + (*target - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        m_JumpQueue.push_back(*target);
    }
    PerformNextJump(from);
}

// Needs at least one queued point, as it takes the front without a check.
void BossGolem::PerformNextJump(Vec2 from)
{
    const Vec2 to = m_JumpQueue.front();
    m_JumpQueue.erase(m_JumpQueue.begin());
    // The lower bound keeps the divisions below from dividing by zero.
    const float airTime = std::max(m_AirTime, 0.01f);
    const float g = Physics2D::Gravity().y;
    // Solves for the start velocity that reaches the target exactly at airTime under the g * t * t
    // term in AnimateJump. With g = -10, airTime 1 and equal heights, the upward speed is 10; the
    // height is 2.5 at t = 0.5 and 0 again at t = 1. Change both formulas together or the golem
    // misses its landing point.
    const Vec2 velocity((to.x - from.x) / airTime, (to.y - from.y) / airTime - g * airTime);
    Post("SFX/Characters/GolemBoss/Jump", GetGameObject());
    m_Jumping = true;
    Tweens::Value(this, 0.0f, airTime, airTime, [this, from, velocity](float t) {
        AnimateJump(from, velocity, t);
    }).OnComplete(this, &BossGolem::JumpComplete);
}

void BossGolem::AnimateJump(Vec2 from, Vec2 velocity, float t)
{
    const float g = Physics2D::Gravity().y;
    const Vec2 anchor(from.x + velocity.x * t, from.y + velocity.y * t + g * t * t);
    // The arc describes the anchor, not the transform's origin. The offset between them is
    // measured anew at each update, so an anchor that moves relative to the body still follows the
    // arc.
    const Vec2 offset = AnchorPosition() - GetTransform()->Position2D();
    GetTransform()->SetPosition(Vec3(anchor - offset, 0.0f));
}

// Closes one hop and leads to the next through PrepareJump. The flag is cleared first, since
// PerformJump refuses to start while it is set.
void BossGolem::JumpComplete()
{
    Log::Info("BossGolem.JumpComplete()");
    m_Jumping = false;
    if (m_LandingEffect && EffectFactory::Find()) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_LandingEffect, AnchorPosition());
    }
    if (CameraShaker::Find()) {
        CameraShaker::Instance()->SetShake(GetGameObject(), true, m_JumpShakeAmount, m_JumpShakeTime);
    }
    Post(LandSound, GetGameObject());
    // Straight on to the next landing while points are queued; a pause after the last.
    const float pause = m_JumpQueue.empty() ? m_Shuffler.Range(m_JumpInterval.x, m_JumpInterval.y) : 0.0f;
    Tweens::DelayedCall(this, pause, [this] { PrepareJump(); });
}

void BossGolem::ScheduleShot()
{
    Tweens::DelayedCall(this, m_Shuffler.Range(m_ShootInterval.x, m_ShootInterval.y), [this] { PrepareShot(); });
}

// Creates the crystal at the start of the shoot animation and holds it until PerformShot. With no
// crystal ids or no hit points it returns without setting the animation, and the shot loop ends
// there.
void BossGolem::PrepareShot()
{
    if (m_CrystalBlocks.empty() || m_Hitpoints <= 0) {
        return;
    }
    Trigger(m_ShootAnimation);
    Post("SFX/Characters/GolemBoss/Charge", GetGameObject());
    // Takes the ids in turn: with three of them the picks run 0, 1, 2, 0.
    const std::string& id = m_CrystalBlocks[static_cast<std::size_t>(m_NextCrystal) % m_CrystalBlocks.size()];
    ++m_NextCrystal;
    const Vec2 at = m_ShotAnchor ? m_ShotAnchor->GetTransform()->Position2D() : GetTransform()->Position2D();
    m_NextProjectile = CreateBlock(id, at);
    if (m_NextProjectile && m_ShotAnchor) {
        // Attached to the anchor and made kinematic, the crystal follows the golem while it
        // charges instead of falling.
        m_NextProjectile->GetTransform()->SetParent(m_ShotAnchor->GetTransform());
        if (const Ref<Rigidbody2D> body = m_NextProjectile->Body()) {
            body->SetBodyType(RigidbodyType2D::Kinematic);
        }
    }
    if (m_ChargingEffect) {
        Colour(m_ChargingEffect->GetGameObject(), BeamColourOf(m_NextProjectile));
        m_ChargingEffect->Play();
    }
}

// Launches the held crystal at a random target. If the crystal, the target or the level is
// missing, the launch is skipped, but the charging effect still stops and the next shot is still
// scheduled.
void BossGolem::PerformShot()
{
    Log::Info("BossGolem.PerformShot()");
    const Ref<BlockObject> crystal = m_NextProjectile;
    const std::optional<Vec2> target = PickAtRandom(m_ShootTargets);
    if (crystal && target && m_Level) {
        const Vec2 from = crystal->Position();
        const float distance = Length(*target - from);
        // A crystal already on its target has no direction, so it goes right; this avoids dividing
        // by zero.
        const Vec2 direction = distance > 0.0f ? (*target - from) / distance : Vec2(1.0f, 0.0f);
        Post("SFX/Characters/GolemBoss/Shoot", GetGameObject());
        // Moves the crystal out from under the anchor, so that the golem's own movement no longer
        // carries it.
        crystal->GetTransform()->SetParent(m_Level->GetBlockContainer());
        if (const Ref<Rigidbody2D> body = crystal->Body()) {
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetLinearVelocity(direction * m_ShotVelocity);
            body->SetAngularVelocity(m_ShotRotation);
        }
        if (const Ref<LightBomb> bomb = crystal->GetComponent<LightBomb>()) {
            // A kinematic body ignores gravity and keeps its speed, so this is the flight time to
            // the target: a distance of 12 at speed 8 gives 1.5 seconds.
            bomb->SetFuse(distance / m_ShotVelocity);
        }
        if (const Ref<SpriteRenderer> sprite = crystal->GetSpriteRenderer()) {
            sprite->SetSortingOrder(m_CrystalSortOrder);
        }
        if (m_ShootEffect && EffectFactory::Find()) {
            const Vec2 at = m_ShotAnchor ? m_ShotAnchor->GetTransform()->Position2D() : from;
            Colour(
                EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_ShootEffect, at), BeamColourOf(crystal));
        }
    }
    if (m_ChargingEffect) {
        m_ChargingEffect->Stop();
    }
    m_NextProjectile = {};
    if (m_Hitpoints > 0) {
        ScheduleShot();
    }
}

// Creates a block, places and activates it, and registers it with the level when there is one. The
// result is empty if the factory yields no object or one without a BlockObject, so callers must
// test it.
Ref<BlockObject> BossGolem::CreateBlock(const std::string& id, Vec2 position)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(id, position);
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!block) {
        return {};
    }
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    object->SetActive(true);
    if (m_Level) {
        m_Level->AddBlock(block);
    }
    return block;
}

// Releases the next group of structures that share an order key. m_Triggerables is sorted by that
// key, so a group is one unbroken run: with orders 1, 1, 2 the first call starts two structures,
// the second call one, and further calls do nothing.
void BossGolem::TriggerNextStructures()
{
    const auto count = static_cast<int>(m_Triggerables.size());
    if (m_NextTrigger >= count) {
        return;
    }
    const int order = m_Triggerables[static_cast<std::size_t>(m_NextTrigger)].Order;
    Log::Info("Triggering golem structured with order key {}", order);
    while (m_NextTrigger < count && m_Triggerables[static_cast<std::size_t>(m_NextTrigger)].Order == order) {
        // Stores a copy, so the distance covered is counted there and the entry in m_Triggerables
        // stays as built.
        m_CurrentMovables.push_back(m_Triggerables[static_cast<std::size_t>(m_NextTrigger)]);
        ++m_NextTrigger;
    }
}

void BossGolem::RetriggerPhase2()
{
    TriggerNextStructures();
}

void BossGolem::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    // Runs backwards because finished structures are erased on the way; the entries that shift
    // down have already been handled this step.
    for (std::size_t i = m_CurrentMovables.size(); i-- > 0;) {
        if (!MoveStructure(m_CurrentMovables[i], dt)) {
            m_CurrentMovables.erase(m_CurrentMovables.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Moves one structure a step and returns true while it has further to go. The travel is the upper
// limit of the trigger's slider joint. Without a slider or limits it is 0, so the structure is
// released at once where it stands.
bool BossGolem::MoveStructure(Triggerable& movable, float dt)
{
    const float max = movable.Mover && movable.Mover->UseLimits() ? movable.Mover->Limits().max : 0.0f;
    // Caps the last step at the remaining distance: with a limit of 2, 1.95 covered and a normal
    // step of 0.1, it moves 0.05.
    const float step = std::min(m_MoveSpeed * dt, max - movable.MoveDistance);
    const float triggerAngle = movable.Trigger ? movable.Trigger->GetTransform()->Angle() : 0.0f;
    const float sliderAngle = movable.Mover ? movable.Mover->Angle() : 0.0f;
    // The added 180 degrees turn the movement against the slider's axis: a trigger at 0 with a
    // slider at 90 gives 270, which is straight down.
    const float angle = (triggerAngle + sliderAngle + 180.0f) * Deg2Rad;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    for (const Ref<BlockObject>& attachment : movable.Attachments) {
        if (attachment && attachment->Body() && step > 0.0f) {
            attachment->Body()->SetPosition(attachment->Body()->Position() + direction * step);
        }
    }
    movable.MoveDistance += std::max(step, 0.0f);
    if (movable.MoveDistance < max) {
        return true;
    }
    // At the end of the travel the blocks become dynamic and start from rest, so physics takes
    // over from the scripted movement.
    for (const Ref<BlockObject>& attachment : movable.Attachments) {
        if (attachment && attachment->Body()) {
            attachment->Body()->SetBodyType(RigidbodyType2D::Dynamic);
            attachment->Body()->SetLinearVelocity(Vec2(0.0f));
        }
    }
    for (const Ref<Joint2D>& weld : movable.Welds) {
        if (weld) {
            // Lets the joint work out its connected anchor again for the place the structure has
            // reached, instead of holding to the one from before the move.
            weld->SetAutoConfigureConnectedAnchor(true);
        }
    }
    return false;
}

// Expects blocks that all carry a BossGolemWaypoint, because the component is used without a
// check. OnLevelReady filters the list beforehand.
std::vector<Ref<BlockObject>> BossGolem::GetWaypoints(
    const std::vector<Ref<BlockObject>>& blocks, BossGolemWaypoint::Type kind)
{
    std::vector<Ref<BlockObject>> found;
    for (const Ref<BlockObject>& block : blocks) {
        if (block->GetComponent<BossGolemWaypoint>()->Kind() == kind) {
            found.push_back(block);
        }
    }
    return found;
}

std::optional<Vec2> BossGolem::GetWaypoint(const std::vector<Ref<BlockObject>>& blocks, BossGolemWaypoint::Type kind)
{
    const std::vector<Ref<BlockObject>> found = GetWaypoints(blocks, kind);
    return found.empty() ? std::nullopt : std::optional<Vec2>(found.front()->Position());
}

std::vector<BossGolem::Triggerable> BossGolem::GetTriggers(const std::vector<Ref<BlockObject>>& blocks)
{
    std::vector<Triggerable> triggers;
    for (const Ref<BlockObject>& block : GetWaypoints(blocks, BossGolemWaypoint::Type::Trigger)) {
        triggers.push_back(BuildTriggerable(block));
    }
    // The stable sort keeps triggers with the same order in the order of the level's blocks.
    // TriggerNextStructures depends on equal orders standing next to each other.
    std::ranges::stable_sort(triggers, {}, &Triggerable::Order);
    return triggers;
}

// Collects what hangs on one trigger block and freezes it until its group is released. The sorting
// order of the trigger's sprite serves as its order key, or 0 without a sprite.
BossGolem::Triggerable BossGolem::BuildTriggerable(const Ref<BlockObject>& block)
{
    Triggerable trigger;
    trigger.Trigger = block;
    const Ref<SpriteRenderer> sprite = block->GetSpriteRenderer();
    trigger.Order = sprite ? sprite->SortingOrder() : 0;
    trigger.Mover = block->GetComponent<SliderJoint2D>();
    PopulateAttachments(trigger, block);
    std::vector<std::string> names;
    for (const Ref<BlockObject>& attachment : trigger.Attachments) {
        // Kinematic bodies stay put under gravity, so the structure waits in place until
        // MoveStructure moves it and makes it dynamic.
        attachment->Body()->SetBodyType(RigidbodyType2D::Kinematic);
        names.push_back(attachment->GetGameObject()->Name());
    }
    for (const Ref<Joint2D>& weld : trigger.Welds) {
        weld->SetAutoConfigureConnectedAnchor(false);
    }
    Log::Info("{} is attached to {}", block->GetGameObject()->Name(), Strings::Join(names, ","));
    return trigger;
}

// Follows the joints outwards from the trigger and gathers every non-static block it reaches.
// Static blocks end the search; a fixed or hinge joint to one is kept as a weld, while joints of
// other kinds are left alone.
void BossGolem::PopulateAttachments(Triggerable& root, const Ref<BlockObject>& block)
{
    for (const BlockObject::JointConnection& connection : std::vector(block->JointConnections())) {
        const Ref<BlockObject> other = connection.GetOther(block);
        if (!other || other == root.Trigger) {
            continue;
        }
        if (!IsStatic(other)) {
            if (std::ranges::find(root.Attachments, other) == root.Attachments.end()) {
                // The block is listed before its own joints are followed, so a ring of jointed
                // blocks meets itself in the list and the recursion ends.
                root.Attachments.push_back(other);
                PopulateAttachments(root, other);
            }
        } else if (connection.Joint && (connection.Joint.As<FixedJoint2D>() || connection.Joint.As<HingeJoint2D>())) {
            root.Welds.push_back(connection.Joint);
        }
    }
}

} // namespace tarnwick
