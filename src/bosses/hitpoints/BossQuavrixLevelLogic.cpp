/*
 * Runs a flying machine that drifts between waypoints and fires notes from its speakers until it
 * is beaten. Start launches DelayInit, which resets the counters, waits for the end of the frame
 * and calls SetUp; that gathers the parts, connects the hit handlers and starts two routines, one
 * moving and one shooting. The shooting routine draws a pattern, and each pattern ends in
 * GenerateNote. Hits on the core, the eagle's force and the hammer all meet in InflictDamage,
 * while a knock on the thruster only slows the movement. The routines check whether machine and
 * speakers live, so both wind down by themselves.
 */
#include "bosses/hitpoints/BossQuavrixLevelLogic.h"

#include "abilities/drone/SpaceBoomerang.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/hitpoints/BossQuavrixParts.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/ParticleDefinition.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <limits>
#include <set>

namespace tarnwick {

REGISTER_COMPONENT(BossQuavrixLevelLogic);

namespace {

constexpr std::string_view HitEffectName = "smallNoteBuff";
// Two points nearer than this count as one, since no direction can be taken between them.
constexpr float SamePoint = 1e-5f;
constexpr int FullTurn = 360;

} // namespace

void BossQuavrixLevelLogic::NoteDefinition::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Weight", Weight);
}

void BossQuavrixLevelLogic::Describe(Fields& fields)
{
    fields.Add("MaxHitpoints", m_MaxHitpoints);
    fields.Add("NoteLifetime", m_NoteLifetime);
    fields.Add("NoteVelocity", m_NoteVelocity);
    fields.Add("NoteBlocks", m_NoteBlocks);
    fields.Add("MinimumBurstInterval", m_MinimumBurstInterval);
    fields.Add("MaximumBurstInterval", m_MaximumBurstInterval);
    fields.Add("NotePairWeight", m_NotePairWeight);
    fields.Add("NoteConeWeight", m_NoteConeWeight);
    fields.Add("NoteWaveWeight", m_NoteWaveWeight);
    fields.Add("NoteSweepInterval", m_NoteSweepInterval);
    fields.Add("WaypointThreshold", m_WaypointThreshold);
    fields.Add("MovementSpeed", m_MovementSpeed);
    fields.Add("ThrusterDamageThreshold", m_ThrusterDamageThreshold);
    fields.Add("ThrusterDamageBuff", m_ThrusterDamageBuff);
}

std::vector<std::string> BossQuavrixLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names = {std::string(MachineName), std::string(ThrusterName)};
    for (const std::string_view shield : ShieldPartNames) {
        names.emplace_back(shield);
    }
    // Two waypoints are the least the level must have; FindWaypoints also takes _3, _4 and so on
    // when they follow without a gap.
    names.push_back(fmt::format("{}_1", BossWaypointName));
    names.push_back(fmt::format("{}_2", BossWaypointName));
    return names;
}

std::vector<IBossLevel::RequiredChild> BossQuavrixLevelLogic::RequiredChildren() const
{
    // The core is the only place that hurts it, the hull is harmless, and the patterns are laid out for five speakers.
    // The thruster's first effect is its flame, the second its sputter once it is struck.
    const std::string machine(MachineName);
    return {{machine, "", "CapsuleCollider2D"}, {machine, "", "PolygonCollider2D"},
        {machine, "", "BossQuavrixNoteSource", SpeakerCount}, {std::string(ThrusterName), "", "ParticleDefinition", 2}};
}

std::vector<IBossLevel::RequiredEffect> BossQuavrixLevelLogic::RequiredEffects() const
{
    return {{std::string(MachineName), std::string(HitEffectName)}};
}

std::vector<std::string> BossQuavrixLevelLogic::SpawnedBlockKinds() const
{
    // Every note kind that GenerateNote may draw is listed, whatever its weight.
    std::vector<std::string> kinds;
    for (const NoteDefinition& note : m_NoteBlocks) {
        kinds.push_back(note.Name);
    }
    return kinds;
}

void BossQuavrixLevelLogic::SetPatternWeights(int pair, int cone, int wave)
{
    // ShootNoteBursts turns the weights into thresholds once, when it starts, so a change made
    // later does not reach a routine already running.
    m_NotePairWeight = pair;
    m_NoteConeWeight = cone;
    m_NoteWaveWeight = wave;
}

