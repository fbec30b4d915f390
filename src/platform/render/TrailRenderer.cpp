/*
 * Keeps the path of a moving object as a list of points, newest first, and draws it as a ribbon.
 * Each late update drops the points that have outlived their time, then moves the front point to
 * the object or starts a new one.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/Engine.h"
#include "platform/render/Mesh.h"

namespace tarnwick {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Add("time", m_lifetime);
    fields.Add("minVertexDistance", m_minVertexDistance);
    fields.Add("emitting", m_emitting);
    style.Describe(fields);
}

void TrailRenderer::Clear()
{
    // The two lists run in step, so whatever changes one must change the other.
    m_points.clear();
    m_birthTimes.clear();
}

int TrailRenderer::ExecutionOrder() const
{
    return std::numeric_limits<int>::max(); // After everything that moves the object.
}

void TrailRenderer::LateUpdate()
{
    // The oldest point is last, so the loop can stop at the first that is young enough. This runs
    // before the emitting check, so a trail that has stopped still fades away.
    while (!m_points.empty() && Time::Now() - m_birthTimes.back() > m_lifetime) {
        m_points.pop_back();
        m_birthTimes.pop_back();
    }
    if (!m_emitting) {
        return;
    }
    // The first point stays with the object, and is left behind once it is far enough from the second.
    if (m_points.size() < 2 || Distance(m_points[0], m_points[1]) >= m_minVertexDistance) {
        // With a distance of 0.1, a front point 0.05 from the second just moves on; at 0.12 it
        // stays behind and a new one takes the front.
        m_points.emplace(m_points.begin());
        m_birthTimes.emplace(m_birthTimes.begin());
    }
    m_points.front() = GetTransform()->Position();
    m_birthTimes.front() = Time::Now();
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

Rect TrailRenderer::LocalBounds() const
{
    return BoundsOf(m_points, style.WidthAt(0.0f) / 2.0f);
}

void TrailRenderer::DrawGeometry(Painter& painter)
{
    style.Draw(painter, m_points, false);
}

} // namespace tarnwick
