/*
 * Enables the label that m_textToEnable refers to, which may sit on another object than the
 * component's own.
 */
#include "framework/components/EnableTextOnPlay.h"

#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(EnableTextOnPlay);

void EnableTextOnPlay::Describe(Fields& fields)
{
    fields.Add("m_textToEnable", m_textToEnable);
}

void EnableTextOnPlay::Awake()
{
    m_textToEnable->SetEnabled(true);
}

} // namespace tarnwick
