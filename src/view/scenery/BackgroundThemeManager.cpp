/*
 * Applies the current theme when it is constructed: the scene's background gets the theme's data
 * and the level manager its ground colour. If no theme is loaded, both are left alone and the
 * getters answer with fallbacks.
 */
#include "view/scenery/BackgroundThemeManager.h"

#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/ThemeDefinition.h"
#include "model/bundles/BundleManager.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "view/scenery/LevelBackground.h"

namespace tarnwick {

namespace {

// The background colour while there is no theme.
constexpr Color PlainSky{0.75f, 0.89f, 0.92f, 1.0f};

} // namespace

BackgroundThemeManager::BackgroundThemeManager(const GameOptions& options)
{
    Initialize(options);
}

void BackgroundThemeManager::Initialize(const GameOptions& options)
{
    const Ref<BundleManager> bundles = BundleManager::Instance();
    m_theme = bundles->CurrentTheme();
    if (!m_theme) {
        Log::Error("ThemeData not loaded for theme {}", bundles->BrandName());
        return;
    }
    if (const Ref<LevelBackground> background = LevelBackground::Find()) {
        // Scenery that already shows these options is kept and just has its dimming faded out. In
        // a multi-stage game it is rebuilt even then.
        const bool isRestart = background->Shows(options) && !options.IsMultiStage();
        if (isRestart) {
            background->SetDimming(0.0f, LevelBackground::DimFadeTime);
        } else {
            background->Cleanup();
            background->Initialize(options, m_theme->ThemeData);
        }
    }
    // There may be no game model yet, in which case the ground keeps its colour.
    if (const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel()) {
        model->LevelManager().SetGroundColor(m_theme->ThemeData.groundColor);
    }
}

Color BackgroundThemeManager::GetBackgroundColor() const
{
    return m_theme ? m_theme->ThemeData.color : PlainSky;
}

Asset<AudioThemeDefinition> BackgroundThemeManager::GetAudioTheme() const
{
    return m_theme ? m_theme->AudioTheme : nullptr;
}

} // namespace tarnwick
