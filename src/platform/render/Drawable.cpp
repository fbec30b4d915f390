/*
 * Keeps the list of enabled drawables, with each one knowing its own index, and caches the group
 * that encloses each. A cached group holds until the shared epoch moves on or the drawable's own
 * epoch is set to 0.
 */
#include "platform/render/Drawable.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"

namespace tarnwick {

namespace {

// Every drawable leaves the list before it dies, so nothing is carried from one run of the engine to the next.
std::vector<Drawable*> activeDrawables;
// Raised before use, so numbers start at 1 and 0 is free to mean no group.
std::uint64_t lastCreationNumber = 0;
// Starts above 0, so that a drawable's epoch of 0 marks its cache as stale.
std::uint64_t groupEpoch = 1;

} // namespace

Drawable::Drawable()
    : m_creationNumber(++lastCreationNumber)
{
}

Drawable::~Drawable()
{
    Unregister();
}

void Drawable::Describe(Fields& fields)
{
    fields.Add("sortingLayer", m_sortingLayer);
    fields.Add("sortingOrder", m_sortingOrder);
}

bool Drawable::IsDrawnBy(const Camera& camera) const
{
    return camera.CullingMask().Contains(GetGameObject()->Layer());
}

SortingGroup* Drawable::EnclosingGroup() const
{
    if (m_groupEpoch == groupEpoch) {
        return m_group;
    }
    // Stored before the search, so that finding no group is remembered too.
    m_groupEpoch = groupEpoch;
    m_group = nullptr;
    for (Ref<Transform> node = GetTransform(); node && m_group == nullptr; node = node->Parent()) {
        SortingGroup* group = node->GetComponent<SortingGroup>().Get();
        if (group != nullptr && group != this && group->m_activeIndex >= 0) {
            m_group = group;
        }
    }
    return m_group;
}

std::span<Drawable* const> Drawable::Active()
{
    return activeDrawables;
}

void Drawable::OnEnable()
{
    m_groupEpoch = 0;
    if (m_activeIndex < 0) {
        m_activeIndex = static_cast<int>(activeDrawables.size());
        activeDrawables.push_back(this);
    }
}

void Drawable::OnDisable()
{
    Unregister();
}

void Drawable::OnTransformParentChanged()
{
    m_groupEpoch = 0;
}

void Drawable::ForgetGroups()
{
    ++groupEpoch;
}

void Drawable::Unregister()
{
    if (m_activeIndex < 0) {
        return;
    }
    // The last drawable fills the gap: removing B from A, B, C, D leaves A, D, C. The index is set
    // to -1 at the end because `last` may be this very drawable.
    Drawable* last = activeDrawables.back();
    activeDrawables[static_cast<std::size_t>(m_activeIndex)] = last;
    last->m_activeIndex = m_activeIndex;
    activeDrawables.pop_back();
    m_activeIndex = -1;
}

} // namespace tarnwick
