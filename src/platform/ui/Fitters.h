#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/UIComponent.h"

namespace tarnwick {

/// Gives its object the size that the object's text, image or layout group asks for.
class ContentSizeFitter final : public UIComponent, public ILayoutController {
public:
    enum class Fit { Unconstrained, Min, Preferred };

    void Describe(Fields& fields) override;
    void SetFit(Fit horizontal, Fit vertical);
    void Arrange(Axis axis) override;

private:
    void OnEnable() override { SetLayoutDirty(); }

    Fit m_horizontal = Fit::Unconstrained;
    Fit m_vertical = Fit::Unconstrained;
};

/// Keeps its object's width over its height at a ratio.
class AspectRatioFitter final : public UIComponent, public ILayoutController {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    void Describe(Fields& fields) override;
    float AspectRatio() const { return m_aspectRatio; }
    void SetAspectRatio(float ratio);
    void Arrange(Axis axis) override;

private:
    void OnEnable() override { SetLayoutDirty(); }

    Mode m_mode = Mode::EnvelopeParent;
    float m_aspectRatio = 16.0f / 9.0f;
};

} // namespace tarnwick