void BossQuavrixLevelLogic::Start()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    StopAllRoutines();
    StartRoutine(DelayInit());
    AudioWrapper::Instance()->PlayMusic(BossMusic);
}

Routine BossQuavrixLevelLogic::DelayInit()
{
    // On a repeated setup the old subscription goes first; left in place, one eagle strike would
    // cost two hit points.
    if (m_Machine) {
        m_Machine->OnEagleForce.RemoveAll(this);
    }
    Bosses::BeginFight();
    m_ThrusterDamaged = false;
    m_CurrentHP = m_MaxHitpoints;
    // The speed is restored here because a thruster hit in an earlier run lowers it for good.
    m_CurrentMoveSpeed = m_MovementSpeed;
    m_moveVelocity = Vec2(0.0f);
    co_await EndOfFrame();
    SetUp();
}

void BossQuavrixLevelLogic::SetUp()
{
    m_Machine = Bosses::FindBlock(MachineName);
    m_Thruster = Bosses::FindBlock(ThrusterName);
    // Both blocks are needed. If either is missing, nothing is connected and no routine starts, so
    // the machine neither moves nor shoots.
    if (!m_Machine || !m_Thruster) {
        Log::Error("Could not find boss block '{}'", !m_Machine ? MachineName : ThrusterName);
        return;
    }
    m_Waypoints = FindWaypoints();
    m_NoteSources = m_Machine->GetComponentsInChildren<BossQuavrixNoteSource>(Inactive::Include);
    m_ShipParts = m_Machine->GetComponentsInChildren<BossQuavrixShipPart>(Inactive::Include);
    // Must come after m_NoteSources is filled, because FindAttachments reads the speakers from it.
    m_Attachments = FindAttachments(m_Machine);
    m_Shields = FindShields();
    // The order matters: the core goes in first because OnMachineHit takes the front entry as the
    // one place that can be hurt. Clearing keeps a repeated setup from leaving old colliders in
    // front.
    m_MachineColliders.clear();
    if (const Ref<CapsuleCollider2D> core = m_Machine->GetComponentInChildren<CapsuleCollider2D>(Inactive::Include)) {
        m_MachineColliders.push_back(core);
    }
    if (const Ref<PolygonCollider2D> hull = m_Machine->GetComponentInChildren<PolygonCollider2D>(Inactive::Include)) {
        m_MachineColliders.push_back(hull);
    }
    // Speakers and ship parts are put back before the routines start, so that the first bursts
    // find them restored.
    for (const Ref<BossQuavrixNoteSource>& speaker : m_NoteSources) {
        speaker->Restore();
    }
    for (const Ref<BossQuavrixShipPart>& part : m_ShipParts) {
        part->Restore();
    }
    m_Thruster->AddCollisionResolver(this, [this](const Collision2D& collision) { return OnThrusterHit(collision); });
    m_Machine->AddCollisionResolver(this, [this](const Collision2D& collision) { return OnMachineHit(collision); });
    const std::vector<Ref<ParticleDefinition>> flames
        = m_Thruster->GetComponentsInChildren<ParticleDefinition>(Inactive::Include);
    // The two effects are told apart by their order among the children alone, so swapping them in
    // the thruster would swap flame and sputter.
    m_ThrusterFlame = !flames.empty() ? flames[0]->GetGameObject() : nullptr;
    m_ThrusterSputter = flames.size() > 1 ? flames[1]->GetGameObject() : nullptr;
    if (m_ThrusterFlame) {
        m_ThrusterFlame->SetActive(true);
    }
    if (m_ThrusterSputter) {
        m_ThrusterSputter->SetActive(false);
    }
    m_Machine->OnEagleForce.Add(this, &BossQuavrixLevelLogic::OnZurirIdidiForce);
    const Ref<BossQuavrixLevelLogic> self = this;
    HitPoints::AttachHammer(
        this, {m_Machine},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            // The test repeats the one in InflictDamage, so a beaten machine ignores the hammer.
            if (self && self->m_CurrentHP > 0) {
                self->InflictDamage();
            }
        });
    // Started last, since both routines rely on the waypoints, speakers and attachments collected
    // above.
    StartRoutine(MoveBetweenWaypoints());
    StartRoutine(ShootNoteBursts());
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

