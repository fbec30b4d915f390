/*
 * Rejects at load a component whose object has no rectangle, since later code uses
 * GetRectTransform unchecked, and reports changes to hit testing and layout.
 */
#include "platform/ui/UIComponent.h"

#include "platform/Engine.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Layout.h"

namespace tarnwick {

void UIComponent::OnLoaded()
{
    if (!GetRectTransform()) {
        throw ContentError(TypeName(typeid(*this)) + " needs a RectTransform on its object");
    }
}

void UIComponent::OnFieldsChanged()
{
    HitTest::Forget();
}

void UIComponent::SetLayoutDirty() const
{
    Layout::MarkDirty(GetRectTransform());
}

} // namespace tarnwick
