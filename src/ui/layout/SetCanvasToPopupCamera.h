#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Canvas;

/// Has a canvas shown by the popups' camera.
class SetCanvasToPopupCamera final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Canvas> m_canvas;
};

} // namespace tarnwick