std::vector<Ref<BlockObject>> BossQuavrixLevelLogic::FindWaypoints() const
{
    std::vector<Ref<BlockObject>> waypoints;
    // Counts up from 1 and stops at the first missing number: with _1, _2 and _4 in the level,
    // only the first two are used.
    for (int n = 1;; ++n) {
        const Ref<BlockObject> waypoint = Bosses::FindBlock(fmt::format("{}_{}", BossWaypointName, n));
        if (!waypoint) {
            return waypoints;
        }
        waypoints.push_back(waypoint);
    }
}

std::vector<Ref<BlockObject>> BossQuavrixLevelLogic::FindShields() const
{
    std::vector<Ref<BlockObject>> shields;
    for (const std::string_view name : ShieldPartNames) {
        const Ref<BlockObject> shield = Bosses::FindBlock(name);
        // The list ends at the first shield not found, so its entries match the start of
        // ShieldPartNames without holes.
        if (!shield) {
            break;
        }
        shields.push_back(shield);
    }
    return shields;
}

// Collects the colliders that notes must pass through: those of every block joined to the root,
// directly or through others, then the core and the speakers. GenerateNote switches off contact
// with each of them.
std::vector<Ref<Collider2D>> BossQuavrixLevelLogic::FindAttachments(const Ref<BlockObject>& root) const
{
    std::vector<Ref<Collider2D>> attachments;
    // The root counts as seen from the start, so a joint leading back to it does not add its block
    // collider.
    std::vector<Ref<BlockObject>> seen = {root};
    std::vector<Ref<BlockObject>> open = {root};
    while (!open.empty()) {
        const Ref<BlockObject> block = open.back();
        open.pop_back();
        for (const BlockObject::JointConnection& connection : block->JointConnections()) {
            // Only a joint with this block at one end has a meaningful other end to ask for.
            if (connection.Block1 != block && connection.Block2 != block) {
                continue;
            }
            const Ref<BlockObject> other = connection.GetOther(block);
            if (!other || std::ranges::find(seen, other) != seen.end()) {
                continue;
            }
            // Marked when queued, not when visited, so a block held by two joints is added once
            // and a ring of joints still ends.
            seen.push_back(other);
            open.push_back(other);
            if (other->BlockCollider()) {
                attachments.push_back(other->BlockCollider());
            }
        }
    }
    if (const Ref<CapsuleCollider2D> core = root->GetComponentInChildren<CapsuleCollider2D>(Inactive::Include)) {
        attachments.push_back(core);
    }
    for (const Ref<BossQuavrixNoteSource>& speaker : m_NoteSources) {
        if (const Ref<Collider2D> collider = speaker->GetComponent<Collider2D>()) {
            attachments.push_back(collider);
        }
    }
    return attachments;
}

bool BossQuavrixLevelLogic::CanShoot() const
{
    // One live speaker is enough. Once the last is gone the shooting ends for good, even if the
    // machine flies on.
    return m_Machine && m_Machine->IsAlive()
        && std::ranges::any_of(m_NoteSources, [](const Ref<BossQuavrixNoteSource>& s) { return s && s->IsAlive(); });
}

bool BossQuavrixLevelLogic::OnMachineHit(const Collision2D& collision)
{
    // Only the core hurts the machine. A contact with the hull costs nothing and leaves the hitter
    // as it is.
    if (!m_MachineColliders.empty() && collision.ownCollider == m_MachineColliders.front()) {
        InflictDamage();
        RemoveObject(collision.gameObject);
    }
    return false;
}

void BossQuavrixLevelLogic::RemoveObject(const Ref<GameObject>& hitObject)
{
    if (!hitObject) {
        return;
    }
    const Ref<Bird> bird = hitObject->GetComponent<Bird>();
    // This bird is left alone, though its touch on the core has already cost a hit point, as
    // OnMachineHit counts the damage before it calls here.
    if (bird && bird->GetBirdType() == BirdType::ZurirIdidiSardine) {
        return;
    }
    // The block test comes first, so an object that is both block and bird is broken as a block
    // and not deleted as a bird.
    if (const Ref<BlockObject> block = hitObject->GetComponent<BlockObject>()) {
        block->SetStrength(0.0f);
    } else if (bird) {
        bird->OnDelete(false);
    }
    // Its spinning sound is switched off separately, whichever way the bird was removed above.
    if (bird && bird->GetBirdType() == BirdType::SpaceKroo) {
        if (const Ref<SpaceBoomerang> boomerang = bird->GetComponent<SpaceBoomerang>()) {
            boomerang->DisableSpinAudio();
        }
    }
}

