/*
 * Joins tube pieces into an ordered chain with a motor hub in it, sucks birds and blocks in at the
 * front and pushes them out at the back. The level start walks the joints, builds m_Chain and puts
 * a trigger at its first piece. What touches the trigger becomes a tween, then a chain of
 * routines, one per piece, and ends at the exit or in a jar. When a piece breaks, its contents are
 * handed back, the chain is cleared and, if the hub still stands, walked anew. Routines outlive
 * such changes, so after each wait they check the chain again before they use it.
 */
#include "world/tubes/TubeMotor.h"

#include "abilities/ISpecialty.h"
#include "abilities/dash/PinkFlash.h"
#include "abilities/drills/DrillBase.h"
#include "abilities/drills/TornadoDive.h"
#include "abilities/drills/VortexSpin.h"
#include "abilities/flight/Backflip.h"
#include "abilities/impact/Dropshock.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(TubeMotor);
REGISTER_COMPONENT(TubeSensorDetector);
REGISTER_COMPONENT(TubeBulge);

namespace {

// The phase shifts a particle within its cycle, which runs from 0 to 1. Along and across are
// multiples of half the size of the sensor or of the exit piece, measured in a frame turned to the
// flow. Bubble picks the bubble sprite over the sand one.
struct ParticleRow {
    float phase;
    float along;
    float across;
    bool bubble;
};

// Negative along values lie outside the mouth, because the sensor angle points into the tube. The
// particles start there and are drawn inwards.
constexpr std::array<ParticleRow, 6> EntryParticles{{
    {0.0f, -1.1f, 0.8f, true},
    {0.5f, -0.6f, 0.8f, false},
    {0.25f, -1.2f, -0.25f, false},
    {0.8f, -0.5f, -0.8f, false},
    {0.35f, -0.8f, 0.5f, true},
    {0.6f, -0.6f, -0.4f, true},
}};

// Along values above 1 lie beyond the edge of the exit piece. These rows are played backwards, so
// each one names where its particle ends up and not where it appears.
constexpr std::array<ParticleRow, 5> ExitParticles{{
    {0.0f, 2.3f, 0.4f, false},
    {0.8f, 3.0f, 0.2f, true},
    {0.4f, 2.7f, -0.3f, false},
    {0.2f, 2.4f, -0.4f, true},
    {0.65f, 3.2f, 0.1f, false},
}};

// A null block is never contained, even if the list holds a null. BuildChain leans on this when it
// asks for a chain anchor that has not been set yet.
bool Contains(const std::vector<Ref<BlockObject>>& blocks, const Ref<BlockObject>& block)
{
    return block && std::ranges::find(blocks, block) != blocks.end();
}

Vec2 Flat(Vec3 point)
{
    return {point.x, point.y};
}

float Radians(float degrees)
{
    return degrees * Pi / 180.0f;
}

bool IsStraightOrBend(std::string_view id)
{
    return id == TubeMotor::BlockExtension || id == TubeMotor::BlockTurnLeft || id == TubeMotor::BlockTurnRight;
}

bool IsBend(std::string_view id)
{
    return id == TubeMotor::BlockTurnLeft || id == TubeMotor::BlockTurnRight;
}

Ref<Transform> Port(const BlockObject& element, std::string_view name)
{
    return element.GetTransform()->Find(name);
}

/// "PortA" when it is strictly closer to the point, else "PortB".
Ref<Transform> PortCloserTo(Ref<Transform> a, Ref<Transform> b, Vec2 point)
{
    if (!a || !b) {
        return a ? a : b;
    }
    return Length(Flat(a->Position()) - point) < Length(Flat(b->Position()) - point) ? a : b;
}

// With only one port present that port is returned, and with none the result is null. On equal
// distances the second one wins.
Ref<Transform> PortFartherFrom(Ref<Transform> a, Ref<Transform> b, Vec2 point)
{
    if (!a || !b) {
        return a ? a : b;
    }
    return Length(Flat(a->Position()) - point) > Length(Flat(b->Position()) - point) ? a : b;
}

// Gives the far port only when both exist. If either is missing the result is null, since the one
// that is left counts as the closer, so callers need a fallback.
Ref<Transform> OtherPort(const BlockObject& element, Vec2 seenFrom)
{
    const Ref<Transform> a = Port(element, "PortA");
    const Ref<Transform> b = Port(element, "PortB");
    return PortCloserTo(a, b, seenFrom) == a ? b : a;
}

void SetTrailPaused(Bird& bird, bool paused)
{
    if (const Ref<BirdAnimator> animator = bird.GetBirdAnimator()) {
        if (const Ref<TrailParticles> trail = animator->GetTrailParticles()) {
            trail->PauseEmitting(paused);
        }
    }
}

void Post(std::string_view sound, Ref<GameObject> on)
{
    AudioWrapper::Instance()->PostEvent(std::string(sound), on);
}

} // namespace

// Carried

Ref<GameObject> TubeMotor::Carried::Object() const
{
    // At most one of bird and block is meant to be set, and a bird goes first. With neither, or
    // once the held thing is destroyed, the result is null, which the routines test after their
    // waits.
    if (bird) {
        return bird->GetGameObject();
    }
    return block ? block->GetGameObject() : nullptr;
}

Ref<Rigidbody2D> TubeMotor::Carried::Body() const
{
    if (bird) {
        return bird->GetRigidbody2D();
    }
    return block ? block->Body() : nullptr;
}

Ref<Collider2D> TubeMotor::Carried::Collider() const
{
    if (bird) {
        return bird->GetCollider2D();
    }
    return block ? block->BlockCollider() : nullptr;
}

// Set-up

void TubeMotor::Describe(Fields& fields)
{
    fields.Add("tubeSprites", m_tubeSprites);
    fields.Add("animationObject", m_animationObject);
    fields.Add("motorFps", m_motorFps);
    fields.Add("sensorOffset", m_sensorOffset);
    fields.Add("sensorCollider", m_sensorCollider);
    fields.Add("transmitSpeed", m_transmitSpeed);
    fields.Add("exitSpeed", m_exitSpeed);
    fields.Add("bubbleSprite", m_bubbleSprite);
    fields.Add("sandSprite", m_sandSprite);
}

