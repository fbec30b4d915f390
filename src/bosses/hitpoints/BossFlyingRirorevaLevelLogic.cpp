/*
 * Runs the fight against an airship: it flies between randomly drawn waypoints, turns its harpoon
 * towards a bird and loses hit points until it is defeated. Start leads through Initialize to
 * DelayInit, which waits for the end of the frame, lets SetUp find the blocks and starts the
 * flight only if that succeeds. Collisions with the joined parts and hammer blows both go through
 * InflictDamage and restart the cooldown in m_LastHit, while the ZephrokHitGround event empties
 * the hit points at once. Either way ends in BossDefeat, and m_CurrentHP at 0 shuts out further
 * damage and stops the aiming.
 */
#include "bosses/hitpoints/BossFlyingRirorevaLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "world/harpoons/AutoHarpoon.h"
#include "world/harpoons/Harpoon.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossFlyingRirorevaLevelLogic);

namespace {

// Serves both as the distance at which bird and harpoon count as one point and as the lowest
// flight speed.
constexpr float SameSpot = 1e-5f;
constexpr int PigSquashed = 5000;
/// The effects of a hit: smoke from the envelope, scrap from the parts.
constexpr std::string_view SmokeEffect = "smokeBuff";
constexpr std::string_view ScrapEffect = "scrapBuff";

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so negative angles need the extra turn: -90 becomes 270,
    // while 450 becomes 90.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

} // namespace

void BossFlyingRirorevaLevelLogic::Describe(Fields& fields)
{
    fields.Add("ShotVelocity", ShotVelocity);
    fields.Add("ReloadTime", ReloadTime);
    fields.Add("PlungerLifetime", PlungerLifetime);
    fields.Add("AimTime", AimTime);
    fields.Add("MinAngle", MinAngle);
    fields.Add("MaxAngle", MaxAngle);
    fields.Add("MaxHitpoints", MaxHitpoints);
    fields.Add("DamageThreshold", DamageThreshold);
    fields.Add("DamageCooldown", DamageCooldown);
    fields.Add("WaypointThreshold", WaypointThreshold);
    fields.Add("MovementSpeed", MovementSpeed);
}

std::vector<IBossLevel::RequiredEffect> BossFlyingRirorevaLevelLogic::RequiredEffects() const
{
    // SpawnHitEffect looks its particles up under these same names, so an effect added there
    // belongs in this list too.
    return {{"", std::string(SmokeEffect)}, {"", std::string(ScrapEffect)}};
}

std::vector<IBossLevel::RequiredChild> BossFlyingRirorevaLevelLogic::RequiredChildren() const
{
    // The zeppelin's own component pushes off a bird that rests on it; the harpoon fires by itself.
    return {{std::string(ZeppelinName), "", "BossFlyingRirorevaShip"}, {std::string(HarpoonName), "", "AutoHarpoon"}};
}

std::vector<std::string> BossFlyingRirorevaLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names
        = {std::string(ZeppelinName), std::string(ChefName), std::string(HarpoonName), std::string(ShipName)};
    for (const std::span<const std::string_view> list : {std::span<const std::string_view>(TurbineBlocks),
             std::span<const std::string_view>(GravityBoxes), std::span<const std::string_view>(LevelPigs)}) {
        for (const std::string_view name : list) {
            names.emplace_back(name);
        }
    }
    // The route reads the waypoints from _1 up to the first that is missing, and needs two to go anywhere.
    for (int number = 1; number <= 2; ++number) {
        names.push_back(std::string(BossWaypointName) + "_" + std::to_string(number));
    }
    return names;
}

void BossFlyingRirorevaLevelLogic::Start()
{
    Initialize();
    m_BlockSelf = GetComponent<BlockObject>();
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossFlyingRirorevaLevelLogic::ZephrokAttacked);
}

void BossFlyingRirorevaLevelLogic::OnDestroy()
{
    // Undoes the subscription made in Start, so that the event no longer calls a component that is
    // being destroyed.
    GameEvents::GamePlay::ZephrokHitGround.RemoveAll(this);
}

void BossFlyingRirorevaLevelLogic::Initialize()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    Bosses::BeginFight();
    // A flight loop left over from an earlier call would go on moving the ship beside the new one.
    StopAllRoutines();
    StartRoutine(DelayInit());
    AudioWrapper::Instance()->PlayMusic(BossMusic);
}

