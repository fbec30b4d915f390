/*
 * Puts a guard between the Button's click and the action that a derived class supplies in
 * OnButtonClick. Clicks and the back button both enter through Internal_OnButtonClick, and
 * m_pressed turns away further ones while a delayed action is pending.
 */
#include "ui/buttons/ButtonController.h"

#include "framework/helpers/Logs.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"

namespace tarnwick {

void ButtonController::Describe(Fields& fields)
{
    fields.Add("m_inputType", m_inputType);
    fields.Add("m_isBackButton", m_isBackButton);
    fields.Add("m_useDelay", m_useDelay);
}

void ButtonController::Internal_OnButtonClick()
{
    if (m_pressed) {
        Logs::Log("Button press already started, ignoring input until press is finished", Logs::Channel::UI);
        return;
    }
    // Without an InputManager no press is refused here.
    if (const Ref<InputManager> input = InputManager::Find(); input && !input->IsMenuInputAllowed(m_inputType)) {
        return;
    }
    m_pressed = true;
    if (m_useDelay) {
        Tweens::DelayedCall(this, ButtonPressDelay, [this] { CallButtonAction(); }).Unscaled();
    } else {
        CallButtonAction();
    }
}

void ButtonController::CallButtonAction()
{
    // Cleared before the activity check, so a button hidden during the 0.2-second delay loses that
    // action but can be pressed again later.
    m_pressed = false;
    if (GetGameObject()->ActiveInHierarchy()) {
        OnButtonClick();
    }
}

void ButtonController::Start()
{
    BoundEvent<>& onClick = GetComponent<Button>()->onClick;
    // Removes both template bindings and listeners added so far, so they cannot bypass the guard.
    onClick.bindings.clear();
    onClick.RemoveAllListeners();
    onClick.Add(this, &ButtonController::Internal_OnButtonClick);
}

void ButtonController::OnEnable()
{
    if (const Ref<InputManager> input = InputManager::Find(); input && m_isBackButton) {
        input->RegisterBackButtonHandler(this, [this] { OnBackButtonPress(); });
    }
}

void ButtonController::OnDisable()
{
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->RemoveBackButtonHandler(this);
    }
}

} // namespace tarnwick
