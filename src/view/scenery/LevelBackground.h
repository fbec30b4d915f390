#pragma once

#include "framework/runtime/Singleton.h"
#include "framework/shell/SceneTag.h"
#include "model/level/LevelData.h"
#include "platform/animation/Tween.h"
#include "view/scenery/BackgroundLayers.h"

namespace tarnwick {

class SpriteRenderer;
struct GameOptions;

/// Owns a level's scenery, which it builds from the theme, and dims it while the player aims. It outlives the game
/// scene, so that a restart keeps the scenery.
class LevelBackground final : public Singleton<LevelBackground> {
public:
    enum class GroundAnchor {
        Default, ///< The foreground stands on the ground, the rest at height 0.
        Camera ///< Everything stands on the bottom of the level's border.
    };

    static constexpr int ForegroundLayerSortingOrder = 0;
    static constexpr int BackgroundLayerSortingOrder = -20;
    static constexpr int SkyLayerSortingOrder = -30;
    static constexpr float DimFadeTime = 0.25f;

    void Describe(Fields& fields) override;

    void Initialize(const GameOptions& options, const ThemeData& theme);
    void Cleanup();
    /// For whoever goes from one level straight to another.
    static void CleanupIfPresent();
    void OnNextButtonClicked() { Cleanup(); }
    bool AreLayersInitialized() const { return m_areLayersInitialized; }
    /// Whether the scenery that stands was built for that level.
    bool Shows(const GameOptions& options) const;
    const LevelRect& LevelBounds() const { return m_levelBounds; }

    float GetGroundLevel(std::string_view layerName) const;
    void SetGroundLevel(float groundLevel);
    /// Moves and scales a layer by the offsets that the end of its name picks.
    static void AdjustOffset(Transform& layer, const std::optional<ThemeOffsets>& offsets);
    /// Replaces the offsets of all layers.
    void AdjustOffsets(const std::optional<ThemeOffsets>& offsets);
    void SetBackgroundVisibility(bool visible);

    /// `duration` is in unscaled seconds.
    void SetDimming(float targetAlpha, float duration);
    void SetDimmingInstant(float alpha);
    void SetRailMaterialAlpha(float alpha);

private:
    void Awake() override;
    void OnSceneChanged(SceneTag scene);
    void OnCameraChanged();
    void OnSlingshotAiming();
    void OnSlingshotCancel();

    void InitLayers(const GameOptions& options, const ThemeData& theme);
    void InitParticleLayers(const SceneryStage& stage, const ThemeData& theme, float scale);
    std::vector<Ref<SpriteRenderer>> Waterfalls() const;
    void SetWaterfallParticleLayer(Transform& particles) const;
    void InitDimmingOverlay(Color color);
    void CoverWithOverlay(const Rect& area);
    void ListenToAiming();

    MaterialRef m_scrollMaterial;
    Asset<Mesh> m_quad;
    MaterialRef m_waterfallMaterial;
    /// Fades out as the scenery dims.
    MaterialRef m_railMaterial;
    /// Shared by all terrain, and by terrain in the background.
    MaterialRef m_backgroundMaterial;
    MaterialRef m_backgroundMaterial2;

    bool m_areLayersInitialized = false;
    std::string m_levelName;
    LevelRect m_levelBounds;
    std::optional<ThemeOffsets> m_offsets;
    float m_groundLevel = 0.0f;
    GroundAnchor m_anchor = GroundAnchor::Default;
    SceneTag m_previousScene = SceneTag::None;
    bool m_isVisible = true;
    Ref<SpriteRenderer> m_dimmingRenderer;
    Tween m_dimming;
    float m_dimmingAlpha = 0.0f;
};

} // namespace tarnwick
