#pragma once

#include "platform/render/LineStyle.h"
#include "platform/render/Renderer.h"

namespace tarnwick {

/// Draws a ribbon behind its moving object. The style's start is at the object.
class TrailRenderer final : public Renderer {
public:
    /// Adds "time", "minVertexDistance", "emitting" and the style's fields.
    void Describe(Fields& fields) override;

    /// Seconds for which a point of the trail lasts.
    float Lifetime() const { return m_lifetime; }
    void SetLifetime(float seconds) { m_lifetime = seconds; }
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    void Clear();

    Rect Bounds() const override { return LocalBounds(); }

    LineStyle style;

private:
    int ExecutionOrder() const override;
    void LateUpdate() override;
    void OnDisable() override;
    Rect LocalBounds() const override;
    void DrawGeometry(Painter& painter) override;

    float m_lifetime = 0.5f;
    float m_minVertexDistance = 0.1f;
    bool m_emitting = true;
    /// The newest first.
    std::vector<Vec3> m_points;
    std::vector<float> m_birthTimes;
};

} // namespace tarnwick
