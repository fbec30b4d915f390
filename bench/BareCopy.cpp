/*
 * Keeps a second Box2D world matched to a real one, so that the solver can be stepped on its own.
 * Each synchronisation copies the settings, then bodies with their fixtures, then joints, which
 * need their bodies' copies to exist, and last looks for new contacts. Copies are found again by
 * the address of the real object, in maps kept in `State`. Each copied fixture also carries its
 * original's address, which lets the real world's filter judge the copy's pairs.
 */
#include "BareCopy.h"

#include <box2d/box2d.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace tarnwick {

namespace {

// Works only on fixtures made by `CopyFixtures`, which stores the original's address in the user
// data. The original must still be alive when the result is used.
b2Fixture* RealOf(b2Fixture* copy)
{
    return reinterpret_cast<b2Fixture*>(copy->GetUserData().pointer);
}

/// Keeps apart what the real world keeps apart, by asking its own filter.
struct SameFilter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        // The fallback judges the copies by their own filter data, which `CopyFixtures` has taken
        // over.
        return real != nullptr ? real->ShouldCollide(RealOf(a), RealOf(b)) : b2ContactFilter::ShouldCollide(a, b);
    }

    b2ContactFilter* real = nullptr;
};

/// What tells one shape from another, since a freed fixture's memory is soon given to the next.
struct ShapeKey {
    // A summary compared exactly, without tolerance: the values are read from the same real
    // fixture each time, so an untouched shape gives identical floats.
    const b2Fixture* fixture = nullptr;
    b2Shape::Type type = b2Shape::e_circle;
    float radius = 0.0f;
    int count = 0;
    b2Vec2 first{0.0f, 0.0f};

    bool operator==(const ShapeKey& other) const
    {
        return fixture == other.fixture && type == other.type && radius == other.radius && count == other.count
            && first == other.first;
    }
};

ShapeKey KeyOf(const b2Fixture& fixture)
{
    // The count and first point keep their defaults unless the shape sets them. A four-cornered
    // polygon gives 4 and its first corner, a circle gives 0 and its centre.
    ShapeKey key{&fixture, fixture.GetType(), fixture.GetShape()->m_radius};
    if (fixture.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
        key.count = polygon.m_count;
        key.first = polygon.m_vertices[0];
    } else if (fixture.GetType() == b2Shape::e_circle) {
        key.first = static_cast<const b2CircleShape&>(*fixture.GetShape()).m_p;
    } else if (fixture.GetType() == b2Shape::e_chain) {
        const auto& chain = static_cast<const b2ChainShape&>(*fixture.GetShape());
        key.count = chain.m_count;
        key.first = chain.m_vertices[0];
    } else if (fixture.GetType() == b2Shape::e_edge) {
        key.first = static_cast<const b2EdgeShape&>(*fixture.GetShape()).m_vertex1;
    }
    return key;
}

// The keys follow the order of the fixture list, so comparing two results also notices a fixture
// that was added, removed or moved in the list.
std::vector<ShapeKey> ShapesOf(const b2Body& body)
{
    std::vector<ShapeKey> keys;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        keys.push_back(KeyOf(*fixture));
    }
    return keys;
}

bool operator==(const b2MassData& a, const b2MassData& b)
{
    return a.mass == b.mass && a.I == b.I && a.center == b.center;
}

// Describes a new copy at the real body's present pose and speed. Mass is not part of a
// definition, so `CopyBody` brings it afterwards.
b2BodyDef DefinitionOf(const b2Body& body)
{
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    definition.allowSleep = body.IsSleepingAllowed();
    definition.awake = body.IsAwake();
    definition.fixedRotation = body.IsFixedRotation();
    definition.bullet = body.IsBullet();
    definition.enabled = body.IsEnabled();
    definition.gravityScale = body.GetGravityScale();
    return definition;
}

// Anchors are in each body's own coordinates, so they hold whatever pose the bodies have reached
// since the joint was made.
template <class Definition, class Joint>
void CopyAnchors(Definition& definition, const Joint& joint)
{
    definition.localAnchorA = joint.GetLocalAnchorA();
    definition.localAnchorB = joint.GetLocalAnchorB();
}