Routine BossFlyingRirorevaLevelLogic::DelayInit()
{
    // Both are set ahead of the wait because the eagle event and the physics step test m_CurrentHP
    // and may come before SetUp has run.
    m_CurrentHP = MaxHitpoints;
    m_CurrentMoveSpeed = MovementSpeed;
    co_await EndOfFrame();
    if (SetUp()) {
        StartRoutine(MoveBetweenWaypoints());
        GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    }
}

bool BossFlyingRirorevaLevelLogic::SetUp()
{
    m_Zeppelin = FindBlock(ZeppelinName);
    m_Chef = FindBlock(ChefName);
    m_Harpoon = FindBlock(HarpoonName);
    m_Ship = FindBlock(ShipName);
    m_Waypoints = FindWaypoints();
    m_Turbines = FindBlocks(TurbineBlocks);
    m_Gravities = FindBlocks(GravityBoxes);
    m_LevelPigs = FindBlocks(LevelPigs);
    const auto missing = [](const std::vector<Ref<BlockObject>>& blocks) {
        return std::ranges::any_of(blocks, [](const Ref<BlockObject>& block) { return !block; });
    };
    // All the fixed blocks must exist, and nothing has been changed on any block when this returns
    // false. Waypoints are not tested: without them the ship merely stands still.
    if (!m_Zeppelin || !m_Chef || !m_Harpoon || !m_Ship || missing(m_Turbines) || missing(m_Gravities)
        || missing(m_LevelPigs)) {
        return false;
    }
    // The attachments must be collected before SetAttachmentsUp and the resolver loop below, which
    // both walk this list.
    m_Attachments = FindAttachments(m_Zeppelin);
    SetAttachmentsUp();
    // The flight sets the zeppelin's position directly, so its body is kinematic and neither
    // gravity nor impacts push it. The turbines and gravity boxes are dynamic and do answer to
    // forces.
    if (const Ref<Rigidbody2D> body = m_Zeppelin->Body()) {
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    for (const std::vector<Ref<BlockObject>>* list : {&m_Turbines, &m_Gravities}) {
        for (const Ref<BlockObject>& block : *list) {
            if (block->Body()) {
                block->Body()->SetBodyType(RigidbodyType2D::Dynamic);
            }
        }
    }
    if (const Ref<AutoHarpoon> cannon = m_Harpoon->GetComponent<AutoHarpoon>()) {
        cannon->SetShotVelocity(ShotVelocity);
        cannon->SetReloadTime(ReloadTime);
        cannon->SetPlungerLifetime(PlungerLifetime);
        cannon->FiresForBoss(true);
    }
    if (!m_Harpoon->JointConnections().empty()) {
        const BlockObject::JointConnection& first = m_Harpoon->JointConnections().front();
        if (const Ref<HingeJoint2D> hinge = first.Joint.As<HingeJoint2D>()) {
            // Automatic configuration goes off first, because while it is on the engine works out
            // the connected anchor itself. Only the first joint connection is adjusted.
            hinge->SetAutoConfigureConnectedAnchor(false);
            hinge->SetConnectedAnchor(Vec2(0.0f));
        }
    }
    // The cooldown starts running now, so contacts made while the parts settle cost no hit points
    // until DamageCooldown has passed.
    m_LastHit = Time::Now();
    for (const Ref<BlockObject>& part : m_Attachments) {
        // The resolver carries its own part along, since OnBossHit compares it with the zeppelin
        // to choose between smoke and scrap.
        const Ref<BlockObject> self = part;
        part->AddCollisionResolver(this, [this, self](const Collision2D& collision) {
            OnBossHit(self, collision);
            return false;
        });
    }
    for (const Ref<BlockObject>& pig : m_LevelPigs) {
        pig->SetIsLevelGoal(false);
        pig->SetDestroyedScore(PigSquashed);
    }
    // The callbacks are handed to another component, so they test this reference before using it.
    // With the logic gone, the distance is infinite and a blow does nothing.
    const Ref<BossFlyingRirorevaLevelLogic> logic = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {m_Zeppelin},
        [logic](Vec2 point) {
            return logic ? logic->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [logic](Vec2 point) {
            if (!logic) {
                return;
            }
            // A blow inside the zeppelin's collider gives smoke, one elsewhere scrap. The cooldown
            // is not asked here but is restarted, so a collision that follows at once takes no
            // second hit point.
            const Ref<Collider2D> hull = logic->m_Zeppelin ? logic->m_Zeppelin->BlockCollider() : nullptr;
            logic->InflictDamage(point, hull && hull->OverlapPoint(point));
            logic->m_LastHit = Time::Now();
        });
    return true;
}

void BossFlyingRirorevaLevelLogic::SetAttachmentsUp()
{
    const Ref<Collider2D> shipCollider = m_Ship->BlockCollider();
    for (const Ref<BlockObject>& part : m_Attachments) {
        // Ordinary block damage is off for the parts during the fight; InflictDamage sets their
        // strength instead, and BossDefeat turns damage on again.
        part->SetTakeDamage(false);
        const Ref<Collider2D> collider = part->BlockCollider();
        if (!collider) {
            continue;
        }
        if (part->BlockId() == RopeBlockId) {
            // The new layer is added to those already excluded, so earlier exclusions stay in
            // force.
            collider->SetExcludeLayers(collider->ExcludeLayers() | LayerMask::Of({"Vudid"}));
        }
        if (shipCollider) {
            Physics2D::IgnoreCollision(collider, shipCollider, true);
        }
    }
}

Ref<BlockObject> BossFlyingRirorevaLevelLogic::FindBlock(std::string_view name)
{
    const Ref<BlockObject> block = Bosses::FindBlock(name);
    if (!block) {
        Log::Error("Could not find boss block '{}'", name);
    }
    return block;
}

Ref<BlockObject> BossFlyingRirorevaLevelLogic::TryFindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

std::vector<Ref<BlockObject>> BossFlyingRirorevaLevelLogic::FindBlocks(std::span<const std::string_view> names)
{
    std::vector<Ref<BlockObject>> blocks;
    for (const std::string_view name : names) {
        // A missing block still adds an empty entry, which is how SetUp notices the gap.
        blocks.push_back(FindBlock(name));
    }
    return blocks;
}

std::vector<Ref<BlockObject>> BossFlyingRirorevaLevelLogic::FindWaypoints()
{
    std::vector<Ref<BlockObject>> waypoints;
    for (int i = 1;; ++i) {
        // The numbering ends at the first gap: with _1, _2 and _4 in the level, only two waypoints
        // are used. A miss is the normal end of this loop, so the lookup that logs no error is
        // used.
        const Ref<BlockObject> waypoint = TryFindBlock(fmt::format("{}_{}", BossWaypointName, i));
        if (!waypoint) {
            return waypoints;
        }
        waypoints.push_back(waypoint);
    }
}

std::vector<Ref<BlockObject>> BossFlyingRirorevaLevelLogic::FindAttachments(const Ref<BlockObject>& root)
{
    std::vector<Ref<BlockObject>> found;
    if (!root) {
        return found;
    }
    // The list is both the queue and the record of what has been seen. Joints in a ring, A to B to
    // C and back to A, give A, B, C and then end. The root stands first, so the zeppelin counts as
    // one of its own attachments.
    found.push_back(root);
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The entry is copied and the loop runs by index because push_back below may move the
        // vector's storage.
        const Ref<BlockObject> block = found[i];
        for (const BlockObject::JointConnection& connection : block->JointConnections()) {
            const Ref<BlockObject> other = connection.GetOther(block);
            if (other && std::ranges::find(found, other) == found.end()) {
                found.push_back(other);
            }
        }
    }
    return found;
}

