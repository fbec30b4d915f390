/*
 * Registers the fields of a theme and of its ambiences with Fields, each under a string key that
 * matches the member's name. The keys are plain text, so renaming a member does not rename its
 * key; the string has to be edited separately.
 */
#include "audio/AudioThemeDefinition.h"

#include "platform/content/Fields.h"

namespace tarnwick {

void AmbienceDefinition::Describe(Fields& fields)
{
    fields.Add("AmbienceEventName", AmbienceEventName);
    fields.Add("IsOneShot", IsOneShot);
    fields.Add("RandomDelayMin", RandomDelayMin);
    fields.Add("RandomDelayMax", RandomDelayMax);
    fields.Add("MovingPan", MovingPan);
    fields.Add("MovingPanDuration", MovingPanDuration);
    fields.Add("RandomPanDirection", RandomPanDirection);
    fields.Add("MinPanValue", MinPanValue);
    fields.Add("MaxPanValue", MaxPanValue);
    fields.Add("UsePanCurve", UsePanCurve);
    fields.Add("PanCurve", PanCurve);
}

void AudioThemeDefinition::Describe(Fields& fields)
{
    fields.Add("ThemeName", ThemeName);
    fields.Add("MusicEventName", MusicEventName);
    fields.Add("AmbienceDefinitions", AmbienceDefinitions);
}

} // namespace tarnwick
