/*
 * Fires a plunger on a rope when the cannon is hit or caught in an explosion, then pulls in what
 * it caught. Shoot creates the plunger, a leash joint and the first rope joint. Each physics step
 * then either feeds the rope with new nodes or, once it is almost fully out or the plunger has
 * stuck, reels it in, while Update draws a line through the nodes. The plunger itself decides in
 * its trigger callback what it sticks to and welds itself on, which IsPlunged reports back to the
 * cannon.
 */
#include "world/harpoons/Harpoon.h"

#include "audio/AudioWrapper.h"
#include "framework/helpers/VectorUtil.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelDataJoint.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(Harpoon);
REGISTER_COMPONENT(Plunger);

namespace {

/// One fixed step of reeling, whatever the step's length.
constexpr float ReelStep = 0.0167f;
constexpr float RopeNodeMass = 0.01f;

Ref<GameModelTarnwick> RunningModel()
{
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

// The distance between the two anchors as they are now, which can differ from the distance set on
// the joint.
float JointSpan(const Joint2D& joint)
{
    return Length(joint.WorldConnectedAnchor() - joint.WorldAnchor());
}

void Show(Ref<SceneObject> part, bool shown)
{
    if (part) {
        part->GetGameObject()->SetActive(shown);
    }
}

/// The nearest pair of points of two colliders and the unit normal from the first towards the second. Alternating
/// closest points converge on the nearest pair for convex shapes; where they overlap, the normal runs from the first
/// one's centre.
struct Separation {
    Vec2 point;
    Vec2 normal;
};

Separation SeparationBetween(const Collider2D& surface, const Collider2D& other)
{
    // Starts from the other collider's centre and projects to and fro, at most eight times,
    // stopping early when both points move less than 0.0001. For a box whose right side is at x =
    // 1 and a circle of radius 1 around (3, 0) level with it, the points settle at (1, 0) and (2,
    // 0), so the normal is (1, 0).
    Vec2 onOther = other.Bounds().Center();
    Vec2 onSurface = surface.ClosestPoint(onOther);
    for (int i = 0; i < 8; ++i) {
        const Vec2 nextOther = other.ClosestPoint(onSurface);
        const Vec2 nextSurface = surface.ClosestPoint(nextOther);
        const bool settled = Length(nextOther - onOther) < 1e-4f && Length(nextSurface - onSurface) < 1e-4f;
        onOther = nextOther;
        onSurface = nextSurface;
        if (settled) {
            break;
        }
    }
    Vec2 normal = onOther - onSurface;
    if (Length(normal) < 1e-4f) {
        normal = other.Bounds().Center() - surface.Bounds().Center();
    }
    // Colliders that share a centre give no direction at all, and straight up stands in, since a
    // zero vector cannot be normalized.
    return {onSurface, Length(normal) > 0.0f ? Normalized(normal) : Vec2(0.0f, 1.0f)};
}

} // namespace

// Harpoon

void Harpoon::Describe(Fields& fields)
{
    fields.Add("PlungerTemplate", PlungerTemplate);
    fields.Add("MinDistance", MinDistance);
    fields.Add("RemoveThreshold", RemoveThreshold);
    fields.Add("MinCollisionSpeed", m_minCollisionSpeed);
    fields.Add("m_PlungerSprite", m_PlungerSprite);
    fields.Add("m_RopeRenderer", m_RopeRenderer);
    fields.Add("m_Anchor", m_Anchor);
    fields.Add("m_ShotVelocity", m_ShotVelocity);
    fields.Add("m_MaxRopeLength", m_MaxRopeLength);
    fields.Add("m_RopePieceLength", m_RopePieceLength);
    fields.Add("m_ReelSpeed", m_ReelSpeed);
}

int Harpoon::MaxRopeSize() const
{
    // Rounds up, so that the pieces cover the whole length: 10 in pieces of 0.3 allows 34 joints.
    return static_cast<int>(std::ceil(m_MaxRopeLength / m_RopePieceLength));
}

bool Harpoon::IsPlunged() const
{
    if (!m_IsUsed || !m_Plunger) {
        return false;
    }
    const Ref<Plunger> plunger = m_Plunger->GetComponent<Plunger>();
    return plunger && plunger->IsPlunged();
}

void Harpoon::Start()
{
    m_Harpoon = GetComponent<BlockObject>();
    if (m_Harpoon) {
        m_Harpoon->OnExplosionDamage.Add(this, &Harpoon::OnCannonExplosion);
    }
    Show(m_PlungerSprite, true);
    m_Plunger = {};
    m_Reeling = false;
    m_IsTriggered = false;
    m_IsUsed = false;
    StopAllRoutines();
    // Clears what an earlier shot left, so that the cannon starts with no joints or nodes. The
    // rope holder stays and is used again by Shoot.
    DestroyRope();
    if (m_Harpoon) {
        m_Harpoon->AddCollisionResolver(
            this, [this](const Collision2D& collision) { return OnCannonCollision(collision); });
    }
}

void Harpoon::OnDestroy()
{
    DestroyRope();
}

bool Harpoon::OnCannonCollision(const Collision2D& collision)
{
    // A collision has to be faster than the limit, whereas an explosion sets the cannon off at any
    // strength.
    if (Length(collision.relativeVelocity) > m_minCollisionSpeed && !m_IsTriggered) {
        StartRoutine(FiringRoutine());
    }
    return false;
}

void Harpoon::OnCannonExplosion(float)
{
    if (!m_IsTriggered) {
        StartRoutine(FiringRoutine());
    }
}

Routine Harpoon::FiringRoutine()
{
    // Set before the wait, so that a second hit in the same frame does not start a second shot.
    m_IsTriggered = true;
    co_await EndOfFrame();
    Shoot();
}

Vec2 Harpoon::MuzzleOffset() const
{
    return m_Anchor ? Vec2(m_Anchor->LocalPosition()) : Vec2();
}

Vec2 Harpoon::PlungerAnchorOffset() const
{
    const Ref<Plunger> plunger = m_Plunger ? m_Plunger->GetComponent<Plunger>() : nullptr;
    return plunger && plunger->Anchor() ? Vec2(plunger->Anchor()->LocalPosition()) : Vec2();
}

void Harpoon::Shoot()
{
    m_IsTriggered = true;
    Show(m_PlungerSprite, false);
    const Ref<GameModelTarnwick> model = RunningModel();
    const Ref<GameObject> object = model ? BlockFactory::Instance()->CreateDynamicObject(PlungerTemplate) : nullptr;
    // The cannon then stays triggered but not used: it draws no rope, and further hits do not fire
    // it until Start runs again.
    if (!object || !m_Harpoon) {
        return;
    }
    const Ref<Transform> cannon = GetTransform();
    const Vec3 barrel = m_PlungerSprite ? m_PlungerSprite->GetTransform()->LocalPosition() : Vec3();
    object->GetTransform()->SetPosition(cannon->Position() + Vec3(Rotated(Vec2(barrel), cannon->Angle()), barrel.z));
    object->GetTransform()->SetAngle(cannon->Angle());
    object->GetTransform()->SetLocalScale(cannon->LocalScale());
    object->SetActive(true);
    m_Plunger = object->GetComponent<BlockObject>();
    model->LevelManager().AddBlock(m_Plunger);
    const Ref<Rigidbody2D> plungerBody = m_Plunger->Body();

    // The leash runs straight from muzzle to plunger beside the rope and limits their distance. It
    // can go slack, as it acts on the maximum distance alone.
    m_Joint = GetGameObject()->AddComponent<DistanceJoint2D>();
    m_Joint->SetAutoConfigureConnectedAnchor(false);
    m_Joint->SetAutoConfigureDistance(false);
    m_Joint->SetAnchor(MuzzleOffset());
    // PlungerAnchorOffset reads m_Plunger, so the plunger has to be assigned before this.
    m_Joint->SetConnectedAnchor(PlungerAnchorOffset());
    m_Joint->SetDistance(m_MaxRopeLength);
    m_Joint->SetMaxDistanceOnly(true);
    // The plunger starts at the barrel, so the two may not collide yet. OnPhysicsStep allows it
    // once they are apart.
    m_Joint->SetEnableCollision(false);
    m_Joint->SetConnectedBody(plungerBody);

    if (!m_RopeHolder) {
        // The holder is placed beside the cannon rather than under it, so the nodes are not
        // carried along by the cannon's transform.
        m_RopeHolder = GameObject::Create(m_Harpoon->Name() + "_Rope", cannon->Parent());
    }
    if (plungerBody) {
        plungerBody->AddForce(plungerBody->Mass() * m_ShotVelocity * cannon->Right(), ForceMode2D::Impulse);
    }
    m_IsUsed = true;
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/PlungerCannon/Activate", GetGameObject());
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/PlungerCannon/Fly", GetGameObject());
    if (m_RopeRenderer && m_Harpoon->GetSpriteRenderer()) {
        m_RopeRenderer->SetSortingOrder(m_Harpoon->GetSpriteRenderer()->SortingOrder() - 1);
    }
    // The rope grows from the plunger back to the muzzle, so the plunger is the first end that
    // FeedRope ties a node to.
    m_LastNode = plungerBody;
    m_LastAnchor = PlungerAnchorOffset();

    const Ref<DistanceJoint2D> first = GetGameObject()->AddComponent<DistanceJoint2D>();
    first->SetAutoConfigureConnectedAnchor(false);
    first->SetAutoConfigureDistance(false);
    first->SetAnchor(MuzzleOffset());
    first->SetConnectedAnchor(m_LastAnchor);
    // FeedRope adds a node once the gap reaches one piece. Twice that leaves slack, so this joint
    // does not brake the plunger before the node is in.
    first->SetDistance(2.0f * m_RopePieceLength);
    first->SetMaxDistanceOnly(true);
    first->SetConnectedBody(m_LastNode);
    // The front of m_Rope stays the joint on the cannon. Index 1 is the link nearest the muzzle
    // and the back is the one at the plunger, an order that feeding, reeling and drawing rely on.
    m_Rope.push_back(first);
}

float Harpoon::MeasureRopeLength() const
{
    float length = 0.0f;
    for (const Ref<DistanceJoint2D>& joint : m_Rope) {
        if (joint) {
            length += JointSpan(*joint);
        }
    }
    return length;
}

void Harpoon::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!m_IsUsed || !m_Joint) {
        return;
    }
    // The disabled collision also serves as the mark that the plunger has not left the cannon yet,
    // so the overlap is no longer asked for after that.
    if (!m_Joint->EnableCollision() && m_Harpoon && m_Harpoon->BlockCollider()) {
        m_Overlaps = m_Harpoon->BlockCollider()->Overlap();
        const Ref<Collider2D> plungerCollider = m_Plunger ? m_Plunger->BlockCollider() : nullptr;
        if (std::find(m_Overlaps.begin(), m_Overlaps.end(), plungerCollider) == m_Overlaps.end()) {
            m_Joint->SetEnableCollision(true);
        }
    }
    if (m_Reeling) {
        Reel(dt);
    } else {
        m_RopeLength = MeasureRopeLength();
        // Reeling starts within one unit of the full length: with a limit of 20, a measured 19.2
        // is enough and 18.9 is not.
        if (std::abs(m_MaxRopeLength - m_RopeLength) < 1.0f) {
            m_Reeling = true;
        }
        if (IsPlunged()) {
            m_Reeling = true;
            AudioWrapper::Instance()->StopEvent("SFX/Gameplay/PlungerCannon/Fly", GetGameObject());
        }
        if (m_Reeling) {
            // The leash takes on the present length first, so that reeling pulls from where the
            // plunger is and not from the longest distance allowed.
            m_Joint->SetDistance(m_RopeLength);
            AudioWrapper::Instance()->PostEvent("SFX/Gameplay/PlungerCannon/Reel", GetGameObject());
            Reel(dt);
        } else {
            FeedRope();
        }
    }
    if ((!m_Plunger || !m_Plunger->IsAlive()) && !m_Rope.empty() && m_Rope.back()) {
        // The last joint is the one tied to the plunger, so disabling it frees the loose end of
        // the rope.
        m_Rope.back()->SetEnabled(false);
    }
}

