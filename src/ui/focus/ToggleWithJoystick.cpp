/*
 * Follows the focus held by EventSystemManager and scales controls to show it. Start gives the
 * focus to the default button, if one is set; Update then compares the selection with the last one
 * each frame, enlarges the new control and puts the old one back.
 */
#include "ui/focus/ToggleWithJoystick.h"

#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ToggleWithJoystick);

namespace {

constexpr float FocusedDefaultButtonScale = 1.1f;

} // namespace

void ToggleWithJoystick::Describe(Fields& fields)
{
    fields.Add("defaultButton", m_defaultButton);
    fields.Add("scaleAmount", m_scaleAmount);
    fields.Add("defaultScale", m_defaultScale);
}

void ToggleWithJoystick::Start()
{
    if (m_defaultButton) {
        EventSystemManager::SetButtonActiveForGamePad(m_defaultButton);
    }
}

void ToggleWithJoystick::Update()
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    // When nothing is selected, the last control stays enlarged until the focus reaches a
    // different one.
    if (!selected || selected == m_previousButton) {
        return;
    }
    if (selected->Name() != "PauseButton") {
        selected->GetTransform()->SetLocalScale(
            selected == m_defaultButton ? FocusedDefaultButtonScale : m_scaleAmount);
    }
    RestPrevious();
    m_previousButton = selected;
}

void ToggleWithJoystick::OnDisable()
{
    RestPrevious();
}

void ToggleWithJoystick::RestPrevious()
{
    if (m_previousButton) {
        // The default button rests at full size and the others at m_defaultScale, so with the
        // initial field values another control goes from 1.1 back to 0.95.
        m_previousButton->GetTransform()->SetLocalScale(m_previousButton == m_defaultButton ? 1.0f : m_defaultScale);
    }
}

} // namespace tarnwick
