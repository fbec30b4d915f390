#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Gives its rectangle another size on a tablet's screen.
class UIItemSizeScaler final : public Component {
public:
    void Describe(Fields& fields) override;
    void AdjustSize();

private:
    void Awake() override;

    float m_scale = 1.0f;
    Vec2 m_defaultSize;
};

} // namespace tarnwick
