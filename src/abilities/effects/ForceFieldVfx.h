#pragma once

#include "platform/animation/Tween.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// A one-shot ring that grows to four times its size while it fades, then removes itself. It stays where it started,
/// whatever its owner does meanwhile. The template calls `PlayVfx`, from a clip event.
class ForceFieldVfx final : public Component {
public:
    static constexpr float StartScale = 0.45f;
    static constexpr float EndScale = 4.0f;
    static constexpr float GrowSeconds = 0.4f;
    static constexpr float FadeSeconds = 1.0f;

    void Describe(Fields& fields) override;
    void PlayVfx();

private:
    Ref<GameObject> m_forceFieldSprite;
    Tween m_grow;
    Tween m_fade;
};

/// A shining object, such as a mooncake: while it is enabled it brightens and dims once and bounces in size once, then
/// rests a few seconds and does it again. Its material's "_Brightness" is what shines.
class MooncakeShine final : public Component {
public:
    static constexpr float BrightSeconds = 2.0f;
    static constexpr float PeakBrightness = 1.5f;
    static constexpr float BounceSeconds = 1.0f;
    static constexpr float BounceScale = 1.1f;
    static constexpr float ShortestRest = 2.0f;
    static constexpr float LongestRest = 5.0f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShineRoutine();
    void SetBrightness(float value);

    MaterialRef m_mat;
    RoutineHandle m_routine;
};

} // namespace tarnwick
