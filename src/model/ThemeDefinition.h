#pragma once

#include "model/ThemeData.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// The root of a theme's content.
class ThemeDefinition final : public Component {
public:
    void Describe(Fields& fields) override;

    // TODO(audio): the theme's AudioTheme
    tarnwick::ThemeData ThemeData;
};

} // namespace tarnwick
