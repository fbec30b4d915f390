#pragma once

#include "platform/input/Controls.h"

#include <vector>

namespace tarnwick {

/// One tracked finger, or the mouse while its left button is down. Positions are in screen pixels.
class TouchInput {
public:
    static constexpr int MouseFingerId = 0;
    static constexpr float DefaultDpi = 192.0f;
    static constexpr float TapThresholdSeconds = 0.25f;
    static constexpr float TapThresholdInchesSq = 0.0225f;
    static constexpr std::size_t VelocitySampleCount = 5;

    explicit TouchInput(int fingerId);

    void UpdateTouch(const Touch& report);

    int FingerId() const { return m_fingerId; }
    TouchPhase Phase() const { return m_phase; }
    /// Ended or cancelled.
    bool IsOver() const { return m_phase == TouchPhase::Ended || m_phase == TouchPhase::Canceled; }
    Vec2 Position() const { return m_position; }
    Vec2 StartPosition() const { return m_startPosition; }
    float Duration() const { return m_duration; }

    bool IsTap() const;
    bool IsOverUI() const;
    Vec2 GetTotalDelta() const { return m_position - m_startPosition; }
    /// In inches.
    Vec2 GetTotalDpiDelta() const { return GetTotalDelta() / GetSafeDpi(); }
    /// The mean of the last few reports, in pixels a frame.
    Vec2 GetVelocity() const;
    static float GetSafeDpi();

    /// Set by the handler that used the touch, so that later ones leave it alone.
    bool CancelOtherInput = false;

private:
    int m_fingerId;
    TouchPhase m_phase = TouchPhase::Began;
    Vec2 m_position;
    Vec2 m_startPosition;
    float m_duration = 0.0f;
    /// Newest first.
    std::vector<Vec2> m_recentDeltas;
};

} // namespace tarnwick
