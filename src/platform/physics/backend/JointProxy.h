#pragma once

#include "platform/physics/Joint2D.h"
#include "platform/physics/backend/Box2D.h"

namespace tarnwick {

class PhysicsWorld;

/// An enabled `Joint2D`'s side in the solver. The solver's joint comes and goes with the two bodies.
/// Its body A is the connected one, so that angles, translations and motors are those of the joint's own body.
class JointProxy {
public:
    JointProxy(Joint2D& owner, std::shared_ptr<PhysicsWorld> world);
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;
    ~JointProxy();

    static JointProxy& Of(b2Joint& joint);
    /// Null while the joint does not hold.
    static b2Joint* SteppedJoint(const Joint2D& joint);

    Joint2D& Component() const { return m_owner; }
    PhysicsWorld& World() const { return *m_world; }

    /// Drops the solver's joint; the next step makes it again if it can.
    void Release();
    void Retune();
    void BeforeStep();
    bool IsOverloaded() const;

private:
    /// The anchors in the bodies' unscaled frames.
    struct Anchors {
        Vec2 own;
        Vec2 connected;

        bool operator==(const Anchors&) const = default;
    };

    /// What a transform's lossy scale follows from: its own scale, and its parent with the parent's version, which
    /// moves on with any change above it.
    struct ScaleSource {
        ObjectId parent;
        std::uint32_t parentVersion = 0;
        Vec3 scale{1.0f};

        bool operator==(const ScaleSource&) const = default;
    };

    /// What the scaled anchors follow from: the anchors, the connected body and the scales of the two transforms.
    /// A body that only moves or turns leaves them as they were.
    struct AnchorSource {
        Vec2 own;
        Vec2 connected;
        ObjectId connectedBody;
        ScaleSource ownScale;
        ScaleSource connectedScale;

        bool operator==(const AnchorSource&) const = default;
    };

    /// Looked at first: the anchors, the connected body and the scale versions of the two transforms, which move on
    /// with any change to their scales or parents or those above them.
    struct AnchorVersions {
        Vec2 own;
        Vec2 connected;
        ObjectId connectedBody;
        std::uint32_t ownVersion = 0;
        std::uint32_t connectedVersion = 0;

        bool operator==(const AnchorVersions&) const = default;
    };

    static ScaleSource ScaleSourceOf(const Transform& transform);
    Anchors ScaledAnchors() const;
    /// `connected` is the connected body's transform, null without one.
    AnchorSource SourceOfAnchors(ObjectId connectedBody, const Transform& own, const Transform* connected) const;
    AnchorVersions VersionsOfAnchors(ObjectId connectedBody, const Transform& own, const Transform* connected) const;
    void Create();
    template <class Definition>
    void Create(Definition definition, b2Body& own, b2Body& connected);

    Joint2D& m_owner;
    std::shared_ptr<PhysicsWorld> m_world;
    b2Joint* m_joint = nullptr;
    Anchors m_anchors;
    AnchorSource m_anchorSource;
    AnchorVersions m_anchorVersions;
};

} // namespace tarnwick
