#pragma once

#include "platform/ui/UIComponent.h"

namespace tarnwick {

class Graphic;

/// Cuts its descendants to its rectangle, for drawing and for the pointer.
class RectMask final : public UIComponent {
public:
    void Describe(Fields& fields) override;
    void BeginDraw(UIDrawState& state) override;
    void EndDraw(UIDrawState& state) override;
    bool LetsPointerIn(Vec2 screen) const override;

private:
    Rect Window() const;

    Insets m_padding;
};

/// Cuts its descendants to the shape of the graphic on its object or, inverted, cuts that shape out of them.
class Mask final : public UIComponent {
public:
    void Describe(Fields& fields) override;
    bool ShowsGraphic() const { return m_showGraphic; }

    void BeginDraw(UIDrawState& state) override;
    void EndDraw(UIDrawState& state) override;
    bool LetsPointerIn(Vec2 screen) const override;

private:
    /// Another graphic to take the shape from; it counts even while it is disabled.
    Ref<Graphic> m_shape;
    bool m_showGraphic = true;
    bool m_inverted = false;
};

} // namespace tarnwick