// Adds at most one node in a step, one piece away from the last node in the direction of the
// muzzle, and ties it between the cannon and that node. Does nothing once the rope has its full
// number of joints.
void Harpoon::FeedRope()
{
    if (static_cast<int>(m_Rope.size()) >= MaxRopeSize() || !m_LastNode || !m_Anchor || m_Rope.empty()) {
        return;
    }
    const Vec3 muzzle = m_Anchor->Position();
    const Vec3 last = Vec3(m_LastNode->Position(), 0.0f);
    const float gap = Length(muzzle - last);
    if (gap < m_RopePieceLength) {
        return;
    }
    const Vec2 toward = Normalized(Vec2(muzzle) - Vec2(last));
    const Ref<GameObject> node = GameObject::Create(
        fmt::format("RopeNode{}", m_Rope.size()), m_RopeHolder ? m_RopeHolder->GetTransform() : nullptr);
    node->GetTransform()->SetPosition(Vec3(Vec2(last) + toward * m_RopePieceLength, 0.0f));
    const Ref<Rigidbody2D> body = node->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // Automatic mass is worked out from colliders, and a node has none, so its mass is set by
    // hand.
    body->SetUseAutoMass(false);
    body->SetMass(RopeNodeMass);

    // The cannon's joint moves over to the new node, and the link below takes over its old
    // connection. The old anchor is therefore still needed there, and m_LastAnchor may change only
    // after that.
    m_Rope.front()->SetConnectedBody(body);
    m_Rope.front()->SetConnectedAnchor(Vec2());

    const Ref<DistanceJoint2D> link = node->AddComponent<DistanceJoint2D>();
    link->SetAutoConfigureConnectedAnchor(false);
    link->SetAutoConfigureDistance(false);
    link->SetAnchor(Vec2());
    link->SetConnectedAnchor(m_LastAnchor);
    link->SetDistance(m_RopePieceLength);
    link->SetMaxDistanceOnly(true);
    link->SetConnectedBody(m_LastNode);
    // Goes in right behind the cannon's joint, which keeps the list ordered from muzzle to
    // plunger.
    m_Rope.insert(m_Rope.begin() + 1, link);

    m_LastNode = body;
    m_LastAnchor = Vec2();
}

