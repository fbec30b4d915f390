/*
 * Follows the selected button from frame to frame and enlarges it, remembering it so that its size
 * can be put back when the focus moves on or controller mode ends.
 */
#include "hud/input/FocusHighlight.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

FocusHighlight::FocusHighlight(float scale, bool optionalScaling)
    : m_scale(scale)
    , m_optionalScaling(optionalScaling)
{
}

bool FocusHighlight::IsShopOrProfileSelectionOpen()
{
    const Ref<GameController> controller = GameController::Find();
    return controller && (controller->IsShopOpen || controller->IsProfileSelectionOpen);
}

bool FocusHighlight::IsInputTakenOver()
{
    const Ref<GameController> controller = GameController::Find();
    return IsShopOrProfileSelectionOpen() || (controller && controller->IsMessagePopUpOpen);
}

void FocusHighlight::Update()
{
    if (!EventSystemManager::IsControllerMode()) {
        Clear();
        return;
    }
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    const Ref<Button> button = selected ? selected->GetComponent<Button>() : nullptr;
    if (button != m_previousButton) {
        // The old button shrinks before the new one grows; Clear also empties the remembered
        // button, so it must be set afterwards.
        Clear();
        Scale(button, m_scale);
        m_previousButton = button;
    }
}

void FocusHighlight::Clear()
{
    // Forgetting the button as it shrinks makes a second Clear harmless, since Scale ignores an
    // empty one.
    Scale(std::exchange(m_previousButton, {}), 1.0f);
}

void FocusHighlight::Scale(Ref<Button> button, float scale) const
{
    if (!button) {
        return;
    }
    const Ref<ButtonBase> action = button->GetComponent<ButtonBase>();
    // A refusal applies to both directions: a button that was not enlarged isn't set back to 1
    // either.
    if (!m_optionalScaling || (action && action->CanScaleOnSelect())) {
        button->GetTransform()->SetLocalScale(scale);
    }
}

} // namespace tarnwick