bool BossQuavrixLevelLogic::OnThrusterHit(const Collision2D& collision)
{
    // Only the first knock that is hard enough counts; after it the flag turns away all others.
    if (m_ThrusterDamaged || Length(collision.relativeVelocity) < m_ThrusterDamageThreshold) {
        return false;
    }
    AudioWrapper::Instance()->PostEvent(ThrusterHitSound, GetGameObject());
    // The move time is set once for each leg, so it is stretched too, or the slowdown would wait
    // for the next waypoint. With a buff of 0.25, a speed of 8 falls to 6 and a time of 3 s grows
    // to 4 s. The buff must stay below 1, as the time is divided by what remains.
    m_CurrentMoveSpeed *= 1.0f - m_ThrusterDamageBuff;
    m_CurrentMoveTime /= 1.0f - m_ThrusterDamageBuff;
    if (m_ThrusterFlame) {
        m_ThrusterFlame->SetActive(false);
    }
    if (m_ThrusterSputter) {
        m_ThrusterSputter->SetActive(true);
    }
    m_ThrusterDamaged = true;
    return false;
}

void BossQuavrixLevelLogic::InflictDamage()
{
    // Once the machine is beaten, nothing more counts.
    if (m_CurrentHP < 1) {
        return;
    }
    --m_CurrentHP;
    // With 5 hit points, the first hit leaves 4 and gives 0.8, which then sets the reported
    // health, the machine's strength and the look of the ship parts alike.
    const float fraction = static_cast<float>(m_CurrentHP) / static_cast<float>(std::max(m_MaxHitpoints, 1));
    Bosses::ReportHealth(fraction);
    // The last hit returns here, so it plays the defeat sounds and not the hit sound or effect.
    if (m_CurrentHP < 1) {
        BossDefeat();
        return;
    }
    AudioWrapper::Instance()->PostEvent(BossHitSound, GetGameObject());
    m_Machine->SetStrength(m_Machine->MaxStrength() * fraction);
    for (const Ref<BossQuavrixShipPart>& part : m_ShipParts) {
        part->SetStrengthPercentage(fraction);
    }
    // The machine's transform is passed as well as its position, so the effect is tied to the
    // machine and not just to the spot.
    HitPoints::SpawnNamedEffect(m_Machine, HitEffectName, m_Machine->Position(), m_Machine->GetTransform());
}

void BossQuavrixLevelLogic::OnZurirIdidiForce(Vec2)
{
    // An eagle strike costs a single point here, like any other hit, whatever its force.
    InflictDamage();
}

void BossQuavrixLevelLogic::BossDefeat()
{
    if (m_Machine) {
        m_Machine->SetStrength(0.0f);
    }
    AudioWrapper::Instance()->PlayMusic(BossDefeatMusic);
    AudioWrapper::Instance()->PostEvent(BossDefeatSound, GetGameObject());
    // The shields are blocks of their own and would outlast the machine, so each one still there
    // is broken with it.
    for (const Ref<BlockObject>& shield : m_Shields) {
        if (shield) {
            Bosses::Break(shield);
        }
    }
}

float BossQuavrixLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_Machine) {
        return std::numeric_limits<float>::infinity();
    }
    // The centre is the starting value, so there is an answer even with both colliders disabled.
    // With the centre 6 away, the core 4 and the hull 2, the result is 2.
    float nearest = Distance(point, m_Machine->Position());
    for (const Ref<Collider2D>& collider : m_MachineColliders) {
        if (collider && collider->Enabled()) {
            nearest = std::min(nearest, Distance(point, collider->ClosestPoint(point)));
        }
    }
    return nearest;
}

bool BossQuavrixLevelLogic::ReachedWaypoint(const Ref<BlockObject>& waypoint) const
{
    // Depth counts as well, so a waypoint whose z differs from the machine's by the threshold or
    // more can never be reached and its leg would not end.
    const Vec3 d = waypoint->GetTransform()->Position() - m_Machine->GetTransform()->Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < m_WaypointThreshold;
}

