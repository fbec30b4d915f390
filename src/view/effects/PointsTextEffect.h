#pragma once

#include "model/effects/GradientType.h"
#include "platform/core/OrderedMap.h"
#include "ui/widgets/TextBases.h"

namespace tarnwick {

/// The number that pops up where points were earned, and shrinks away. It puts itself away for the pool.
class PointsTextEffect final : public TextMeshBase {
public:
    static constexpr float MoveYAmount = 4.0f;
    static constexpr float PigScaleMultiplier = 2.0f;

    void Describe(Fields& fields) override;
    void Initialize(Vec2 position, GradientType type, int points, int multiplier);
    /// How much larger so many points are shown.
    static float Scale(int points);

private:
    struct Colors {
        Color top;
        Color bottom;
        Color outline;

        void Describe(Fields& fields);
    };

    /// Where the text stands at its largest, when its home is there.
    Rect PeakBounds(Vec2 home) const;
    /// The home nearest to the position whose text covers none still showing.
    Vec2 ClearPosition(Vec2 position) const;
    float AnimateTime() const;
    void ApplyLook(GradientType type);
    void SetPointsText(int multiplier);
    void StartEffect();
    void EndEffect();
    void OnDelete();

    OrderedMap<GradientType, Colors> m_gradients;
    float m_birdFontSize = 1.0f;
    float m_blockFontSize = 1.0f;

    float m_scaleFactor = 1.0f;
    Vec2 m_homePosition;
    int m_points = 0;
};

} // namespace tarnwick
