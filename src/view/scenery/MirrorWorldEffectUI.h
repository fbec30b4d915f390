#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Image;

/// Gives a menu's backdrops the look of the mirror worlds, and leaves what is in front of them as it is.
class MirrorWorldEffectUI final : public Component {
public:
    static constexpr bool IsStandaloneOSX = true;

    void Describe(Fields& fields) override;

    void SetEffectActive(bool active);
    /// For a leaderboard, which brings its own cross-fading image.
    void SetEffectActiveCompetition(bool active, Ref<Image> crossFadeImage);
    void SetImageToMainBackground();
    /// Makes fresh materials, which no image has yet.
    void ChooseMaterial();
    void CalculateImageAspect();

private:
    void Start() override;
    void Update() override;
    void Switch(bool active, Ref<Image> overlay);

    MaterialRef m_materialOSX;
    MaterialRef m_backgroundMaterial;
    MaterialRef m_overlayMaterial;
    bool m_useCameraAspect = false;
    Ref<Image> m_image;
    Ref<Image> m_mainBackgroundImage;
    Ref<Image> m_crossfadeBackground;
    Ref<Image> m_crossfadeOverlay;
};

} // namespace tarnwick
