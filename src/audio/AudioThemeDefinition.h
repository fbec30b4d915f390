#pragma once

#include "platform/animation/AnimationCurve.h"

namespace tarnwick {

class Fields;

/// A loop, or a sound that is repeated after random delays.
struct AmbienceDefinition {
    void Describe(Fields& fields);

    std::string AmbienceEventName;
    bool IsOneShot = false;
    float RandomDelayMin = 0.0f;
    float RandomDelayMax = 0.0f;
    bool MovingPan = false;
    float MovingPanDuration = 2.0f;
    bool RandomPanDirection = false;
    float MinPanValue = 0.0f;
    float MaxPanValue = 0.0f;
    bool UsePanCurve = false;
    AnimationCurve PanCurve;
};

/// What a level's theme sounds like. The assets lie in content/Audio/Themes/.
struct AudioThemeDefinition {
    void Describe(Fields& fields);

    std::string ThemeName = "Default";
    std::string MusicEventName = "MainTheme";
    std::vector<AmbienceDefinition> AmbienceDefinitions;
};

} // namespace tarnwick