Routine BossQuavrixLevelLogic::MoveBetweenWaypoints()
{
    // A random pick needs at least one entry; without waypoints the machine simply stays where it
    // is.
    if (m_Waypoints.empty()) {
        co_return;
    }
    while (m_Machine && m_Machine->IsAlive()) {
        // The same waypoint may be drawn twice running. The inner loop is then skipped, and the
        // wait at the bottom keeps this loop from spinning without ever yielding.
        const Ref<BlockObject> waypoint = Random::Pick(m_Waypoints);
        // The distance over the speed gives the smoothing time: 20 units at speed 10 make 2 s. The
        // speed must not be 0.
        m_CurrentMoveTime = Distance(m_Machine->Position(), waypoint->Position()) / m_CurrentMoveSpeed;
        while (m_Machine && m_Machine->IsAlive() && waypoint && !ReachedWaypoint(waypoint)) {
            // SmoothDamp updates m_moveVelocity on each call. Keeping it in a member carries the
            // speed into the next leg, so the machine bends towards a new waypoint instead of
            // starting from rest.
            const Vec2 next = SmoothDamp(m_Machine->Position(), waypoint->Position(), m_moveVelocity, m_CurrentMoveTime,
                Infinity, Time::FixedDeltaTime);
            if (const Ref<Rigidbody2D> body = m_Machine->Body()) {
                body->MovePosition(next);
            }
            // One step for each physics tick, to match the fixed time step passed to SmoothDamp.
            co_await FixedTick();
        }
        // A waypoint reached, or drawn within reach, is left for the next tick before another is chosen.
        co_await FixedTick();
    }
}

Routine BossQuavrixLevelLogic::ShootNoteBursts()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    // The aim is read once and is the slingshot's place, not that of a bird; without a model it
    // falls back to the origin.
    const Vec2 target = model ? model->LevelManager().Slingshot().Position : Vec2(0.0f);
    const float total = static_cast<float>(m_NotePairWeight + m_NoteConeWeight + m_NoteWaveWeight);
    // The thresholds split the range from 0 to 1. Weights of 2, 1 and 1 give 0.5 and 0.75, so a
    // draw of 0.6 is a cone and 0.8 a wave. With a total of 0 both are 0 and every burst is a
    // wave.
    const float pairThreshold = total > 0.0f ? static_cast<float>(m_NotePairWeight) / total : 0.0f;
    const float coneThreshold = total > 0.0f ? static_cast<float>(m_NoteConeWeight) / total + pairThreshold : 0.0f;
    co_await Seconds(m_MinimumBurstInterval);
    while (CanShoot()) {
        const float v = Random::Value();
        if (v < pairThreshold) {
            // Patterns are started, not awaited, so the interval runs from the start of a burst,
            // and a slow wave may still be firing when the next begins.
            StartRoutine(ShootNotePair(target));
        } else if (v < coneThreshold) {
            StartRoutine(ShootNoteCone(target));
        } else {
            StartRoutine(ShootNoteWave(target));
        }
        co_await Seconds(Random::Range(m_MinimumBurstInterval, m_MaximumBurstInterval));
    }
}

bool BossQuavrixLevelLogic::SpeakerAlive(int index) const
{
    // The range test comes first, so an index off either end simply counts as a dead speaker.
    return index >= 0 && index < std::ssize(m_NoteSources) && m_NoteSources[static_cast<std::size_t>(index)]
        && m_NoteSources[static_cast<std::size_t>(index)]->IsAlive();
}

Vec2 BossQuavrixLevelLogic::SpeakerPosition(int index) const
{
    // Unlike SpeakerAlive this tests nothing: the index must be valid and the speaker present,
    // though it may be dead.
    return m_NoteSources[static_cast<std::size_t>(index)]->GetTransform()->Position2D();
}

Vec2 BossQuavrixLevelLogic::DirectionFrom(Vec2 origin, Vec2 target) const
{
    const Vec2 d = target - origin;
    // Normalizing a zero vector would divide by zero. A zero direction instead leaves the note at
    // its speaker with no speed.
    return Length(d) <= SamePoint ? Vec2(0.0f) : Normalized(d);
}

void BossQuavrixLevelLogic::TelegraphSpeaker(const Ref<BossQuavrixNoteSource>& speaker)
{
    if (!speaker || !speaker->IsAlive()) {
        return;
    }
    const Vec3 scale = speaker->GetTransform()->LocalScale();
    // The target is relative to the speaker's present scale, and the ping-pong swings it back, so
    // the swelling is a warning and not a lasting change.
    Tweens::Scale(speaker->GetTransform(), scale * SpeakerScale, SpeakerTime).SetPingPong(ScaleRepeat);
}