// Has two ways of working. With a live plunger it shortens rope and leash together and swallows
// nodes that reach the muzzle. Without one it drops the leash and draws the links shorter. Needs a
// valid m_Joint, which OnPhysicsStep checks.
void Harpoon::Reel(float dt)
{
    if (m_Plunger && m_Plunger->IsAlive()) {
        // The plunger is close enough, so the joints keep their lengths from here on.
        if (JointSpan(*m_Joint) <= MinDistance) {
            return;
        }
        // Starts from the measured length, so a rope that lags behind is not shortened faster than
        // it follows. At a reel speed of 10 a step takes off 0.167, from 5 to 4.833.
        const float length = std::max(MinDistance, MeasureRopeLength() - m_ReelSpeed * ReelStep);
        m_RopeLength = length;
        // Divides by one more than the number of joints: 9 joints at a length of 5 get 0.5 each,
        // 4.5 in all, so the rope is held a little tighter than the leash.
        const float share = length / static_cast<float>(m_Rope.size() + 1);
        for (const Ref<DistanceJoint2D>& joint : m_Rope) {
            joint->SetDistance(share);
        }
        m_Joint->SetDistance(std::max(MinDistance, length));
        if (m_Rope.size() >= 2 && m_Anchor && m_Rope.front()->ConnectedBody()) {
            const Ref<Rigidbody2D> nearest = m_Rope.front()->ConnectedBody();
            if (Length(nearest->Position() - Vec2(m_Anchor->Position())) < RemoveThreshold) {
                const Ref<DistanceJoint2D> taken = m_Rope[1];
                // The cannon's joint takes over the far end of the link on the swallowed node.
                // This has to happen before the node is destroyed, because that link goes with it.
                m_Rope.front()->SetConnectedBody(taken->ConnectedBody());
                m_Rope.front()->SetConnectedAnchor(taken->ConnectedAnchor());
                // Adding both distances bridges the gap the node leaves: 0.5 and 0.5 become 1, so
                // the next node is not jerked forward.
                m_Rope.front()->SetDistance(m_Rope.front()->Distance() + taken->Distance());
                if (m_LastNode == nearest) {
                    m_LastNode = taken->ConnectedBody();
                    m_LastAnchor = taken->ConnectedAnchor();
                }
                m_Rope.erase(m_Rope.begin() + 1);
                Destroy(nearest->GetGameObject());
            }
        }
        return;
    }
    // True once after the plunger is lost, as the body is cleared here.
    if (m_Joint->ConnectedBody()) {
        m_Joint->SetEnabled(false);
        m_Joint->SetConnectedBody(nullptr);
    }
    const float step = m_ReelSpeed * dt;
    m_RopeLength = std::max(MinDistance, m_RopeLength - step);
    if (m_Rope.size() >= 2) {
        const float target = m_RopeLength / static_cast<float>(m_Rope.size());
        // Starts at 1, so the joint on the cannon keeps its distance. The links close in on an
        // even share by at most one step per call: a length of 4 over 8 joints aims at 0.5 each.
        for (std::size_t i = 1; i < m_Rope.size(); ++i) {
            m_Rope[i]->SetDistance(MoveTowards(m_Rope[i]->Distance(), target, step));
        }
    }
}

