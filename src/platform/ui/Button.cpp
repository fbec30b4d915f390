/*
 * Raises the click event for an accepted pointer click, or for a submit while the button is
 * interactable.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Add("onClick", onClick);
}

void Button::OnPointerClick(const PointerEventData& event)
{
    if (Accepts(event)) {
        onClick.Raise();
    }
}

void Button::OnSubmit()
{
    if (IsInteractable()) {
        onClick.Raise();
    }
}

} // namespace tarnwick
