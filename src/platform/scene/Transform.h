#pragma once

#include "platform/scene/Component.h"

#include <span>

namespace tarnwick {

enum class Keep { WorldPose, LocalPose };

class Transform;

/// Hears every change of a transform's world pose, its own or an ancestor's, so that what mirrors the pose need not
/// look at every transform to find the few that moved.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

protected:
    ~TransformWatcher() { StopWatching(); }
    /// Watches one transform at a time.
    void Watch(Transform& transform);
    void StopWatching();
    /// Called inside the change, which it must leave alone.
    virtual void OnTransformChanged() = 0;

private:
    friend class Transform;
    Transform* m_watched = nullptr;
    TransformWatcher* m_nextWatcher = nullptr;
};

/// An object's place in the tree and in the world. Angles are in degrees, anticlockwise, and are not wrapped.
/// A class derived from it that a template lists among its components takes the plain transform's place.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    /// "position", "rotation" (about z), "tilt" (about x and y) and "scale", all local.
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_position.z)); }
    float LocalAngle() const { return m_angle; }
    void SetLocalAngle(float degrees);
    /// Applied about z, then x, then y.
    Vec3 LocalEulerAngles() const { return {m_tilt, m_angle}; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, m_scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// Worked out without the rest of the world matrix when that is out of date, to the same value.
    Vec3 Position() const;
    Vec2 Position2D() const { return Position(); }
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position);
    float Angle() const;
    void SetAngle(float degrees);
    void SetPositionAndAngle(Vec2 position, float degrees);
    /// Moves in world space.
    void Translate(Vec2 offset) { SetPosition(Position2D() + offset); }
    void Rotate(float degrees) { SetLocalAngle(m_angle + degrees); }
    /// The product of the scales from the root down, with their signs.
    Vec3 LossyScale() const;
    Vec2 Right() const { return Direction(Angle()); }
    Vec2 Up() const { return Perpendicular(Right()); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1.0f); }
    Vec2 TransformPoint(Vec2 local) const { return TransformPoint(Vec3(local, 0.0f)); }
    /// An axis with a scale of zero gives zero.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 InverseTransformPoint(Vec2 world) const { return InverseTransformPoint(Vec3(world, Position().z)); }
    Vec2 TransformDirection(Vec2 local) const { return Rotated(local, Angle()); }
    Vec2 InverseTransformDirection(Vec2 world) const { return Rotated(world, -Angle()); }
    /// Changes whenever the world pose does, so that physics and layout can tell what moved.
    std::uint32_t Version() const { return m_version; }
    /// Changes whenever the lossy scale may have: a new scale or parent, its own or an ancestor's.
    std::uint32_t ScaleVersion() const { return m_scaleVersion; }

    Ref<Transform> Parent() const { return m_parent; }
    Ref<Transform> Root();
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Transform> Child(int index) const { return m_children.at(static_cast<std::size_t>(index)); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Transform>> Children() const;
    /// No copy: for walks that leave the tree as it is.
    std::span<Transform* const> ChildSpan() const { return m_children; }
    /// A descendant by its path, such as "View/Eyes", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// True for itself too.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    /// The local position was set, by anyone.
    virtual void OnLocalPositionChanged() {}
    /// The transform got another parent, or its place in a new tree. Runs in templates and on inactive objects too.
    virtual void OnParentChanged(Keep) {}

private:
    friend class GameObject;
    friend class TemplateBuilder;
    friend class TransformWatcher;
    friend class World;

    void MarkChanged();
    void MarkScaleChanged();
    /// Hangs the transform below `parent`, or among the roots, and tells nobody.
    void Link(Transform* parent);
    void Unlink();
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    std::vector<Transform*>* Siblings() const;
    /// -1 when the ancestors mirror this transform.
    float Handedness() const;

    /// What a child's pose is worked out from: this transform's world angle and depth, and the children's handedness.
    struct ChildFrame {
        /// The version it was worked out at.
        std::uint32_t version = 0;
        float angle = 0.0f;
        float handedness = 1.0f;
        float depth = 0.0f;
    };
    /// Kept until this transform or one above it changes, which moves its version on: the bodies below one parent,
    /// such as the links of a rope, are written back in every step.
    const ChildFrame& FrameForChildren() const;

    Vec3 m_position;
    Vec2 m_tilt;
    float m_angle = 0.0f;
    Vec3 m_scale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Mat4 m_localToWorld;
    mutable bool m_dirty = true;
    std::uint32_t m_version = 1;
    std::uint32_t m_scaleVersion = 1;
    TransformWatcher* m_watchers = nullptr;
    mutable ChildFrame m_childFrame;
};

} // namespace tarnwick