Routine BossQuavrixLevelLogic::ShootNotePair(Vec2 target)
{
    // Drawing from the live speakers only means that no burst is wasted on a dead one.
    std::vector<int> live;
    for (int i = 0; i < std::ssize(m_NoteSources); ++i) {
        if (SpeakerAlive(i)) {
            live.push_back(i);
        }
    }
    if (live.empty()) {
        co_return;
    }
    const int index = Random::Pick(live);
    TelegraphSpeaker(m_NoteSources[static_cast<std::size_t>(index)]);
    co_await Seconds(TelegraphTime);
    // The speaker can be lost during the warning, so it is tested again; in that case neither
    // sound nor notes follow.
    if (!SpeakerAlive(index)) {
        co_return;
    }
    AudioWrapper::Instance()->PostEvent(NoteFireSound1, GetGameObject());
    const Vec2 direction = DirectionFrom(SpeakerPosition(index), target);
    // The offset lies along the flight line, so one note starts ahead of the speaker and the other
    // as far behind it. They fly in file, twice PairExtrude apart.
    GenerateNote(m_NoteSources[static_cast<std::size_t>(index)], direction, PairExtrude);
    GenerateNote(m_NoteSources[static_cast<std::size_t>(index)], direction, -PairExtrude);
}

Routine BossQuavrixLevelLogic::ShootNoteCone(Vec2 target)
{
    std::vector<int> middles;
    // A middle needs a neighbour on each side, so five speakers allow 1, 2 and 3. The signed size
    // matters: with fewer than two speakers the limit is negative and the loop does not run, where
    // an unsigned one would wrap.
    for (int m = 1; m <= std::ssize(m_NoteSources) - 2; ++m) {
        // One live speaker of the three is enough to choose the group; GenerateNote leaves out the
        // dead ones.
        if (SpeakerAlive(m - 1) || SpeakerAlive(m) || SpeakerAlive(m + 1)) {
            middles.push_back(m);
        }
    }
    if (middles.empty()) {
        co_return;
    }
    const int m = Random::Pick(middles);
    for (int i = m - 1; i <= m + 1; ++i) {
        TelegraphSpeaker(m_NoteSources[static_cast<std::size_t>(i)]);
    }
    co_await Seconds(TelegraphTime);
    AudioWrapper::Instance()->PostEvent(NoteFireSound2, GetGameObject());
    // All three notes share the aim of the middle speaker, whose position is used even if it is
    // dead.
    const Vec2 d = DirectionFrom(SpeakerPosition(m), target);
    // With a middle of 3, speakers 2, 3 and 4 fire, turned by minus ConeAngle, nothing and plus
    // ConeAngle, so the notes spread as they fly.
    GenerateNote(m_NoteSources[static_cast<std::size_t>(m - 1)], Rotated(d, -ConeAngle), ConeExtrude);
    GenerateNote(m_NoteSources[static_cast<std::size_t>(m)], d, ConeExtrude);
    GenerateNote(m_NoteSources[static_cast<std::size_t>(m + 1)], Rotated(d, ConeAngle), ConeExtrude);
}

Routine BossQuavrixLevelLogic::ShootNoteWave(Vec2 target)
{
    if (!m_NoteSources.empty()) {
        // The lead is any speaker, dead or alive; a dead one fires nothing but still sets where
        // the sweep begins.
        co_await ShootNoteWaveFrom(target, Random::Range(0, static_cast<int>(m_NoteSources.size())));
    }
}