void Harpoon::Update()
{
    if (!m_RopeRenderer) {
        return;
    }
    m_RopeRenderer->SetEnabled(m_IsUsed);
    if (!m_IsUsed) {
        return;
    }
    std::vector<Vec3> points;
    // Room for the nodes plus the muzzle and the plunger.
    points.reserve(m_Rope.size() + 2);
    points.push_back(m_Anchor ? m_Anchor->Position() : GetTransform()->Position());
    // Links sit on their nodes, so their own bodies give the points from muzzle to plunger. Index
    // 0 sits on the cannon, whose point is already in.
    for (std::size_t i = 1; i < m_Rope.size(); ++i) {
        if (m_Rope[i] && m_Rope[i]->AttachedRigidbody()) {
            points.push_back(Vec3(m_Rope[i]->AttachedRigidbody()->Position(), 0.0f));
        }
    }
    // With the plunger gone, the line ends at the last node.
    if (m_Plunger && m_Plunger->IsAlive()) {
        const Ref<Plunger> plunger = m_Plunger->GetComponent<Plunger>();
        points.push_back(
            plunger && plunger->Anchor() ? plunger->Anchor()->Position() : m_Plunger->GetTransform()->Position());
    }
    m_RopeRenderer->SetPositions(std::span<const Vec3>(points));
}

