#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class TextLabel;

/// A score that counts up to its share of a maximum while a picture fills, with a flourish at the full amount.
class FillScoreView : public Component {
public:
    void Describe(Fields& fields) override;

    /// A maximum of 0 shows the result at once.
    void Init(int score, int maxScore);
    void UpdateScore(float points, float percent);

protected:
    /// The percentage at the maximum score.
    virtual int FullPercent() const { return 100; }
    virtual void ShowFill(float percent) = 0;

private:
    void LateUpdate() override;
    void OnDestroy() override;
    Routine Fill(int score, int maxScore);

    Ref<TextLabel> percentLabel;
    Ref<TextLabel> scoreLabel;
    Ref<GameObject> totalDestructionBackground;
    /// Seconds that the count takes to the maximum.
    float duration = 2.0f;
    /// Degrees a second.
    float totalDestructionBackgroundRotationSpeed = 20.0f;
};

} // namespace tarnwick
