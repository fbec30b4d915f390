#pragma once

#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace tarnwick {

enum class SceneTag;

/// The look of the mirror worlds, laid over all that its camera shows. On the UI camera it fades as scenes change.
class MirrorWorldEffect final : public CameraFilter {
public:
    enum class FadeType { None, In, InOut, Out };

    /// How much a travelling band brightens each channel.
    struct ColorScan {
        void Describe(Fields& fields);

        float greenChannelMultiplier = 0.0f;
        float redBlueChannelMultiplier = 0.0f;
    };

    void Describe(Fields& fields) override;

    /// The selected player's choice, which is stored.
    static bool EffectDesired();
    static void SetEffectDesired(bool desired);

    /// Does nothing when the effect is not desired. Every fade but `In` ends with the effect disabled.
    void Animate(FadeType fade);
    /// For a choice made in the mirror worlds: fades the effect in, or takes it away at once.
    void FollowChoice();
    void OnSceneChangeStart(SceneTag nextScene);
    MaterialRef FilterMaterial() override;

private:
    void Awake() override;
    FadeType FadeTowards(SceneTag nextScene) const;
    Tween Slide(float from, float to, float seconds);

    float m_vignetteFalloff = 0.568f;
    float m_grey = 0.7f;
    ColorScan m_colorScan;
    Color m_color{0.0f, 0.0f, 0.0f, 0.1f};
    int m_thickness = 200;
    float m_displacementSpeed = 0.01f;
    Asset<Shader> m_shader;
    MaterialRef m_material;
    float m_fadeTime = 1.25f;
    /// The strength, from 0 to 1.
    float m_slider = 1.0f;
    Tween m_fade;
};

} // namespace tarnwick
