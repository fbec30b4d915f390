/*
 * Registers the component at a theme's root and names its two parts, sound and look.
 */
#include "model/ThemeDefinition.h"

#include "audio/AudioThemeDefinition.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ThemeDefinition);

void ThemeDefinition::Describe(Fields& fields)
{
    fields.Add("AudioTheme", AudioTheme);
    fields.Add("ThemeData", ThemeData);
}

} // namespace tarnwick
