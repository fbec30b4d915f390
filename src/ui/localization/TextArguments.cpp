/*
 * Turns floating-point values into text through fmt, so 0.5 becomes "0.5".
 */
#include "ui/localization/TextArguments.h"

#include "platform/Engine.h"

namespace tarnwick {

TextValue::TextValue(float value)
    : text(fmt::to_string(value))
{
}

TextValue::TextValue(double value)
    : text(fmt::to_string(value))
{
}

} // namespace tarnwick
