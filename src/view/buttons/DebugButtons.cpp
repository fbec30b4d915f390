/*
 * Registers the debug components, adds the buttons' own fields to those the base describes, and
 * lets the speed button set the global time scale.
 */
#include "view/buttons/DebugButtons.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(SpeedUpButtonView);
REGISTER_COMPONENT(AddScoreButtonView);
REGISTER_COMPONENT(EndLevelButtonView);
REGISTER_COMPONENT(DebugInputManager);

void SpeedUpButtonView::OnClick()
{
    ButtonBase::OnClick();
    Time::SetTimeScale(CurrentSpeed);
}

void SpeedUpButtonView::OnDestroy()
{
    ButtonBase::OnDestroy();
    // The time scale outlives the button, so it is put back to normal here.
    Time::SetTimeScale(1.0f);
}

void AddScoreButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_scoreToAdd", m_scoreToAdd);
}

void EndLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_behavior", m_behavior);
}

} // namespace tarnwick