void TubeMotor::Start()
{
    GameEvents::GamePlay::BlockDestroyed.Add(this, &TubeMotor::OnChainElementDestroyed);
    GameEvents::GamePlay::GamePauseMenu.Add(this, &TubeMotor::PauseMotorSound);
    GameEvents::GamePlay::OnCutSceneStarted.Add(this, &TubeMotor::PauseMotorSound);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &TubeMotor::ResumeMotorSound);
    Post(MotorSound, GetGameObject());
}

// The model is kept for the jar and for the eagle check, both of which cope with its being null
// before this call. The chain can be walked only now, when the level's joints are there to follow.
void TubeMotor::OnLevelReady(GameModelTarnwick& model)
{
    m_model = &model;
    BuildChain();
}

void TubeMotor::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(std::string(MotorSound), GetGameObject());
}

void TubeMotor::OnDestroy()
{
    // Collision pairs that are still switched off belong to cooldown routines that will not
    // finish, so they are switched on here. The list is exchanged for an empty one first, so that
    // no pair is handled twice.
    for (const auto& [first, second] : std::exchange(m_activeCollisionIgnores, {})) {
        if (first && second) {
            Physics2D::IgnoreCollision(first, second, false);
        }
    }
    TearDownParticles();
    TearDownSensor();
}

void TubeMotor::PauseMotorSound()
{
    if (GetGameObject()->ActiveSelf()) {
        AudioWrapper::Instance()->PauseEvent(std::string(MotorSound), 0.0f);
    }
}

void TubeMotor::ResumeMotorSound()
{
    if (GetGameObject()->ActiveSelf()) {
        AudioWrapper::Instance()->ResumeEvent(std::string(MotorSound), 0.0f);
    }
}

bool TubeMotor::IsElement(std::string_view id) const
{
    return std::ranges::find(m_elementBlocks, id) != m_elementBlocks.end();
}

bool TubeMotor::IsIgnored(std::string_view id) const
{
    return std::ranges::find(m_ignoreBlocks, id) != m_ignoreBlocks.end();
}

bool TubeMotor::IsInTransit(const Carried& object) const
{
    return std::ranges::find(m_blocksInTransit, object) != m_blocksInTransit.end();
}

// The chain

