/*
 * Keeps local position, turn, tilt and scale as the source of truth and derives world values from
 * them through the chain of parents. A change marks the whole subtree at once, moving versions on
 * and telling watchers, while matrices are worked out only when read. Setters for world values
 * convert into the parent's space and end in the local fields. Changes of parent go through
 * `Unlink` and `Link`, which keep the parent pointer and the sibling lists in step, and components
 * are notified once the tree is whole again.
 */
#include "platform/scene/Transform.h"

#include "platform/content/Fields.h"
#include "platform/scene/TreeRevision.h"
#include "platform/scene/World.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace tarnwick {
namespace {

// Scales first, then turns about z, x and y, then moves. With an angle of 90 and a scale of (2, 1,
// 1), the first column is (0, 2, 0), so local x points along the parent's y at twice the length.
Mat4 LocalMatrix(Vec3 position, Vec2 tilt, float angle, Vec3 scale)
{
    const Vec2 right = angle == 0.0f ? Vec2(1.0f, 0.0f) : Direction(angle);
    Mat4 matrix(Vec4(right * scale.x, 0.0f, 0.0f), Vec4(Perpendicular(right) * scale.y, 0.0f, 0.0f),
        Vec4(0.0f, 0.0f, scale.z, 0.0f), Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    if (tilt != Vec2()) {
        const Mat4 aboutY = glm::rotate(Mat4(1.0f), tilt.y * Deg2Rad, Vec3(0.0f, 1.0f, 0.0f));
        matrix = glm::rotate(aboutY, tilt.x * Deg2Rad, Vec3(1.0f, 0.0f, 0.0f)) * matrix;
    }
    // Set after the tilt, which would otherwise turn the position as well.
    matrix[3] = Vec4(position, 1.0f);
    return matrix;
}

float Unscale(float value, float scale)
{
    return scale != 0.0f ? value / scale : 0.0f;
}

Vec3 Unscale(Vec3 value, Vec3 scale)
{
    return {Unscale(value.x, scale.x), Unscale(value.y, scale.y), Unscale(value.z, scale.z)};
}

} // namespace

REGISTER_COMPONENT(Transform);

void Transform::Describe(Fields& fields)
{
    fields.Add("position", m_position);
    fields.Add("rotation", m_angle);
    fields.Add("tilt", m_tilt);
    fields.Add("scale", m_scale);
}

void Transform::OnFieldsChanged()
{
    // Fields are written straight into the members, past the setters, so both kinds of change are
    // assumed.
    MarkChanged();
    MarkScaleChanged();
}

void TransformWatcher::Watch(Transform& transform)
{
    // A watcher has a single next pointer and can stand in one list only, so it leaves the old one
    // first.
    StopWatching();
    m_watched = &transform;
    m_nextWatcher = std::exchange(transform.m_watchers, this);
}

void TransformWatcher::StopWatching()
{
    if (m_watched == nullptr) {
        return;
    }
    // Walks the pointers that lead to each watcher rather than the watchers, so the head of the
    // list is removed like any other.
    for (TransformWatcher** link = &m_watched->m_watchers; *link != nullptr; link = &(*link)->m_nextWatcher) {
        if (*link == this) {
            *link = m_nextWatcher;
            break;
        }
    }
    m_watched = nullptr;
    m_nextWatcher = nullptr;
}

Transform::~Transform()
{
    // Watchers may outlive the transform. Once detached, their own `StopWatching` returns early
    // instead of walking a list that is gone.
    while (m_watchers != nullptr) {
        TransformWatcher* watcher = std::exchange(m_watchers, m_watchers->m_nextWatcher);
        watcher->m_watched = nullptr;
        watcher->m_nextWatcher = nullptr;
    }
}

void Transform::MarkChanged()
{
    m_dirty = true;
    ++m_version;
    // The next pointer is read after the call, so a watcher must stay in the list while it is
    // being told.
    for (TransformWatcher* watcher = m_watchers; watcher != nullptr; watcher = watcher->m_nextWatcher) {
        watcher->OnTransformChanged();
    }
    // Goes on even below children that are already dirty, because their versions and watchers must
    // follow every change.
    for (Transform* child : m_children) {
        child->MarkChanged();
    }
}

void Transform::MarkScaleChanged()
{
    ++m_scaleVersion;
    for (Transform* child : m_children) {
        child->MarkScaleChanged();
    }
}

void Transform::SetLocalPosition(Vec3 position)
{
    // `exchange` returns the old value, so setting an equal position marks nothing and skips the
    // hook.
    if (std::exchange(m_position, position) != position) {
        MarkChanged();
        OnLocalPositionChanged();
    }
}

void Transform::SetLocalAngle(float degrees)
{
    if (std::exchange(m_angle, degrees) != degrees) {
        MarkChanged();
    }
}

void Transform::SetLocalEulerAngles(Vec3 degrees)
{
    m_tilt = degrees;
    m_angle = degrees.z;
    MarkChanged();
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(m_scale, scale) != scale) {
        MarkChanged();
        MarkScaleChanged();
    }
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetPosition(Vec2 position)
{
    // The point is taken at the parent's world depth, and the two-dimensional setter then leaves
    // the local z as it was.
    SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

// Counts the ancestors' scales but not its own: one parent scaled (-1, 1) gives -1, and two such
// ancestors cancel out.
float Transform::Handedness() const
{
    return m_parent != nullptr ? m_parent->Handedness() * Sign(m_parent->m_scale.x * m_parent->m_scale.y) : 1.0f;
}

// Below a mirrored parent at 30 degrees, a local angle of 20 gives 30 - 20 = 10. `SetAngle(10)`
// goes back the same way: (10 - 30) * -1 = 20.
float Transform::Angle() const
{
    return m_parent != nullptr ? m_parent->Angle() + m_angle * Handedness() : m_angle;
}

void Transform::SetAngle(float degrees)
{
    SetLocalAngle(m_parent != nullptr ? (degrees - m_parent->Angle()) * Handedness() : degrees);
}

const Transform::ChildFrame& Transform::FrameForChildren() const
{
    // Versions start at 1 and the empty frame at 0, so the first call always fills it.
    if (m_childFrame.version != m_version) {
        // As a child's own `Handedness` works it out from this one.
        m_childFrame = {m_version, Angle(), Handedness() * Sign(m_scale.x * m_scale.y), Position().z};
    }
    return m_childFrame;
}

void Transform::SetPositionAndAngle(Vec2 position, float degrees)
{
    // Every body that moves comes through here on each step: the object and its descendants are marked once for both.
    // Below a parent, the same values as `SetPosition` and `SetAngle` give, with the parent's angle, handedness and
    // depth worked out once for all its children.
    Vec2 planar = position;
    float localAngle = degrees;
    if (m_parent != nullptr) {
        const ChildFrame& frame = m_parent->FrameForChildren();
        planar = Vec2(m_parent->InverseTransformPoint(Vec3(position, frame.depth)));
        localAngle = (degrees - frame.angle) * frame.handedness;
    }
    const Vec3 localPosition(planar, m_position.z);
    // Both exchanges are statements of their own, since inside the `||` a changed position would
    // keep the angle from being stored.
    const bool hasMoved = std::exchange(m_position, localPosition) != localPosition;
    const bool hasTurned = std::exchange(m_angle, localAngle) != localAngle;
    if (hasMoved || hasTurned) {
        MarkChanged();
    }
    if (hasMoved) {
        OnLocalPositionChanged();
    }
}

Vec3 Transform::LossyScale() const
{
    return m_parent != nullptr ? m_parent->LossyScale() * m_scale : m_scale;
}

Vec3 Transform::Position() const
{
    if (!m_dirty) {
        return m_localToWorld[3];
    }
    // The matrix's last column is the local position as it is, and below a parent the parent's matrix times it, summed
    // in the order of their product, so that a body that moved need not work out its turn and scale to be found.
    if (m_parent == nullptr) {
        return m_position;
    }
    const Mat4& parent = m_parent->LocalToWorld();
    return parent[0] * m_position.x + parent[1] * m_position.y + parent[2] * m_position.z + parent[3] * 1.0f;
}

// Recursion brings the ancestors up to date first, so a clean matrix implies clean ones above it.
const Mat4& Transform::LocalToWorld() const
{
    if (m_dirty) {
        const Mat4 local = LocalMatrix(m_position, m_tilt, m_angle, m_scale);
        m_localToWorld = m_parent != nullptr ? m_parent->LocalToWorld() * local : local;
        m_dirty = false;
    }
    return m_localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    // Undone step by step, since a scale of zero leaves the matrix without an inverse.
    Vec3 point = (m_parent != nullptr ? m_parent->InverseTransformPoint(world) : world) - m_position;
    if (m_angle != 0.0f || m_tilt != Vec2()) {
        // Without position and scale the matrix is a pure rotation, whose transpose is its
        // inverse. For position (1, 0, 0), angle 90 and scale 2, the world point (1, 4, 0) becomes
        // (0, 4, 0), then (4, 0, 0), then (2, 0, 0).
        point = glm::transpose(LocalMatrix({}, m_tilt, m_angle, Vec3(1.0f))) * Vec4(point, 0.0f);
    }
    return Unscale(point, m_scale);
}

Ref<Transform> Transform::Root()
{
    return m_parent != nullptr ? m_parent->Root() : this;
}

// Null for the root of a tree outside the world, which stands in no list.
std::vector<Transform*>* Transform::Siblings() const
{
    if (m_parent != nullptr) {
        return &m_parent->m_children;
    }
    return m_gameObject->m_inWorld ? &World::Get().Roots() : nullptr;
}

void Transform::Link(Transform* parent)
{
    NoteTreeChange();
    m_parent = parent;
    if (auto* siblings = Siblings()) {
        siblings->push_back(this);
    }
    MarkChanged();
    MarkScaleChanged();
}

void Transform::Unlink()
{
    NoteTreeChange();
    // `Siblings` looks at `m_parent`, so the pointer is cleared only after the list has been
    // found.
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    m_parent = nullptr;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep)
{
    if (parent.Get() == m_parent || !Id().IsAlive()) {
        return;
    }
    // `IsChildOf` is true for the transform itself, so this refuses both a cycle and being one's
    // own parent.
    if (parent && (parent->IsChildOf(this) || parent->m_gameObject->m_inWorld != m_gameObject->m_inWorld)) {
        throw std::logic_error("\"" + ObjectName() + "\" cannot become a child of \"" + parent->ObjectName() + "\"");
    }
    const Ref<Transform> formerParent = m_parent;
    // Read while still linked, so an object that becomes a root keeps the scene name and
    // persistence of the tree it leaves.
    const GameObject& formerRoot = *Root()->m_gameObject;
    m_gameObject->m_sceneName = formerRoot.m_sceneName;
    m_gameObject->m_persistent = formerRoot.m_persistent;
    // World values must be taken before `Unlink`, after which they would equal the local ones.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec3 scale = LossyScale();

    Unlink();
    Link(parent.Get());
    if (keep == Keep::WorldPose) {
        m_position = parent ? parent->InverseTransformPoint(position) : position;
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        // A world scale of 6 below a parent scale of 2 becomes 3. An axis that the parent flattens
        // to zero can't be divided and keeps its local scale.
        for (int axis = 0; axis < 3; ++axis) {
            m_scale[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : m_scale[axis];
        }
        MarkScaleChanged();
        SetAngle(angle);
    }
    OnParentChanged(keep);

    m_gameObject->RefreshActivity();
    NotifyParentChanged();
    // Handlers may destroy either parent, so each reference is tested just before its use. An
    // empty one stands for the top level.
    for (const Ref<Transform>& changed : {formerParent, parent}) {
        if (changed) {
            changed->NotifyChildrenChanged();
        }
    }
}

void Transform::NotifyParentChanged()
{
    // Walks a list of references, each tested in turn, because a handler may destroy components
    // that come later.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component && component->m_awake) {
            component->OnTransformParentChanged();
        }
    }
}

void Transform::NotifyChildrenChanged()
{
    const auto& components = m_gameObject->m_components;
    // Goes by index and reads the size anew each time, since a handler may add components and so
    // invalidate iterators.
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (components[index]->m_awake && !components[index]->m_destroying) {
            components[index]->OnTransformChildrenChanged();
        }
    }
}

std::vector<Ref<Transform>> Transform::Children() const
{
    return {m_children.begin(), m_children.end()};
}

Ref<Transform> Transform::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // "View/Eyes" looks for "View" here and "Eyes" below it. Only the first child of a matching
    // name is followed, even if a later namesake has the rest of the path.
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &Transform::ObjectName);
    if (child == m_children.end()) {
        return {};
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const
{
    return ancestor.Get() == this || (m_parent != nullptr && m_parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const
{
    const auto* siblings = Siblings();
    return siblings != nullptr ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    auto* siblings = Siblings();
    if (siblings == nullptr) {
        return;
    }
    NoteTreeChange();
    std::erase(*siblings, this);
    // Clamped to the size after the removal, so the largest `int` means the end. Moving A to 1 in
    // A, B, C leaves B, C and then gives B, A, C.
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
    if (m_parent != nullptr) {
        m_parent->NotifyChildrenChanged();
    }
}

} // namespace tarnwick
