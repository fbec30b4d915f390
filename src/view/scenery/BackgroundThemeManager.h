#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class ThemeDefinition;
struct AudioThemeDefinition;
struct GameOptions;

/// Dresses a level in the current theme when it is made, and tells the view the theme's sky colour and sounds.
class BackgroundThemeManager {
public:
    explicit BackgroundThemeManager(const GameOptions& options);

    Color GetBackgroundColor() const;
    /// Null without a theme.
    Asset<AudioThemeDefinition> GetAudioTheme() const;

private:
    void Initialize(const GameOptions& options);

    Ref<ThemeDefinition> m_theme;
};

} // namespace tarnwick
