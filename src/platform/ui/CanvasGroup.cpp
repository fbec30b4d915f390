/*
 * Holds the group's settings, and works out whether the groups around an object let it react.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/Engine.h"
#include "platform/ui/HitTest.h"

namespace tarnwick {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields)
{
    fields.Add("alpha", m_alpha);
    fields.Add("interactable", m_interactable);
    fields.Add("blocksRaycasts", m_blocksRaycasts);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    // Only a real change calls HitTest::Forget.
    if (std::exchange(m_blocksRaycasts, blocks) != blocks) {
        HitTest::Forget();
    }
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    // A disabled group forbids nothing, and an object without any group may react.
    return std::ranges::all_of(object.GetComponentsInParent<CanvasGroup>(),
        [](const Ref<CanvasGroup>& group) { return group->m_interactable || !group->Enabled(); });
}

} // namespace tarnwick