void Harpoon::DestroyRope()
{
    if (m_RopeHolder) {
        for (const Ref<Transform>& child : m_RopeHolder->GetTransform()->Children()) {
            Destroy(child->GetGameObject());
        }
    }
    // Links went with their nodes, but the first joint sits on the cannon's own object and has to
    // be removed by itself.
    for (const Ref<DistanceJoint2D>& joint : m_Rope) {
        Destroy(joint);
    }
    m_Rope.clear();
    Destroy(m_Joint);
    m_Joint = {};
    m_LastNode = {};
}

// Plunger

void Plunger::Describe(Fields& fields)
{
    fields.Add("AttachAngle", AttachAngle);
    fields.Add("m_Anchor", m_Anchor);
    fields.Add("m_Suction", m_Suction);
    fields.Add("m_Hitbox", m_Hitbox);
    fields.Method("IsAutoHarpoonPlunger", this, &Plunger::IsAutoHarpoonPlunger);
}

void Plunger::Start()
{
    m_Self = GetComponent<BlockObject>();
}

// Asking has an effect: a balloon or zeppelin takes a hit of its full strength here and is then
// refused, so the plunger bursts it and flies on.
bool Plunger::IsTarget(Ref<Collider2D> collider)
{
    // An automatic cannon's plungers only knock things about.
    if (m_IsAutoHarpoonPlunger || !collider) {
        return false;
    }
    // A collider may sit on a child, so the block is looked for on the object that carries the
    // body.
    const Ref<GameObject> object
        = collider->AttachedRigidbody() ? collider->AttachedRigidbody()->GetGameObject() : collider->GetGameObject();
    if (const Ref<BlockObject> block = object->GetComponent<BlockObject>()) {
        if (block->Definition().empty()) {
            return false;
        }
        if (block->Definition().find("Balloon") != std::string::npos
            || block->Definition().find("ZEPPELIN") != std::string::npos) {
            block->OnHit(block->MaxStrength());
            return false;
        }
    }
    const Ref<Rigidbody2D> body = collider->AttachedRigidbody();
    // Sticking needs a solid collider with a body that forces can move or that is static;
    // kinematic bodies are refused.
    return !collider->IsTrigger() && body && body->BodyType() != RigidbodyType2D::Kinematic;
}

