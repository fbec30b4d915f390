#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockDefinition;

/// The theme whose resources stand in while levels are edited.
struct EditorBrandAsset {
    static constexpr auto DefaultBrandName = "pkv_eaglemountain_2020";

    void Describe(Fields& fields);

    std::string brandName = DefaultBrandName;
};

/// The blocks that decorate pigs, by the resource paths of their templates.
struct PigDecorationsElements {
    std::vector<Ref<BlockDefinition>> PigDecorationBlocks() const;
    void Describe(Fields& fields);

    std::vector<std::string> m_pigDecorationBlocks;
};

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
