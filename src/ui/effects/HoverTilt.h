#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

/// Tips a control's face a little while the pointer is over it, like a loose piece of paper.
class HoverTilt final : public Component, public IHoverHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData&) override { TiltTo(0.0f); }

private:
    void OnDisable() override { TiltTo(0.0f); }
    void TiltTo(float degrees);

    Ref<Transform> m_face;
    float m_degrees = 2.0f;
    Tween m_tween;
};

} // namespace tarnwick