/// The same joint between the copies of its bodies; null for a kind that the game does not make.
b2Joint* CopyJoint(b2World& world, const b2Joint& real, b2Body* a, b2Body* b)
{
    const auto finish = [&](b2JointDef& definition) {
        definition.bodyA = a;
        definition.bodyB = b;
        definition.collideConnected = real.GetCollideConnected();
        return world.CreateJoint(&definition);
    };
    switch (real.GetType()) {
    case e_revoluteJoint: {
        const auto& joint = static_cast<const b2RevoluteJoint&>(real);
        b2RevoluteJointDef definition;
        CopyAnchors(definition, joint);
        // Taken from the real joint, not worked out from the present pose, so that limits count
        // from the same zero. With a reference of 0.5 and bodies now 0.7 radians apart, the
        // joint's angle is 0.2 in both worlds.
        definition.referenceAngle = joint.GetReferenceAngle();
        definition.enableLimit = joint.IsLimitEnabled();
        definition.lowerAngle = joint.GetLowerLimit();
        definition.upperAngle = joint.GetUpperLimit();
        definition.enableMotor = joint.IsMotorEnabled();
        definition.motorSpeed = joint.GetMotorSpeed();
        definition.maxMotorTorque = joint.GetMaxMotorTorque();
        return finish(definition);
    }
    case e_prismaticJoint: {
        const auto& joint = static_cast<const b2PrismaticJoint&>(real);
        b2PrismaticJointDef definition;
        CopyAnchors(definition, joint);
        definition.localAxisA = joint.GetLocalAxisA();
        definition.referenceAngle = joint.GetReferenceAngle();
        definition.enableLimit = joint.IsLimitEnabled();
        definition.lowerTranslation = joint.GetLowerLimit();
        definition.upperTranslation = joint.GetUpperLimit();
        definition.enableMotor = joint.IsMotorEnabled();
        definition.motorSpeed = joint.GetMotorSpeed();
        definition.maxMotorForce = joint.GetMaxMotorForce();
        return finish(definition);
    }
    case e_distanceJoint: {
        const auto& joint = static_cast<const b2DistanceJoint&>(real);
        b2DistanceJointDef definition;
        CopyAnchors(definition, joint);
        definition.length = joint.GetLength();
        definition.minLength = joint.GetMinLength();
        definition.maxLength = joint.GetMaxLength();
        definition.stiffness = joint.GetStiffness();
        definition.damping = joint.GetDamping();
        return finish(definition);
    }
    case e_weldJoint: {
        const auto& joint = static_cast<const b2WeldJoint&>(real);
        b2WeldJointDef definition;
        CopyAnchors(definition, joint);
        definition.referenceAngle = joint.GetReferenceAngle();
        definition.stiffness = joint.GetStiffness();
        definition.damping = joint.GetDamping();
        return finish(definition);
    }
    default:
        // `CopyJoints` then records nothing for this joint, and asks again at the next
        // synchronisation.
        return nullptr;
    }
}

/// What the game changes on a joint while it lives.
void CopyMotor(const b2Joint& real, b2Joint& copy)
{
    // Changing a motor wakes both bodies of the joint, so one that already matches is left alone.
    // Limits and the greatest torque or force are set only when the joint is created.
    if (real.GetType() == e_revoluteJoint) {
        const auto& from = static_cast<const b2RevoluteJoint&>(real);
        auto& to = static_cast<b2RevoluteJoint&>(copy);
        if (to.GetMotorSpeed() != from.GetMotorSpeed() || to.IsMotorEnabled() != from.IsMotorEnabled()) {
            to.EnableMotor(from.IsMotorEnabled());
            to.SetMotorSpeed(from.GetMotorSpeed());
        }
    } else if (real.GetType() == e_prismaticJoint) {
        const auto& from = static_cast<const b2PrismaticJoint&>(real);
        auto& to = static_cast<b2PrismaticJoint&>(copy);
        if (to.GetMotorSpeed() != from.GetMotorSpeed() || to.IsMotorEnabled() != from.IsMotorEnabled()) {
            to.EnableMotor(from.IsMotorEnabled());
            to.SetMotorSpeed(from.GetMotorSpeed());
        }
    }
}

} // namespace