Routine BossQuavrixLevelLogic::ShootNoteWaveFrom(Vec2 target, int lead)
{
    const int count = static_cast<int>(m_NoteSources.size());
    if (count == 0) {
        co_return;
    }
    for (int i = 0; i < std::min(count, 5); ++i) {
        TelegraphSpeaker(m_NoteSources[static_cast<std::size_t>(i)]);
    }
    co_await Seconds(TelegraphTime);
    // Index 2 is the centre of five. With fewer than three speakers the last one is used, for
    // example index 1 of two.
    const int middle = std::min(2, count - 1);
    const Vec2 d = DirectionFrom(SpeakerPosition(middle), target);
    // The directions are fixed before the first shot, so the fan keeps its aim while the machine
    // moves on. The starting points are not: GenerateNote reads each speaker's position as it
    // fires.
    std::vector<Vec2> directions;
    for (int i = 0; i < count; ++i) {
        // For five speakers the factors run from -2 to 2: the centre fires straight at the target
        // and speaker 4 is turned by twice WaveAngle.
        directions.push_back(Rotated(d, WaveAngle * static_cast<float>(i - 2)));
    }
    // Capturing by reference works across the waits below because the lambda and all it refers to
    // live in this routine's own frame. It must not be handed to another routine.
    const auto fire = [&](int i) {
        if (i >= 0 && i < count) {
            GenerateNote(
                m_NoteSources[static_cast<std::size_t>(i)], directions[static_cast<std::size_t>(i)], ConeExtrude);
        }
    };
    AudioWrapper::Instance()->PostEvent(NoteFireSound3, GetGameObject());
    fire(lead);
    // The wave spreads outwards from the lead. With five speakers and a lead of 1, it fires 1,
    // then 2 and 0, then 3, then 4; indices off either end are dropped by fire. The count less one
    // is the longest way, from one end to the other.
    for (int n = 1; n < count; ++n) {
        co_await Seconds(m_NoteSweepInterval);
        fire(lead + n);
        fire(lead - n);
    }
}

void BossQuavrixLevelLogic::GenerateNote(const Ref<BossQuavrixNoteSource>& source, Vec2 direction, float extrude)
{
    // Every pattern relies on this test to leave out dead speakers, including those lost during a
    // sweep.
    if (!source || !source->IsAlive() || m_NoteBlocks.empty()) {
        return;
    }
    int total = 0;
    for (const NoteDefinition& note : m_NoteBlocks) {
        // A negative weight counts as 0, so it cannot shrink the total that the draw is made from.
        total += std::max(note.Weight, 0);
    }
    if (total <= 0) {
        return;
    }
    // The draw walks down the list, taking off each weight it passes. With weights 3, 0 and 1, a
    // draw of 2 picks the first note; a draw of 3 becomes 0, passes the second because 0 is not
    // below 0, and picks the third.
    int r = Random::Range(0, total);
    const NoteDefinition* chosen = &m_NoteBlocks.back();
    for (const NoteDefinition& note : m_NoteBlocks) {
        if (r < note.Weight) {
            chosen = &note;
            break;
        }
        r -= std::max(note.Weight, 0);
    }
    GenerateNote(chosen->Name, source->GetTransform()->Position2D(), direction, extrude);
}

Ref<BlockObject> BossQuavrixLevelLogic::GenerateNote(
    const std::string& noteName, Vec2 origin, Vec2 direction, float extrude)
{
    const Vec2 at = origin + direction * extrude;
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(noteName, at);
    const Ref<BlockObject> note = object ? object->GetComponent<BlockObject>() : nullptr;
    // An unknown kind, or an object that is not a block, gives an empty result and no further
    // setup.
    if (!note) {
        return {};
    }
    if (const Ref<Collider2D> collider = note->BlockCollider()) {
        // A note starts on top of its speaker, so without this it would collide with the machine
        // that fires it. Attachments already gone are skipped.
        for (const Ref<Collider2D>& attachment : m_Attachments) {
            if (attachment) {
                Physics2D::IgnoreCollision(collider, attachment, true);
            }
        }
    }
    object->GetTransform()->SetPosition(Vec3(at, 0.0f));
    // The random angle only turns the note's picture and shape; the flight follows the direction
    // set below.
    object->GetTransform()->SetAngle(static_cast<float>(Random::Range(-FullTurn / 2, FullTurn / 2)));
    object->SetActive(true);
    note->SetUseCustomLinearDrag(true);
    if (const Ref<Rigidbody2D> body = note->Body()) {
        // The type is set before the velocity, since a static body would not move by it.
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetLinearVelocity(direction * m_NoteVelocity);
    }
    // Notes are worth nothing, or breaking the endless supply of them would raise the score.
    note->SetDamageScore(0);
    note->SetDestroyedScore(0);
    if (const Ref<SpriteRenderer> renderer = object->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
        renderer->SetSortingOrder(NoteSortingOrder);
    }
    // The limited lifetime keeps missed notes from piling up during a long fight.
    note->StartGradualSelfDestroying(m_NoteLifetime);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        // The note joins the level's blocks only while a model is running; the caller gets it
        // either way.
        model->LevelManager().AddBlock(note);
    }
    return note;
}

} // namespace tarnwick
