#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class IBird;
class MeshRenderer;
class Renderer;
class SpriteRenderer;

/// Fades its object toward the theme's dimming colour while the player aims, with the slingshot or an aimed ability,
/// and back when the aim ends: through the dimming shader where the sprite can take it, else by its colour.
class Dimmer final : public Component {
public:
    /// Seconds of real time.
    static constexpr float DimFadeTime = 0.25f;
    static constexpr std::string_view DimmerMaterialPath = "Custom_Sprite_Dimmer";

    /// 0 is as drawn, 1 fully dimmed.
    float DimAmount() const { return m_dimAmount; }
    void Dim() { FadeTo(1.0f); }
    void Undim() { FadeTo(0.0f); }
    /// Whether the dimming shader draws it, not its colour.
    bool UsesShader() const { return static_cast<bool>(m_dimmerRenderer); }
    /// The one shared dimming material; none when it could not be loaded, which is tried once a run.
    static MaterialRef DimmerMaterial();

private:
    void Start() override;
    void OnDestroy() override;

    static Color ThemeDimmingColor();
    static bool IsDimmerAware(const MaterialRef& material);
    bool TryUseDimmerMaterial(SpriteRenderer& renderer);
    void FadeTo(float target);
    Routine Fade(float target);
    void Apply(float amount);
    void Listen(bool listen);
    void OnBirdLaunched(Ref<IBird>) { Undim(); }

    Ref<SpriteRenderer> m_spriteRenderer;
    Ref<MeshRenderer> m_meshRenderer;
    Ref<Renderer> m_dimmerRenderer;
    Color m_originalColor;
    Color m_dimmingColor = Color::Clear();
    RoutineHandle m_dimRoutine;
    float m_dimAmount = 0.0f;
};

} // namespace tarnwick
