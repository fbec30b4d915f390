#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class LineRenderer;
class ParticleSystem;

/// The electric look of a boost segment: a flash over the rail that beats like a heart, short zig-zag bolts that
/// strike along it and flicker, and sparks at both ends of each new bolt. Only seen: nothing in play depends on it.
class RailBoostSparks final : public Component {
public:
    struct Bolt {
        Ref<LineRenderer> Line;
        bool Active = false;
        float Start = 0.0f;
        float Duration = 0.0f;
        int Blink = -1;
        float Centre = 0.0f;
        float Side = 1.0f;
        float Scale = 1.0f;
        std::vector<float> Along;
        std::vector<float> Height;
        std::vector<Vec3> Positions;
    };

    static AnimationCurve LinearCurve(const std::vector<std::pair<float, float>>& points);
    static AnimationCurve DefaultPulse();

    RailBoostSparks();
    void Describe(Fields& fields) override;

    void Setup(Ref<LineRenderer> rail, const std::vector<Vec2>& samples, int first, int count, float width);
    bool IsSetUp() const { return m_length > 0.0f; }
    float MeanInterval() const;
    float Length() const { return m_length; }
    float NextStrike() const { return m_nextStrike; }
    float FlashStart() const { return m_flashStart; }
    float FlashEnd() const { return m_flashEnd; }
    const std::vector<Bolt>& Bolts() const { return m_bolts; }
    /// A strike wanted at `wanted`, moved into the flash or out of it as asked.
    float PlaceStrike(float now, float wanted, bool duringFlash);

private:
    void Start() override;
    void Update() override;
    void InitPath(const std::vector<Vec2>& points, float width);
    void CopyRailLine(const LineRenderer& rail);
    void ApplyWidthScale(float scale);
    void BuildBoltPool();
    void FindFlashWindow();
    void ScheduleNext(float now, bool doubleAllowed);
    void UpdateFlash(float strength);
    void StartBolt(float now, bool isDouble);
    void UpdateBolt(Bolt& bolt, float now);
    void ShapeBolt(Bolt& bolt);
    void SamplePath(float distance, Vec2& point, Vec2& direction) const;
    void EmitSparks(const Bolt& bolt);
    float RandomIn(Vec2 range) { return m_random.Range(range.x, range.y); }

    Ref<LineRenderer> m_flash;
    Ref<LineRenderer> m_bolt;
    Ref<ParticleSystem> m_sparks;
    float m_period = 2.2f;
    AnimationCurve m_pulse;
    Color m_flashColor{0.855f, 0.58f, 0.27f, 1.0f};
    float m_flashWidthScale = 1.0f;
    float m_boltsPer10Widths = 0.4f;
    Vec2 m_boltIntervalSpread{0.3f, 1.7f};
    float m_boltDuringFlash = 0.5f;
    float m_boltDoubleChance = 0.3f;
    Vec2 m_boltDoubleDelay{0.04f, 0.18f};
    Vec2 m_boltDurationRange{0.1f, 0.4f};
    float m_boltFlicker = 0.035f;
    int m_maxBolts = 3;
    float m_boltLength = 2.8f;
    int m_boltPoints = 7;
    float m_boltSpacingRandom = 0.6f;
    Vec2 m_boltLow{-0.11f, 0.23f};
    Vec2 m_boltHigh{0.38f, 0.56f};
    float m_boltJitter = 0.03f;
    float m_boltWidth = 0.16f;
    float m_boltAngle = 15.0f;
    Vec2 m_boltScale{0.5f, 1.1f};
    bool m_boltRandomFlip = true;
    int m_sparksMin = 2;
    int m_sparksMax = 4;
    float m_referenceWidth = 1.0f;
    int m_sortingOffset = 1;
    float m_previewLength = 8.0f;

    std::vector<Vec2> m_points;
    std::vector<float> m_dists;
    float m_length = 0.0f;
    float m_width = 0.0001f;
    float m_appliedScale = 1.0f;
    float m_lastFlash = -1.0f;
    std::vector<Bolt> m_bolts;
    std::vector<float> m_gaps;
    float m_nextStrike = Infinity;
    bool m_nextIsDouble = false;
    float m_lastCentre = -1.0f;
    float m_flashStart = -1.0f;
    float m_flashEnd = -1.0f;
    bool m_setUp = false;
    /// Only seen, so it does not draw from the level's numbers.
    RandomSource m_random{0xb0175u};
};

} // namespace tarnwick