struct BareCopy::State {
    struct Body {
        b2Body* copy = nullptr;
        // Keys of the real body's fixtures as they were when last copied, not of the copy's own.
        std::vector<ShapeKey> shapes;
        bool seen = false;
    };

    explicit State(b2World& from)
        : real(from)
        , world(from.GetGravity())
    {
        // Read once, so the real world must have its filter set before the copy is made.
        filter.real = from.GetContactManager().m_contactFilter;
        world.SetContactFilter(&filter);
    }

    void CopySettings()
    {
        if (world.GetGravity() != real.GetGravity()) {
            world.SetGravity(real.GetGravity());
        }
        // Turning sleep off wakes all bodies in Box2D, so this goes before `CopyBodies`, which
        // settles each body's sleep.
        world.SetAllowSleeping(real.GetAllowSleeping());
        world.SetWarmStarting(real.GetWarmStarting());
        world.SetContinuousPhysics(real.GetContinuousPhysics());
        world.SetSubStepping(real.GetSubStepping());
    }

    void CopyFixtures(const b2Body& from, Body& body)
    {
        // Destroying the head makes the next fixture the head, so the loop ends with an empty
        // list.
        while (b2Fixture* fixture = body.copy->GetFixtureList()) {
            body.copy->DestroyFixture(fixture);
        }
        for (const b2Fixture* fixture = from.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            b2FixtureDef definition;
            // Box2D clones the shape in `CreateFixture`, so the copy shares no geometry with the
            // real fixture.
            definition.shape = fixture->GetShape();
            definition.density = fixture->GetDensity();
            definition.friction = fixture->GetFriction();
            definition.restitution = fixture->GetRestitution();
            definition.restitutionThreshold = fixture->GetRestitutionThreshold();
            definition.isSensor = fixture->IsSensor();
            definition.filter = fixture->GetFilterData();
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(fixture);
            body.copy->CreateFixture(&definition);
        }
        // `CreateFixture` adds at the front, so real fixtures listed A, B, C end up as C, B, A in
        // the copy. Keys are therefore taken from the real body, or the next comparison would fail
        // on order alone.
        body.shapes = ShapesOf(from);
    }

    // The order matters: a change of type or fixtures makes Box2D work out the mass again, a
    // shifted centre of mass alters the linear velocity, and several setters can wake the body. So
    // type and shapes come first, mass next, speeds later and sleep at the end.
    void CopyBody(b2Body& from, Body& body)
    {
        b2Body& to = *body.copy;
        if (to.GetType() != from.GetType()) {
            to.SetType(from.GetType());
        }
        if (to.IsEnabled() != from.IsEnabled()) {
            to.SetEnabled(from.IsEnabled());
        }
        if (ShapesOf(from) != body.shapes) {
            CopyFixtures(from, body);
        }
        b2MassData mass;
        from.GetMassData(&mass);
        b2MassData copied;
        to.GetMassData(&copied);
        if (!(mass == copied)) {
            to.SetMassData(&mass);
        }
        // `SetTransform` also updates the broad phase, so a body that has not moved skips it.
        if (to.GetPosition() != from.GetPosition() || to.GetAngle() != from.GetAngle()) {
            to.SetTransform(from.GetPosition(), from.GetAngle());
        }
        to.SetLinearDamping(from.GetLinearDamping());
        to.SetAngularDamping(from.GetAngularDamping());
        to.SetGravityScale(from.GetGravityScale());
        to.SetBullet(from.IsBullet());
        // Changing this clears the spin, so it has to come before the angular velocity is
        // compared.
        to.SetFixedRotation(from.IsFixedRotation());
        to.SetSleepingAllowed(from.IsSleepingAllowed());
        // Setting a speed wakes a body and restarts its time to sleep, so only a speed that differs is set.
        if (to.GetLinearVelocity() != from.GetLinearVelocity()) {
            to.SetLinearVelocity(from.GetLinearVelocity());
        }
        if (to.GetAngularVelocity() != from.GetAngularVelocity()) {
            to.SetAngularVelocity(from.GetAngularVelocity());
        }
        // Putting a body to sleep also zeroes its speeds and forces.
        if (to.IsAwake() != from.IsAwake()) {
            to.SetAwake(from.IsAwake());
        }
    }

