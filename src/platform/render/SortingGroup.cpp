/*
 * Calls ForgetGroups on both enabling and disabling, after the base class has done its part.
 */
#include "platform/render/SortingGroup.h"

namespace tarnwick {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::OnEnable()
{
    Drawable::OnEnable();
    ForgetGroups();
}

void SortingGroup::OnDisable()
{
    Drawable::OnDisable();
    ForgetGroups();
}

} // namespace tarnwick
