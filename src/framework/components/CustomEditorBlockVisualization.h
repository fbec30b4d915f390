#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// How a level editor shows the block that carries it.
class CustomEditorBlockVisualization final : public Component {
public:
    enum class VisualizationModification { None, ShowInvisibleBlock, TintBackgroundStaticDarker };

    void Describe(Fields& fields) override;
    VisualizationModification Modification() const { return m_modification; }
    float ScaleInBlockAddingMenu() const { return m_scaleInBlockAddingMenu; }

private:
    VisualizationModification m_modification = VisualizationModification::None;
    float m_scaleInBlockAddingMenu = 1.0f;
};

} // namespace tarnwick