void TubeMotor::BuildChain()
{
    m_Chain.clear();
    const Ref<BlockObject> hub = GetComponent<BlockObject>();
    if (!hub || !hub->GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    // The hub counts as seen from the start, so that no branch walks back through it into the
    // other one.
    std::vector<Ref<BlockObject>> visited{hub};
    std::vector<Branch> branches;
    for (const BlockObject::JointConnection& connection : hub->JointConnections()) {
        if (!connection.Joint) {
            continue;
        }
        const Ref<BlockObject> other = connection.Block1 == hub ? connection.Block2 : connection.Block1;
        if (!other || !other->GetGameObject()->ActiveInHierarchy() || !IsElement(other->BlockId())
            || Contains(visited, other)) {
            continue;
        }
        Branch branch;
        CollectBranch(other, visited, branch);
        // A third branch is walked, so that its pieces count as seen, and then dropped.
        if (branches.size() < 2) {
            branches.push_back(std::move(branch));
        }
    }
    if (branches.empty()) {
        return;
    }
    const auto holds = [](const Branch& branch, const Ref<BlockObject>& block) { return Contains(branch, block); };
    Branch mouth;
    Branch rest;
    if (branches.size() == 1) {
        const Branch& a = branches[0];
        // With a single branch the hub is itself one end. The branch lies before the hub if it
        // holds the old head or if the hub was the old tail; otherwise, as on a first build, the
        // hub becomes the mouth.
        if ((m_originalChainHead && holds(a, m_originalChainHead)) || m_originalChainTail == hub) {
            mouth = a;
        } else {
            rest = a;
        }
    } else {
        const Branch& a = branches[0];
        const Branch& b = branches[1];
        bool mouthIsA = false;
        // The remembered ends decide first, so the flow keeps its direction when pieces are lost.
        // Only when neither branch holds an old end does the kind of the last piece in the first
        // branch settle it.
        if (holds(a, m_originalChainHead) || holds(b, m_originalChainTail)) {
            mouthIsA = true;
        } else if (holds(b, m_originalChainHead) || holds(a, m_originalChainTail)) {
            mouthIsA = false;
        } else {
            mouthIsA = a.back()->BlockId() == EndBlockDef;
        }
        mouth = mouthIsA ? a : b;
        rest = mouthIsA ? b : a;
    }
    // A branch is listed from the hub outwards, so the mouth's branch has to be reversed. With a
    // mouth branch of A, B and a rest of C, the chain becomes B, A, hub, C.
    m_Chain.assign(mouth.rbegin(), mouth.rend());
    m_Chain.push_back(hub);
    m_Chain.insert(m_Chain.end(), rest.begin(), rest.end());
    UpdateChainAnchors();
    CreateSensor();
}

// Walks depth first and appends each piece as it is reached, so the piece next to the hub comes
// first. The visited list is shared between branches, which ends the walk in a closed ring and
// keeps a piece from being listed twice.
void TubeMotor::CollectBranch(Ref<BlockObject> block, std::vector<Ref<BlockObject>>& visited, Branch& branch) const
{
    if (Contains(visited, block)) {
        return;
    }
    visited.push_back(block);
    branch.push_back(block);
    // Copied, since nothing here may change the list that is walked.
    const std::vector<BlockObject::JointConnection> connections = block->JointConnections();
    for (const BlockObject::JointConnection& connection : connections) {
        if (!connection.Joint) {
            continue;
        }
        const Ref<BlockObject> other = connection.Block1 == block ? connection.Block2 : connection.Block1;
        if (other && other->GetGameObject()->ActiveInHierarchy() && IsElement(other->BlockId())) {
            CollectBranch(other, visited, branch);
        }
    }
}

// An end is replaced only when it is no longer in the chain. The one that survives a break is what
// tells the next BuildChain which way the tube flows.
void TubeMotor::UpdateChainAnchors()
{
    if (!m_originalChainHead || !Contains(m_Chain, m_originalChainHead)) {
        m_originalChainHead = m_Chain.front();
    }
    if (!m_originalChainTail || !Contains(m_Chain, m_originalChainTail)) {
        m_originalChainTail = m_Chain.back();
    }
}

// Needs a finished chain, since the sensor hangs on the first piece and the exit angle comes from
// the last two. It also sets everything else that depends on the order: the hub's index, the
// particles and the pieces that are held still. Any earlier sensor is removed first, so a rebuild
// does not leave two.
void TubeMotor::CreateSensor()
{
    if (m_Chain.empty()) {
        return;
    }
    TearDownSensor();
    const Ref<BlockObject> mouth = m_Chain.front();
    const Ref<Transform> mouthTransform = mouth->GetTransform();
    m_sensor = GameObject::Create(SensorName);
    m_sensor->SetLayer(GetGameObject()->Layer());
    m_sensor->GetTransform()->SetParent(mouthTransform);
    const Ref<Transform> sensor = m_sensor->GetTransform();
    // An EnterPoint counts only as a direct child, because its local position is taken over as it
    // is and would mean another place under a deeper parent.
    if (const Ref<Transform> enter = mouthTransform->Find("EnterPoint"); enter && enter->Parent() == mouthTransform) {
        sensor->SetLocalPosition(enter->LocalPosition());
        m_sensorAngle = Radians(enter->Angle());
    } else if (IsStraightOrBend(mouth->BlockId()) && m_Chain.size() > 1) {
        // The opening is the port away from the second piece, and the angle runs from it to the
        // piece's middle, into the tube. With the mouth at (0, 0), ports at (-0.5, 0) and (0.5, 0)
        // and the next piece at (1, 0), the sensor sits at (-0.5, 0) and the angle is 0.
        const Ref<Transform> opening
            = PortFartherFrom(Port(*mouth, "PortA"), Port(*mouth, "PortB"), m_Chain[1]->Position());
        const Vec2 at = opening ? Flat(opening->Position()) : mouth->Position();
        sensor->SetPosition(Vec3(at, sensor->Position().z));
        m_sensorAngle = AngleOf(mouth->Position() - at) * Pi / 180.0f;
    } else {
        sensor->SetLocalPosition(Vec3(m_sensorOffset, 0.0f));
        m_sensorAngle = Radians(mouthTransform->Angle());
    }
    sensor->SetLocalAngle(0.0f);
    const Ref<BoxCollider2D> box = m_sensor->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(m_sensorCollider);
    box->SetDensity(0.0f);
    m_sensor->AddComponent<TubeSensorDetector>()->Motor = this;

    const auto hub = std::ranges::find(m_Chain, GetComponent<BlockObject>());
    // Marks where a drilling bird stops: it breaks the pieces before this index and not the hub.
    // It is -1 when the hub is not in the chain.
    m_hubIndex = hub == m_Chain.end() ? -1 : static_cast<int>(hub - m_Chain.begin());

    // The exit angle follows the same cases as EjectDirection, so that the particles stream the
    // way things are thrown out. A change to one has to be made in the other.
    const Ref<BlockObject> last = m_Chain.back();
    const Ref<BlockObject> before = m_Chain.size() > 1 ? m_Chain[m_Chain.size() - 2] : last;
    if (last->BlockId() == BlockExtension) {
        m_exitAngle = AngleOf(last->Position() - before->Position()) * Pi / 180.0f;
    } else if (IsBend(last->BlockId())) {
        const Ref<Transform> other = OtherPort(*last, before->Position());
        m_exitAngle = other ? AngleOf(Flat(other->Position()) - last->Position()) * Pi / 180.0f : 0.0f;
    } else {
        m_exitAngle = Radians(last->GetTransform()->Angle());
    }
    InitParticles();
    HandleUnbreakableExternalJoints();
}

// Holds a piece still when a joint with infinite break force or infinite break torque ties it to a
// static body outside the chain. Joints between two chain pieces are passed over.
void TubeMotor::HandleUnbreakableExternalJoints()
{
    for (const Ref<BlockObject>& element : m_Chain) {
        for (const BlockObject::JointConnection& connection : element->JointConnections()) {
            if (!connection.Joint
                || (connection.Joint->BreakForce() != Infinity && connection.Joint->BreakTorque() != Infinity)) {
                continue;
            }
            const Ref<BlockObject> other = connection.Block1 == element ? connection.Block2 : connection.Block1;
            if (!other || Contains(m_Chain, other) || !other->Body() || !other->Body()->IsStatic()) {
                continue;
            }
            const Ref<Rigidbody2D> body = element->Body();
            if (!body) {
                continue;
            }
            // The body type is noted only once. A second such joint, or a rebuild, would otherwise
            // record Kinematic as the type to go back to, and the piece would never move freely
            // again.
            const bool recorded
                = std::ranges::any_of(m_kineticChainBlocks, [&](const auto& entry) { return entry.first == element; });
            if (!recorded) {
                m_kineticChainBlocks.emplace_back(element, body->BodyType());
            }
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetLinearVelocity(Vec2());
        }
    }
}

// Makes one pool for both ends of the tube: the entry rows use slots 0 to 5 and the exit rows
// slots 6 to 10. The order of -1 puts the particles behind sprites of order 0 in the same layer.
void TubeMotor::InitParticles()
{
    TearDownParticles();
    for (int i = 0; i < ParticleCount; ++i) {
        const Ref<GameObject> particle = GameObject::Create("SuctionParticle", GetTransform());
        const Ref<SpriteRenderer> renderer = particle->AddComponent<SpriteRenderer>();
        renderer->SetSortingOrder(-1);
        m_particleObjects[static_cast<std::size_t>(i)] = particle;
        m_particleRenderers[static_cast<std::size_t>(i)] = renderer;
    }
}

void TubeMotor::TearDownParticles()
{
    for (Ref<GameObject>& particle : m_particleObjects) {
        if (particle) {
            Destroy(particle);
        }
        // The emptied slot is also the sign for DrawSuctionParticles to stop, as it tests the
        // first one.
        particle = {};
    }
    m_particleRenderers = {};
}

// Without a sensor nothing new is taken in, and StepSuctionTweens leaves the running tweens where
// they are.
void TubeMotor::TearDownSensor()
{
    if (m_sensor) {
        Destroy(m_sensor);
    }
    m_sensor = {};
}

// Forgets the chain but stops no routine. Objects under way wake up later and find either an empty
// chain or a rebuilt one, and the list of those waiting at the exit is left alone for them.
void TubeMotor::ClearChain()
{
    m_Chain.clear();
    m_hubIndex = -1;
    m_blocksInElement.clear();
    m_blocksInTransit.clear();
    m_pendingExits = 0;
}

// Puts the walk off until the frame is over. The chain is empty until then, so a second piece that
// breaks in the same frame is not found in it and starts no further rebuild.
Routine TubeMotor::DelayBuildChain()
{
    co_await EndOfFrame();
    BuildChain();
}

// Every frame

void TubeMotor::Update()
{
    StepMotorAnimation();
    StepSuctionTweens();
    DrawSuctionParticles();
}

void TubeMotor::StepMotorAnimation()
{
    if (m_tubeSprites.empty() || !m_animationObject || m_motorFps <= 0.0f) {
        return;
    }
    m_timer += Time::DeltaTime();
    const float period = 1.0f / m_motorFps;
    // A long frame may skip several sprites, and the remainder is kept so that the speed holds. At
    // 10 frames a second, 0.25 seconds on the timer moves two sprites on and leaves 0.05.
    while (m_timer >= period) {
        m_timer -= period;
        m_frameIndex = (m_frameIndex + 1) % static_cast<int>(m_tubeSprites.size());
    }
    m_animationObject->SetSprite(m_tubeSprites[static_cast<std::size_t>(m_frameIndex)]);
}

void TubeMotor::DrawSuctionParticle(
    int index, Vec2 origin, float angle, Vec2 offset, Vec2 end, float t, const Asset<Sprite>& sprite)
{
    const Ref<GameObject>& particle = m_particleObjects[static_cast<std::size_t>(index)];
    const Ref<SpriteRenderer>& renderer = m_particleRenderers[static_cast<std::size_t>(index)];
    if (!particle || !renderer) {
        return;
    }
    // Turns the offset from the flow's frame into the world's, then slides from that start to the
    // end as t goes from 0 to 1.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec2 start = origin + Vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
    const Vec2 at = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
    const Ref<Transform> transform = particle->GetTransform();
    transform->SetPositionAndAngle(at, AngleOf(end - start));
    // The sine makes a particle grow from nothing and shrink away again: the size is 0 at t = 0, 1
    // at t = 0.5 and near 0 at the end. That hides the jump back to the start.
    const float size = std::sin(Pi * t);
    transform->SetLocalScale(Vec3(0.5f * size, 0.25f * size, 1.0f));
    renderer->SetSprite(sprite);
}

void TubeMotor::DrawSuctionParticles()
{
    if (!m_particleObjects.front() || !m_sensor || m_Chain.empty()) {
        return;
    }
    const float now = Time::Now();
    {
        const Vec2 half = m_sensorCollider / 2.0f;
        const Vec2 origin = m_sensor->GetTransform()->Position2D();
        const Vec2 end = origin + 0.15f * Vec2(std::cos(m_sensorAngle), std::sin(m_sensorAngle));
        // The entry cycle lasts half a second. At 0.2 seconds p is 0.4, and a row with phase 0.8
        // gives 1.2, which wraps to 0.2.
        const float p = 2.0f * std::fmod(now, 0.5f);
        for (std::size_t i = 0; i < EntryParticles.size(); ++i) {
            const ParticleRow& row = EntryParticles[i];
            const float t = std::fmod(p + row.phase, 1.0f);
            DrawSuctionParticle(static_cast<int>(i), origin, m_sensorAngle, {row.along * half.x, row.across * half.y},
                end, t, row.bubble ? m_bubbleSprite : m_sandSprite);
        }
    }
    const Ref<BlockObject> last = m_Chain.back();
    if (!last) {
        return;
    }
    // Stands in when the last piece has no collider. It makes the end point below fall exactly on
    // the piece's middle.
    Vec2 half{0.15f};
    if (const Ref<Collider2D> collider = last->BlockCollider()) {
        half = collider->Bounds().Extents();
    }
    const Vec2 origin = last->Position();
    const Vec2 end = origin + (half.x - 0.15f) * Vec2(std::cos(m_exitAngle), std::sin(m_exitAngle));
    const float q = std::fmod(now, 0.65f) / 0.65f;
    for (std::size_t i = 0; i < ExitParticles.size(); ++i) {
        const ParticleRow& row = ExitParticles[i];
        // Here t falls as time passes, so the particles move from the end point out to their
        // offsets. At 0.13 seconds q is 0.2, and a row with phase 0 stands at 0.8.
        const float t = std::fmod(1.0f - q + row.phase, 1.0f);
        DrawSuctionParticle(static_cast<int>(EntryParticles.size() + i), origin, m_exitAngle,
            {row.along * half.x, row.across * half.y}, end, t, row.bubble ? m_bubbleSprite : m_sandSprite);
    }
}

// Taking in

void TubeMotor::OnBlockEntered(Ref<BlockObject> block)
{
    if (m_suctionPaused || !block || IsElement(block->BlockId()) || IsIgnored(block->BlockId())
        || !block->GetGameObject()->ActiveInHierarchy() || m_Chain.empty()) {
        return;
    }
    const Carried object{nullptr, block};
    const bool tweening
        = std::ranges::any_of(m_activeTweens, [&](const SuckerTween& tween) { return tween.Block == block; });
    const Ref<Rigidbody2D> body = block->Body();
    if (tweening || IsInTransit(object) || !body || body->IsStatic()) {
        return;
    }
    // The body must not fall or hit anything while the tween sets its place, and with its collider
    // off it cannot touch the sensor again.
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity(Vec2());
    if (const Ref<Collider2D> collider = block->BlockCollider()) {
        collider->SetEnabled(false);
    }
    block->RemoveJoints();
    block->DestroyAttachedRopes();
    // A motor that is swallowed itself must not go on sucking things in from inside this tube.
    if (const Ref<TubeMotor> swallowed = block->GetComponent<TubeMotor>()) {
        swallowed->PauseSuction();
    }
    SuckerTween tween;
    tween.Block = block;
    tween.StartPos = block->Position();
    tween.OriginalScale = block->GetTransform()->LocalScale();
    m_activeTweens.push_back(tween);
}

// Does for a bird what OnBlockEntered does for a block, and marks it as being in the tube.
// Restore, Eject and RestoreAllTweeningBlocks undo it, so a new setting here needs its counterpart
// in all three.
void TubeMotor::Freeze(Bird& bird)
{
    if (const Ref<Rigidbody2D> body = bird.GetRigidbody2D()) {
        body->SetGravityScale(0.0f);
        body->SetLinearVelocity(Vec2());
    }
    if (const Ref<Collider2D> collider = bird.GetCollider2D()) {
        collider->SetEnabled(false);
    }
    bird.SetBirdRemoveTimer(std::nullopt);
    bird.SetIsInTube(true);
    SetTrailPaused(bird, true);
}

void TubeMotor::SetAbilityAvailable(Bird& bird, bool available)
{
    if (const Ref<ISpecialty> ability = bird.Specialty()) {
        ability->SetSpecialtyAvailable(available);
    }
}

void TubeMotor::OnBirdEntered(Ref<Bird> bird)
{
    if (m_suctionPaused || !bird || !bird->GetGameObject()->ActiveInHierarchy() || m_Chain.empty()) {
        return;
    }
    const Carried object{bird, nullptr};
    // Only a bird in one of the two listed states is taken, and not one that is already in a tween
    // or in transit.
    const bool tweening
        = std::ranges::any_of(m_activeTweens, [&](const SuckerTween& tween) { return tween.BirdRef == bird; });
    const Bird::State state = bird->BirdState();
    if (tweening || IsInTransit(object) || (state != Bird::State::CFlying && state != Bird::State::DCollided)) {
        return;
    }
    // A dash under way keeps the bird out of the tube. If it is still only aiming, the aim is
    // cancelled and the bird is taken in.
    if (bird->GetBirdType() == BirdType::Rosk2) {
        const Ref<PinkFlash> dash = bird->GetComponent<PinkFlash>();
        if (bird->SpecialtyInAction() && !(dash && dash->IsAiming())) {
            return;
        }
        if (dash) {
            dash->CancelAimMode();
        }
    }
    if (bird->GetBirdType() == BirdType::Quenna) {
        if (const Ref<Backflip> backflip = bird->GetComponent<Backflip>()) {
            backflip->PrepareToHandleCollision();
        }
    }
    if (bird->GetBirdType() == BirdType::Pellix) {
        if (const Ref<Dropshock> dropshock = bird->GetComponent<Dropshock>()) {
            dropshock->CancelDropShock();
        }
    }
    SuckerTween tween;
    tween.BirdRef = bird;
    tween.StartPos = bird->GetTransform()->Position2D();
    tween.OriginalScale = bird->GetTransform()->LocalScale();
    // A bird with a running drill ability takes another path: it will break the pieces up to the
    // hub instead of gliding through them, and its ability counts as used up.
    if (IsDrillingAbilityActive(*bird)) {
        CancelDrillingAbility(*bird);
        Freeze(*bird);
        tween.IsDrillingBird = true;
        tween.WasSpecialtyAvailable = false;
    } else {
        const Ref<ISpecialty> ability = bird->Specialty();
        // Has to be read before the next line switches the ability off, or the bird would always
        // come out without it.
        tween.WasSpecialtyAvailable = ability && ability->SpecialtyAvailable();
        SetAbilityAvailable(*bird, false);
        Freeze(*bird);
        Post("SFX/Gameplay/VacuumTube/Suction", GetGameObject());
    }
    m_activeTweens.push_back(tween);
}

bool TubeMotor::IsDrillingAbilityActive(const Bird& bird)
{
    if (bird.GetBirdType() == BirdType::Fennick) {
        const Ref<VortexSpin> spin = bird.GetComponent<VortexSpin>();
        return spin && spin->IsAbilityActive();
    }
    if (bird.GetBirdType() == BirdType::Tazzle) {
        const Ref<TornadoDive> dive = bird.GetComponent<TornadoDive>();
        return dive && dive->IsAbilityActive();
    }
    return false;
}

// Both abilities are looked up whatever the bird's type, since a missing one is simply passed
// over.
void TubeMotor::CancelDrillingAbility(Bird& bird)
{
    if (const Ref<VortexSpin> spin = bird.GetComponent<VortexSpin>()) {
        spin->CancelAbility();
    }
    if (const Ref<TornadoDive> dive = bird.GetComponent<TornadoDive>()) {
        dive->CancelAbility();
    }
}

// Moves each caught object first to the sensor and then on to the middle of the mouth piece,
// shrinking it on the way. The whole trip takes 1 / m_transmitSpeed seconds, as long as one piece
// of tube.
void TubeMotor::StepSuctionTweens()
{
    if (m_activeTweens.empty() || !m_sensor || m_Chain.empty() || !m_Chain.front()) {
        return;
    }
    const Vec2 sensor = m_sensor->GetTransform()->Position2D();
    const Vec2 mouth = m_Chain.front()->Position();
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = m_activeTweens.size(); i-- > 0;) {
        SuckerTween& tween = m_activeTweens[i];
        const Ref<GameObject> object = tween.Object().Object();
        if (!object || !object->ActiveInHierarchy()) {
            m_activeTweens.erase(m_activeTweens.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        tween.Timer = std::min(tween.Timer + Time::DeltaTime() * m_transmitSpeed, 1.0f);
        // The second leg is complete a quarter of the timer's range after the split point, which
        // is where the factor 4 comes from.
        const Vec2 at = tween.Timer < TweenSplitPoint
            ? tween.StartPos + (sensor - tween.StartPos) * std::clamp(tween.Timer / TweenSplitPoint, 0.0f, 1.0f)
            : sensor + (mouth - sensor) * std::clamp((tween.Timer - TweenSplitPoint) * 4.0f, 0.0f, 1.0f);
        const Ref<Transform> transform = object->GetTransform();
        transform->SetPosition(Vec3(at, 0.0f));
        if (const Ref<Rigidbody2D> body = tween.Object().Body()) {
            body->SetPosition(at);
        }
        transform->SetLocalScale(tween.OriginalScale * (1.0f - ScaleReduction * tween.Timer));
        if (tween.Timer < 1.0f) {
            continue;
        }
        // The object travels the tube switched off, and gets its full size back now because
        // nothing later on the normal path sets it.
        object->SetActive(false);
        transform->SetLocalScale(tween.OriginalScale);
        // Copied first, because the erase leaves the reference pointing at another tween or past
        // the end.
        const SuckerTween done = tween;
        m_activeTweens.erase(m_activeTweens.begin() + static_cast<std::ptrdiff_t>(i));
        if (done.IsDrillingBird && done.BirdRef) {
            std::vector<Ref<BlockObject>> sections;
            // Takes the pieces before the hub. With the chain B, A, hub, C the index is 2, so B
            // and A are drilled. If the hub is itself the mouth the list is empty.
            const std::size_t end = m_hubIndex < 0 ? m_Chain.size() : static_cast<std::size_t>(m_hubIndex);
            sections.assign(m_Chain.begin(), m_Chain.begin() + static_cast<std::ptrdiff_t>(end));
            m_drillingBird = done.BirdRef;
            StartRoutine(DrillThroughChain(done.BirdRef, std::move(sections)));
        } else {
            StartRoutine(TransmitThroughChain(done.Object(), 0, done.WasSpecialtyAvailable));
        }
    }
}

// Passing through

void TubeMotor::LowerPendingExits()
{
    // Never goes below 0: ClearChain may have reset the count while objects were still waiting,
    // and each of those still lowers it once.
    m_pendingExits = std::max(m_pendingExits - 1, 0);
}

// Carries an object through one piece, then starts a new routine for the next. The object is
// passed by value, so it stays valid across the waits whatever happens to the lists.
Routine TubeMotor::TransmitThroughChain(Carried object, int index, bool wasSpecialtyAvailable)
{
    object.specialtyAvailable = wasSpecialtyAvailable;
    // The trip number is given once, at the mouth, and goes along from piece to piece. It tells
    // this passage from a later one of the same bird or block.
    if (index == 0) {
        object.trip = ++m_lastTrip;
    }
    m_blocksInElement[index].push_back(object);
    m_blocksInTransit.push_back(object);
    co_await Seconds(1.0f / m_transmitSpeed);
    // Comes before anything else after the wait, since an object that was pushed out may be flying
    // freely by now and must not be moved again.
    if (WasGivenBack(object)) {
        // The piece it was in broke and pushed it out: it is free, and the tube has nothing more to do with it.
        co_return;
    }
    if (const auto inElement = m_blocksInElement.find(index); inElement != m_blocksInElement.end()) {
        std::erase(inElement->second, object);
    }
    std::erase(m_blocksInTransit, object);
    if (!object.Object()) {
        co_return;
    }
    if (m_Chain.empty()) {
        // The tube is gone from under it: it is let go where it is.
        ReleaseInPlace(object, wasSpecialtyAvailable);
        co_return;
    }
    // The chain may have been rebuilt shorter during the wait. An object at index 4 of a chain
    // that now has 3 pieces comes out at the new last piece.
    if (index >= static_cast<int>(m_Chain.size())) {
        Restore(object, m_Chain.back(), wasSpecialtyAvailable);
        co_return;
    }
    const Ref<BlockObject> element = m_Chain[static_cast<std::size_t>(index)];
    if (element) {
        if (const Ref<TubeBulge> bulge = element->GetComponent<TubeBulge>()) {
            bulge->ShowBulge(1.0f / m_transmitSpeed);
        }
    }
    Post("SFX/Gameplay/VacuumTube/Stress", GetGameObject());
    if (index + 1 < static_cast<int>(m_Chain.size())) {
        StartRoutine(TransmitThroughChain(object, index + 1, wasSpecialtyAvailable));
        co_return;
    }
    // Only the last piece gets this far, so a jar swallows things at the end of the tube alone.
    if (element && element->BlockId() == ContainerBlockDef) {
        FinishInJar(object, element);
        co_return;
    }
    // Spaces out objects that arrive together. The first waits only the time of one piece, while a
    // third that finds two ahead of it waits two stagger delays longer.
    const float wait = static_cast<float>(m_pendingExits) * ExitStaggerDelay + 1.0f / m_transmitSpeed;
    ++m_pendingExits;
    // While it waits here the object is in neither the transit list nor a piece's list, so this
    // list is what lets ReleaseEverything find it.
    m_waitingAtExit.push_back(object);
    co_await Seconds(wait);
    std::erase(m_waitingAtExit, object);
    LowerPendingExits();
    if (!object.Object()) {
        co_return;
    }
    // The exit piece may have broken during the wait, even if a new chain stands. The object is
    // then let go where it is.
    if (m_Chain.empty() || !element || !Contains(m_Chain, element)) {
        ReleaseInPlace(object, wasSpecialtyAvailable);
        co_return;
    }
    Eject(object, element);
    if (object.bird) {
        object.bird->SetBirdRemoveTimer(std::nullopt);
        SetAbilityAvailable(*object.bird, wasSpecialtyAvailable);
    }
}

// Uses up the note it finds, so each trip that was broken off is reported once, to the one routine
// that was carrying it.
bool TubeMotor::WasGivenBack(const Carried& object)
{
    const auto found = std::ranges::find(m_givenBack, object.trip);
    if (found == m_givenBack.end()) {
        return false;
    }
    m_givenBack.erase(found);
    return true;
}

void TubeMotor::FinishInJar(const Carried& object, Ref<BlockObject> jar)
{
    // What vanishes in a jar is destroyed by the level's own rules, so that it scores and lets go of what it holds.
    const Ref<GameObject> held = object.Object();
    held->GetTransform()->SetPosition(Vec3(jar->Position(), 0.0f));
    if (object.bird) {
        object.bird->SetIsInTube(false);
        object.bird->OnDelete();
    } else if (m_model != nullptr && object.block) {
        m_model->DestroyBlock(object.block);
    } else {
        Destroy(held);
    }
}

void TubeMotor::ReleaseInPlace(const Carried& object, bool wasSpecialtyAvailable)
{
    Restore(object, nullptr, wasSpecialtyAvailable);
}

// Breaks the given pieces one by one, at the pace of a normal passage, then sends the bird through
// what remains. The list is its own copy, because m_Chain is cleared before the routine ends.
Routine TubeMotor::DrillThroughChain(Ref<Bird> bird, std::vector<Ref<BlockObject>> sections)
{
    TearDownSensor();
    TearDownParticles();
    for (const Ref<BlockObject>& section : sections) {
        co_await Seconds(1.0f / m_transmitSpeed);
        if (!bird) {
            m_drillingBird = {};
            co_return;
        }
        bird->SetBirdRemoveTimer(std::nullopt);
        if (section && section->GetGameObject()->ActiveInHierarchy()) {
            section->OnHit(section->MaxStrength());
        }
    }
    // A hit may not remove a piece at once. Building the chain while one still stands would put it
    // back into the tube, so the routine waits until all are gone.
    const auto standing = [&sections] {
        return std::ranges::any_of(sections,
            [](const Ref<BlockObject>& section) { return section && section->GetGameObject()->ActiveInHierarchy(); });
    };
    while (standing()) {
        co_await NextFrame();
    }
    // Cleared before the rebuild, so that breaks count again in OnChainElementDestroyed. If only
    // the hub is left the new chain is empty, and the bird is let go in place after one more wait.
    m_drillingBird = {};
    ClearChain();
    BuildChain();
    if (bird) {
        StartRoutine(TransmitThroughChain(Carried{bird, nullptr}, 0, false));
    }
}

// Giving back

void TubeMotor::Restore(const Carried& object, Ref<BlockObject> exit, bool wasSpecialtyAvailable)
{
    const Ref<GameObject> held = object.Object();
    if (!held) {
        return;
    }
    if (exit && exit->GetGameObject()->ActiveInHierarchy()) {
        Eject(object, exit);
    } else {
        held->SetActive(true);
        if (const Ref<Collider2D> collider = object.Collider()) {
            collider->SetEnabled(true);
        }
        if (const Ref<Rigidbody2D> body = object.Body()) {
            body->SetGravityScale(1.0f);
        }
    }
    if (object.bird) {
        object.bird->SetIsInTube(false);
        SetTrailPaused(*object.bird, false);
        object.bird->SetBirdRemoveTimer(std::nullopt);
        SetAbilityAvailable(*object.bird, wasSpecialtyAvailable);
    }
}

// Lets go of things that were still being sucked in, at the spot they had reached. Their scale has
// to be put back here, as the tween had already shrunk them. Joints and ropes that were cut on the
// way in stay cut.
void TubeMotor::RestoreAllTweeningBlocks()
{
    for (const SuckerTween& tween : m_activeTweens) {
        const Carried object = tween.Object();
        const Ref<GameObject> held = object.Object();
        if (!held) {
            continue;
        }
        held->SetActive(true);
        if (const Ref<Collider2D> collider = object.Collider()) {
            collider->SetEnabled(true);
        }
        if (const Ref<Rigidbody2D> body = object.Body()) {
            body->SetGravityScale(1.0f);
        }
        held->GetTransform()->SetLocalScale(tween.OriginalScale);
        if (tween.BirdRef) {
            tween.BirdRef->SetIsInTube(false);
            SetTrailPaused(*tween.BirdRef, false);
            SetAbilityAvailable(*tween.BirdRef, tween.WasSpecialtyAvailable);
        }
    }
    m_activeTweens.clear();
}

void TubeMotor::OnChainElementDestroyed(Ref<BlockObject> destroyed)
{
    const auto found = std::ranges::find(m_Chain, destroyed);
    if (!destroyed || found == m_Chain.end()) {
        return;
    }
    const Ref<BlockObject> hub = GetComponent<BlockObject>();
    const bool isHub = destroyed == hub;
    // A drilling bird breaks pieces on purpose, and DrillThroughChain rebuilds the chain once at
    // the end. Only the loss of the hub is handled at once, as there is then nothing to rebuild
    // from.
    if (m_drillingBird && !isHub) {
        return;
    }
    const int index = static_cast<int>(found - m_Chain.begin());
    const bool eagle = m_model != nullptr && m_model->IsZephrokAttack();
    // Level goals take the eagle's hit even when they are inside the tube, in whichever piece they
    // are. Those in the broken piece are then skipped below and not pushed out.
    if (eagle) {
        for (const auto& [element, objects] : m_blocksInElement) {
            for (const Carried& object : objects) {
                if (object.block && object.block->IsLevelGoal()) {
                    object.block->OnEagleHit(object.block->Strength());
                }
            }
        }
    }
    if (const auto inside = m_blocksInElement.find(index); inside != m_blocksInElement.end()) {
        // The contents go out through the piece before the broken one. If the mouth itself broke
        // there is none, and they are let go in place.
        const Ref<BlockObject> exit = index > 0 ? m_Chain[static_cast<std::size_t>(index - 1)] : nullptr;
        const std::vector<Carried> objects = inside->second;
        for (const Carried& object : objects) {
            if (eagle && object.block && object.block->IsLevelGoal()) {
                continue;
            }
            // The routine that carries the object is still waiting. This note makes it stop when
            // it wakes, instead of sending the freed object on.
            m_givenBack.push_back(object.trip);
            std::erase(m_blocksInTransit, object);
            Restore(object, exit, false);
        }
        m_blocksInElement.erase(index);
    }
    for (const auto& [element, type] : m_kineticChainBlocks) {
        if (element && element->Body()) {
            element->Body()->SetBodyType(type);
        }
    }
    m_kineticChainBlocks.clear();
    RestoreAllTweeningBlocks();
    TearDownSensor();
    TearDownParticles();
    if (isHub) {
        // Has to run before ClearChain, which empties the transit list that tells what is still
        // held.
        ReleaseEverything();
    }
    ClearChain();
    if (!isHub) {
        StartRoutine(DelayBuildChain());
    }
}

void TubeMotor::ReleaseEverything()
{
    // Gathered before the lists are cleared. Once the routines are stopped nothing else would
    // switch these objects on again, so they are released by hand at the end.
    std::vector<Carried> held = m_blocksInTransit;
    held.insert(held.end(), m_waitingAtExit.begin(), m_waitingAtExit.end());
    if (m_drillingBird) {
        held.push_back({m_drillingBird, nullptr});
    }
    m_blocksInTransit.clear();
    m_waitingAtExit.clear();
    m_blocksInElement.clear();
    m_givenBack.clear();
    m_drillingBird = {};
    StopAllRoutines();
    // Stopping the routines also cuts off the collision cooldowns, so their pairs are switched
    // back on here.
    for (const auto& [first, second] : std::exchange(m_activeCollisionIgnores, {})) {
        if (first && second) {
            Physics2D::IgnoreCollision(first, second, false);
        }
    }
    for (const Carried& object : held) {
        ReleaseInPlace(object, object.specialtyAvailable);
    }
}

// The exit

Vec2 TubeMotor::EjectDirection(Ref<BlockObject> exit) const
{
    if (!exit) {
        return {};
    }
    const auto found = std::ranges::find(m_Chain, exit);
    const Ref<BlockObject> previous = found == m_Chain.end() || found == m_Chain.begin() ? exit : *std::prev(found);
    Vec2 v;
    if (exit->BlockId() == BlockExtension) {
        v = exit->Position() - previous->Position();
    } else if (IsBend(exit->BlockId())) {
        const Ref<Transform> other = OtherPort(*exit, previous->Position());
        v = other ? Flat(other->Position()) - exit->Position() : Vec2();
    } else {
        const float angle = Radians(exit->GetTransform()->Angle());
        return {std::cos(angle), std::sin(angle)};
    }
    const float length = Length(v);
    return length > 0.00001f ? v / length : Vec2();
}

// Finds a place just past the exit piece, so that the object does not appear inside it. For a
// circle of radius 0.25 leaving to the right from a piece with half size 0.5, the reach is 0.25 +
// 0.5 + 0.1 = 0.85 from the piece's centre.
Vec2 TubeMotor::EjectPosition(const Transform& object, Ref<Collider2D> collider, Ref<BlockObject> exit, Vec2 direction)
{
    const Vec3 scale = object.LossyScale();
    float radius = 0.3f;
    Vec2 offset;
    if (const Ref<CircleCollider2D> circle = collider.As<CircleCollider2D>()) {
        radius = circle->Radius() * std::abs(scale.x);
        // Taken off the result, so that the circle itself and not the object's origin lands on the
        // computed spot.
        offset = {circle->Offset().x * scale.x, circle->Offset().y * std::abs(scale.y)};
    } else if (const Ref<BoxCollider2D> box = collider.As<BoxCollider2D>()) {
        const float along
            = std::abs(direction.x) > std::abs(direction.y) ? box->Size().x * scale.x : box->Size().y * scale.y;
        radius = std::abs(along) / 2.0f;
    }
    const Ref<Collider2D> elementCollider = exit ? exit->BlockCollider() : nullptr;
    Vec2 centre = exit ? exit->Position() : Flat(object.Position());
    float reach = radius + 0.3f + 0.1f;
    if (elementCollider) {
        const Rect bounds = elementCollider->Bounds();
        centre = bounds.Center();
        const Vec2 half = bounds.Extents();
        reach = radius + std::abs(direction.x * half.x + direction.y * half.y) + 0.1f;
    }
    return centre + direction * reach - offset;
}

// Placed before it is switched on, so that the object does not show up for a moment where it was
// swallowed. A bird's ability is not touched here; the callers set it afterwards.
void TubeMotor::Eject(const Carried& object, Ref<BlockObject> exit)
{
    const Ref<GameObject> held = object.Object();
    if (!held || !exit) {
        return;
    }
    const Vec2 direction = EjectDirection(exit);
    const Ref<Collider2D> collider = object.Collider();
    const Vec2 at = EjectPosition(*held->GetTransform(), collider, exit, direction);
    held->GetTransform()->SetPositionAndAngle(at, 0.0f);
    held->GetTransform()->SetPosition(Vec3(at, 0.0f));
    held->SetActive(true);
    if (const Ref<Rigidbody2D> body = object.Body()) {
        body->SetPosition(at);
        body->SetRotation(0.0f);
        body->SetLinearVelocity(direction * m_exitSpeed);
        body->SetGravityScale(1.0f);
    }
    if (collider) {
        collider->SetEnabled(true);
    }
    if (object.bird) {
        object.bird->SetIsInTube(false);
        SetTrailPaused(*object.bird, false);
    }
    Post("SFX/Gameplay/VacuumTube/PushOut", GetGameObject());
    StartRoutine(EjectCollisionCooldown(collider, exit->BlockCollider()));
}

// Keeps the object from bumping into the piece it has just left. The pair is listed while it is
// switched off, so that the collision can be restored if the motor goes before the wait is over.
Routine TubeMotor::EjectCollisionCooldown(Ref<Collider2D> object, Ref<Collider2D> element)
{
    if (!object || !element) {
        co_return;
    }
    m_activeCollisionIgnores.emplace_back(object, element);
    Physics2D::IgnoreCollision(object, element, true);
    co_await Seconds(ExitCollisionCooldown);
    if (object && element) {
        Physics2D::IgnoreCollision(object, element, false);
    }
    std::erase(m_activeCollisionIgnores, std::pair(object, element));
}

// The sensor and the bulge

void TubeSensorDetector::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (!Motor || !other) {
        return;
    }
    // The collider that touches may sit on a child, so the object that owns the body is asked for
    // its components.
    const Ref<GameObject> object
        = other->AttachedRigidbody() ? other->AttachedRigidbody()->GetGameObject() : other->GetGameObject();
    if (const Ref<Bird> bird = object->GetComponent<Bird>()) {
        if (bird->IsActiveAndEnabled()) {
            Motor->OnBirdEntered(bird);
        }
        // An object with a switched-off bird component ends here too and is not tried as a block.
        return;
    }
    if (const Ref<BlockObject> block = object->GetComponent<BlockObject>()) {
        Motor->OnBlockEntered(block);
    }
}

void TubeBulge::Describe(Fields& fields)
{
    fields.Add("bulgeSprites", m_bulgeSprites);
    fields.Add("animationObject", m_animationObject);
}

void TubeBulge::ShowBulge(float duration)
{
    if (!m_bulgeSprites.empty()) {
        StartRoutine(Bulge(duration));
    }
}

// Plays the sprites up and back down within the given time. Four sprites show 0, 1, 2, 3, 2, 1,
// each for a sixth of the duration, and rest on 0.
Routine TubeBulge::Bulge(float duration)
{
    const int count = static_cast<int>(m_bulgeSprites.size());
    const auto show = [this](int frame) {
        if (m_animationObject) {
            m_animationObject->SetSprite(m_bulgeSprites[static_cast<std::size_t>(frame)]);
        }
    };
    // A single sprite would make the divisor below 2 * 1 - 2 = 0.
    if (count == 1) {
        show(0);
        co_return;
    }
    const float frameTime = duration / static_cast<float>(2 * count - 2);
    for (int frame = 0; frame < count; ++frame) {
        show(frame);
        co_await Seconds(frameTime);
    }
    for (int frame = count - 2; frame >= 1; --frame) {
        show(frame);
        co_await Seconds(frameTime);
    }
    show(0);
}

} // namespace tarnwick
