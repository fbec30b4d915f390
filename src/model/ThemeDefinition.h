#pragma once

#include "model/ThemeData.h"
#include "platform/scene/Component.h"

namespace tarnwick {

struct AudioThemeDefinition;

/// The root of a theme's content.
class ThemeDefinition final : public Component {
public:
    void Describe(Fields& fields) override;

    Asset<AudioThemeDefinition> AudioTheme;
    tarnwick::ThemeData ThemeData;
};

} // namespace tarnwick
