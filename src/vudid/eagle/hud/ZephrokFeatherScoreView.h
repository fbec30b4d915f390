#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class TextLabel;

/// The feather on the eagle's result, which fills as the percentage is counted up.
class ZephrokFeatherScoreView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts the count.
    void Init(int score, int maxScore);
    void UpdateScore(float score, int maxScore);

private:
    struct Feather {
        Ref<Image> fill;
        Ref<GameObject> background;
        /// Shown at 100 %.
        Ref<GameObject> totalDestruction;

        void Describe(Fields& fields);
    };

    void LateUpdate() override;
    void OnDestroy() override;
    Routine FillSequence(int score, int maxScore);

    Ref<TextLabel> m_scoreLabel;
    /// Seconds for a whole feather.
    float m_duration = 2.0f;
    Ref<GameObject> m_totalDestructionBackground;
    /// Degrees a second.
    float m_totalDestructionBackgroundRotationSpeed = 0.0f;
    Feather m_zephrokFeather;
    Feather m_zurirIdidiFeather;
    Feather m_goldenAreaFeather;

    Feather m_feather;
    bool m_isZurirIdidi = false;
};

} // namespace tarnwick