void Plunger::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (IsTarget(other)) {
        TryStick(other);
    }
}

bool Plunger::TryStick(Ref<Collider2D> target)
{
    if (!m_Hitbox || !m_Suction || !target) {
        return false;
    }
    const Separation separation = SeparationBetween(*target, *m_Hitbox);
    const Vec2 cup = m_Suction->Right();
    // The angle, in radians, by which the cup misses facing straight into the surface. A cup along
    // (1, 0) against a normal of (-1, 0) gives acos(1) = 0. The clamp matters because rounding can
    // push the product just past 1, where acos gives no number.
    const float angle = std::acos(std::clamp(-Dot(cup, separation.normal), -1.0f, 1.0f));
    if (angle > AttachAngle) {
        return false;
    }
    const Ref<Transform> self = GetTransform();
    // The plunger is aligned for its first hold alone. Moving it again for a later one would
    // strain the joints it already has.
    if (!m_isPlunged) {
        self->SetAngle(-90.0f - VectorUtil::Angle(separation.normal));
        // Read after the turn, which moves the cup. The shift then brings the cup onto the contact
        // point and its depth to 0.
        const Vec3 suction = m_Suction->Position();
        self->SetPosition(self->Position() + Vec3(separation.point - Vec2(suction), -suction.z));
        if (const Ref<Rigidbody2D> body = m_Self ? m_Self->Body() : nullptr) {
            // The body gets the same pose as the transform, so that the joint below is made where
            // the plunger now is.
            body->SetPosition(Vec2(self->Position()));
            body->SetRotation(self->Angle());
        }
        AudioWrapper::Instance()->PostEvent("SFX/Gameplay/PlungerCannon/Hit", GetGameObject());
    }
    // Each hold adds a joint of its own, so one plunger can bind several bodies together.
    const Ref<FixedJoint2D> joint = GetGameObject()->AddComponent<FixedJoint2D>();
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetAnchor(Vec2(m_Suction->LocalPosition()));
    const Vec2 held = target->ClosestPoint(Vec2(m_Suction->Position()));
    joint->SetConnectedAnchor(Vec2(target->GetTransform()->InverseTransformPoint(Vec3(held, 0.0f))));
    joint->SetConnectedBody(target->AttachedRigidbody());
    m_Joints.push_back(joint);

    const Ref<GameObject> object
        = target->AttachedRigidbody() ? target->AttachedRigidbody()->GetGameObject() : target->GetGameObject();
    const Ref<BlockObject> other = object->GetComponent<BlockObject>();
    if (other && m_Self) {
        auto definition = std::make_shared<LevelDataJoint>();
        definition->end1 = m_Self->Name();
        definition->end2 = other->Name();
        definition->type = JointType::Weld;
        const BlockObject::JointConnection connection{joint, m_Self, other, m_Self->Name() + other->Name(), definition};
        // Both blocks record the connection, so that code walking the joints of either one finds
        // the other.
        other->JointConnections().push_back(connection);
        m_Self->JointConnections().push_back(connection);
    }
    m_isPlunged = true;
    return true;
}

} // namespace tarnwick