bool BossFlyingRirorevaLevelLogic::ReachedWaypoint(const Ref<BlockObject>& waypoint) const
{
    // A difference in z counts here, whereas the flight loop sets z to 0 on both sides.
    const Vec3 offset = waypoint->GetTransform()->Position() - m_Zeppelin->GetTransform()->Position();
    return Length(offset) < WaypointThreshold;
}

Routine BossFlyingRirorevaLevelLogic::MoveBetweenWaypoints()
{
    m_Flight.Reset();
    m_CurrentWaypoint = {};
    // Draws the end of the next leg. The last waypoint is not ruled out, and m_CurrentWaypoint is
    // set here so that it changes together with the leg.
    const auto choose = [this]() -> std::optional<Vec3> {
        if (m_Waypoints.empty()) {
            return std::nullopt;
        }
        const Ref<BlockObject> waypoint
            = m_Waypoints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_Waypoints.size())))];
        if (!waypoint) {
            return std::nullopt;
        }
        m_CurrentWaypoint = waypoint;
        return Vec3(waypoint->Position(), 0.0f);
    };
    while (true) {
        // Without a waypoint it stands still; a waypoint reached, or drawn within reach, is replaced on the next tick.
        co_await FixedTick();
        // The wait stands at the top of the loop so that each continue still passes through it;
        // otherwise these branches would spin without yielding.
        if (!m_Zeppelin) {
            continue;
        }
        // The floor on the speed keeps a MovementSpeed of 0 from becoming a divisor when the
        // smoothing time is worked out.
        const HitPoints::WaypointFlight::Step step = m_Flight.Advance(Vec3(m_Zeppelin->Position(), 0.0f),
            WaypointThreshold, std::max(m_CurrentMoveSpeed, SameSpot), Time::DeltaTime(), choose);
        // The leg's smoothing time is its length over the speed, set as the leg is drawn.
        m_CurrentMoveTime = m_Flight.SmoothTime();
        if (!step.position) {
            continue;
        }
        const Vec2 next(*step.position);
        if (const Ref<Rigidbody2D> body = m_Zeppelin->Body()) {
            body->SetPosition(next);
        } else {
            m_Zeppelin->GetTransform()->SetPosition(Vec3(next, 0.0f));
        }
    }
}