    void DestroyBody(b2Body* copy)
    {
        // Box2D destroys a body's joints along with it. Their entries must go first, while the
        // joints can still be asked for their bodies; later the map would hold dangling pointers.
        std::erase_if(joints,
            [copy](const auto& entry) { return entry.second->GetBodyA() == copy || entry.second->GetBodyB() == copy; });
        world.DestroyBody(copy);
    }

    // Marks and sweeps: all entries start unseen, the walk over the real world marks those it
    // meets, and the rest are destroyed. If the map knows A, B and C but the real list has only A
    // and C, B's copy goes.
    void CopyBodies()
    {
        for (auto& [from, body] : bodies) {
            body.seen = false;
        }
        for (b2Body* from = real.GetBodyList(); from != nullptr; from = from->GetNext()) {
            // A body met for the first time gets an empty entry here, whose null copy tells the
            // code below to create one.
            Body& body = bodies[from];
            body.seen = true;
            if (body.copy == nullptr) {
                const b2BodyDef definition = DefinitionOf(*from);
                body.copy = world.CreateBody(&definition);
                // This also records the shape keys, so `CopyBody` just below does not build the
                // fixtures a second time.
                CopyFixtures(*from, body);
            }
            CopyBody(*from, body);
        }
        std::erase_if(bodies, [this](const auto& entry) {
            if (!entry.second.seen) {
                // Changes `joints` and the world but not `bodies`, so it can run while `bodies` is
                // being swept.
                DestroyBody(entry.second.copy);
            }
            return !entry.second.seen;
        });
    }

    // Expects `CopyBodies` to have run, since it looks up both ends of a joint in `bodies`. Joints
    // met again move to `kept`, and what is left in the old map is destroyed.
    void CopyJoints()
    {
        std::unordered_map<const b2Joint*, b2Joint*> kept;
        for (b2Joint* from = real.GetJointList(); from != nullptr; from = from->GetNext()) {
            const auto found = joints.find(from);
            b2Joint* copy = found != joints.end() ? found->second : nullptr;
            // A known address is not enough, since a new joint can be given a freed one's memory.
            // A copy that links other bodies than the real joint does is made anew.
            if (copy != nullptr
                && (copy->GetBodyA() != bodies[from->GetBodyA()].copy
                    || copy->GetBodyB() != bodies[from->GetBodyB()].copy)) {
                world.DestroyJoint(copy);
                copy = nullptr;
            }
            if (copy == nullptr) {
                copy = CopyJoint(world, *from, bodies[from->GetBodyA()].copy, bodies[from->GetBodyB()].copy);
            }
            if (copy != nullptr) {
                CopyMotor(*from, *copy);
                kept.emplace(from, copy);
                joints.erase(from);
            }
        }
        for (const auto& [from, copy] : joints) {
            world.DestroyJoint(copy);
        }
        joints = std::move(kept);
    }

    // Held by reference, so the real world must outlive every `Synchronise`; its filter and
    // fixtures are needed during `Step` too.
    b2World& real;
    b2World world;
    SameFilter filter;
    // The copies in both maps belong to `world`, which frees them when it is destroyed.
    std::unordered_map<const b2Body*, Body> bodies;
    std::unordered_map<const b2Joint*, b2Joint*> joints;
};

BareCopy::BareCopy(b2World& real)
    : m_state(std::make_unique<State>(real))
{
    // Fills the empty world at once, so that a first `Step` already has bodies to move.
    Synchronise();
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
BareCopy::~BareCopy() = default;

void BareCopy::Synchronise()
{
    m_state->CopySettings();
    m_state->CopyBodies();
    m_state->CopyJoints();
    // Box2D hands out its contact manager as const, though the world itself is not. Calling this
    // here empties the broad phase's list of moved proxies, so the pair search for them does not
    // fall within `Step`.
    const_cast<b2ContactManager&>(m_state->world.GetContactManager()).FindNewContacts();
}

void BareCopy::Step(float seconds, int velocityIterations, int positionIterations)
{
    // Nothing is copied here: a second step without `Synchronise` between carries on from the
    // copy's own result.
    m_state->world.Step(seconds, velocityIterations, positionIterations);
}

} // namespace tarnwick
