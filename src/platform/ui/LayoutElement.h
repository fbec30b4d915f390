#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/UIComponent.h"

namespace tarnwick {

/// Overrides the size that its object asks of a layout, or takes the object out of it.
class LayoutElement final : public UIComponent, public ILayoutSource {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override
    {
        UIComponent::OnFieldsChanged();
        SetLayoutDirty();
    }

    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    /// A negative value leaves the axis to the other components.
    Vec2 MinSize() const { return m_min; }
    void SetMinSize(Vec2 size);
    Vec2 PreferredSize() const { return m_preferred; }
    void SetPreferredSize(Vec2 size);
    void SetFlexibleSize(Vec2 weights);

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    Vec2 m_min{-1.0f};
    Vec2 m_preferred{-1.0f};
    Vec2 m_flexible{-1.0f};
    bool m_ignoreLayout = false;
};

} // namespace tarnwick