void BossFlyingRirorevaLevelLogic::OnBossHit(const Ref<BlockObject>& part, const Collision2D& collision)
{
    // Plungers never hurt the ship, and neither do its own parts when they knock together.
    if (collision.gameObject && collision.gameObject->GetComponent<Plunger>()) {
        return;
    }
    const Ref<BlockObject> hitter = collision.collider ? collision.collider->GetComponent<BlockObject>() : nullptr;
    if (hitter && std::ranges::find(m_Attachments, hitter) != m_Attachments.end()) {
        return;
    }
    // m_LastHit is set only after a hit has counted. A contact below DamageThreshold therefore
    // starts no cooldown and cannot shield the ship from a harder one right after it.
    if (!HitPoints::CooledDown(m_LastHit, DamageCooldown)) {
        return;
    }
    if (Length(collision.relativeVelocity) < DamageThreshold) {
        return;
    }
    Log::Info("OnBossHit({} -> {}", collision.collider ? collision.collider->GetGameObject()->Name() : "",
        part->GetGameObject()->Name());
    InflictDamage(collision.point, part == m_Zeppelin);
    m_LastHit = Time::Now();
}

void BossFlyingRirorevaLevelLogic::InflictDamage(Vec2 at, bool playSmokeBuff)
{
    if (m_CurrentHP <= 0) {
        return;
    }
    --m_CurrentHP;
    // With MaxHitpoints at 4, the first hit leaves 3 / 4 = 0.75, and each part is set to 75% of
    // its own greatest strength.
    const float fraction = static_cast<float>(m_CurrentHP) / static_cast<float>(std::max(MaxHitpoints, 1));
    Bosses::ReportHealth(fraction);
    // The last hit returns here without the usual sound and effect, as BossDefeat plays its own.
    if (m_CurrentHP < 1) {
        BossDefeat();
        return;
    }
    for (const Ref<BlockObject>& part : m_Attachments) {
        if (part) {
            part->SetStrength(fraction * part->MaxStrength());
        }
    }
    AudioWrapper::Instance()->PostEvent(BossHitSound, GetGameObject());
    SpawnHitEffect(at, playSmokeBuff);
}

void BossFlyingRirorevaLevelLogic::SpawnHitEffect(Vec2 at, bool smoke)
{
    const Ref<GameObject> effect = HitPoints::ParticleNamed(m_BlockSelf, smoke ? SmokeEffect : ScrapEffect);
    if (!effect || !EffectFactory::Find()) {
        return;
    }
    const Ref<GameObject> instance = EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, at);
    // As a child of the zeppelin, the effect travels with the ship instead of staying where the
    // hit fell.
    if (instance && m_Zeppelin) {
        instance->GetTransform()->SetParent(m_Zeppelin->GetTransform());
    }
}

void BossFlyingRirorevaLevelLogic::BossDefeat()
{
    // Both callers test the hit points first and have them at 0 before calling, which is what
    // keeps the defeat to a single run.
    ++m_DefeatCount;
    for (const Ref<BlockObject>& block : {m_Zeppelin, m_Chef, m_Harpoon}) {
        if (block) {
            block->SetStrength(0.0f);
        }
    }
    for (const Ref<BlockObject>& part : m_Attachments) {
        if (part) {
            part->SetTakeDamage(true);
        }
    }
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->PlayMusic(BossDefeatMusic);
    audio->PostEvent(BossDefeatSound, GetGameObject());
}

