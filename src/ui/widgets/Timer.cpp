/*
 * Runs the routine that calls RefreshText right at the start and again after each one-second wait,
 * with no exit of its own.
 */
#include "ui/widgets/Timer.h"

#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Timer);

void Timer::Describe(Fields& fields)
{
    fields.Add("m_localizedText", m_localizedText);
    fields.Add("m_timeFormat", m_timeFormat);
}

Routine Timer::RefreshEverySecond()
{
    while (true) {
        RefreshText();
        co_await Seconds(1.0);
    }
}

} // namespace tarnwick