void BossFlyingRirorevaLevelLogic::ZephrokAttacked()
{
    // Once the hit points are gone a further eagle attack changes nothing: the defeat runs once.
    if (!m_BlockSelf || !m_BlockSelf->IsActiveAndEnabled() || m_CurrentHP <= 0) {
        return;
    }
    // The hit points go to 0 before the defeat, so any collision or blow it sets off is turned
    // away by InflictDamage.
    m_CurrentHP = 0;
    BossDefeat();
    Bosses::ReportHealth(0.0f);
}

float BossFlyingRirorevaLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    // Stays infinite when no part has an enabled collider, which puts the boss out of reach of any
    // point.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<BlockObject>& part : m_Attachments) {
        const Ref<Collider2D> collider = part ? part->BlockCollider() : nullptr;
        if (collider && collider->Enabled()) {
            nearest = std::min(nearest, Length(point - collider->ClosestPoint(point)));
        }
    }
    return nearest;
}

float BossFlyingRirorevaLevelLogic::AimAngle(Vec2 direction) const
{
    float angle = Wrap360(std::atan2(direction.y, direction.x) * Rad2Deg);
    // Clamping in the range 0 to 360 keeps limits on either side of 180 in one piece. With limits
    // of 90 and 270, the direction (-1, -1) gives 225 and returns -135, while 45 is held at 90.
    angle = std::clamp(angle, MinAngle, MaxAngle);
    return angle > 180.0f ? angle - 360.0f : angle;
}

void BossFlyingRirorevaLevelLogic::OnPhysicsStep(float, GameModelTarnwick& model)
{
    if (m_Harpoon && m_CurrentHP > 0 && Bosses::RunningModel()) {
        AimHarpoon(model);
    }
}

void BossFlyingRirorevaLevelLogic::AimHarpoon(GameModelTarnwick& model)
{
    const std::vector<Ref<Bird>>& birds = model.Vudid();
    const int queued = model.QueuedBirdNum();
    // The bird before the queued one is followed as long as its state comes before DCollided;
    // after that the queued bird is the target. With queued at 2, that means index 1 first and
    // then index 2.
    int target = queued;
    if (queued > 0 && queued - 1 < static_cast<int>(birds.size())) {
        const Ref<Bird>& launched = birds[static_cast<std::size_t>(queued - 1)];
        if (launched && launched->BirdState() < IBird::State::DCollided) {
            target = queued - 1;
        }
    }
    const Ref<Transform> harpoon = m_Harpoon->GetTransform();
    const float a = Wrap360(harpoon->Angle());
    // With no bird at the target index, the harpoon turns to 180 degrees, along negative x.
    float b = 180.0f;
    const Ref<Bird> bird = target >= 0 && target < static_cast<int>(birds.size())
        ? birds[static_cast<std::size_t>(target)]
        : Ref<Bird>();
    if (bird) {
        const Vec2 p = bird->GetTransform()->Position2D();
        const Vec2 h = harpoon->Position2D();
        const float dist = Length(p - h);
        // A bird on the harpoon's own spot has no direction; the zero vector avoids dividing by a
        // distance near 0.
        const Vec2 u = dist <= SameSpot ? Vec2(0.0f) : (p - h) / dist;
        const Ref<Rigidbody2D> body = bird->GetComponent<Rigidbody2D>();
        const Vec2 velocity = body ? body->LinearVelocity() : Vec2(0.0f);
        // The aim leads the bird. u points from harpoon to bird, so the negated product is
        // positive when the bird approaches, and a retreating bird counts as 0. At distance 20,
        // closing at 5 with a shot speed of 15, t is 20 / 20 = 1 s, and the aim is where the bird
        // will be after 1 s at its present velocity.
        const float closing = std::max(-Dot(velocity, u), 0.0f);
        const float t = dist / (closing + ShotVelocity);
        const Vec2 q = (body ? body->Position() : p) + t * velocity;
        b = AimAngle(q - h);
    }
    // Picks the shorter way round: from 350 to 10 the difference of -340 wraps to 20, and from 10
    // to 350 it is 340, hence -20. The goal a + d may lie outside 0 to 360, so that the smoothing
    // never crosses a jump.
    float d = Wrap360(b - a);
    if (d > 180.0f) {
        d -= 360.0f;
    }
    // m_CurrentAimSpeed carries the turning speed from one step to the next and must be kept
    // between calls for the motion to stay smooth.
    const float angle
        = SmoothDamp(a, a + d, m_CurrentAimSpeed, AimTime, std::numeric_limits<float>::infinity(), Time::DeltaTime());
    harpoon->SetAngle(angle);
}

} // namespace tarnwick
