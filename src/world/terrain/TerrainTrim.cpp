#include "world/terrain/TerrainTrim.h"

#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/LineRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(TerrainTrim);

namespace {

/// In degrees; nothing grows on a steeper side.
constexpr float SteepestTurf = 62.0f;

/// In the world, and clockwise, so that the top sides run from left to right.
std::vector<Vec2> ClockwiseOutline(const PolygonCollider2D& polygon)
{
    std::vector<Vec2> outline;
    for (const Vec2& point : polygon.Points()) {
        outline.push_back(polygon.GetTransform()->TransformPoint(point));
    }
    float doubleArea = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        doubleArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (doubleArea > 0.0f) {
        std::ranges::reverse(outline);
    }
    return outline;
}

/// The unbroken runs of sides that face up.
std::vector<std::vector<Vec2>> TopRuns(const std::vector<Vec2>& outline)
{
    // No top side ends at the leftmost point, so no run is split by starting there.
    const auto leftmost = std::ranges::min_element(outline, {}, [](Vec2 point) { return point.x; });
    const auto first = static_cast<std::size_t>(leftmost - outline.begin());

    std::vector<std::vector<Vec2>> runs;
    for (std::size_t i = first; i < first + outline.size(); ++i) {
        const Vec2 from = outline[i % outline.size()];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (std::abs(AngleOf(to - from)) > SteepestTurf) {
            continue;
        }
        if (runs.empty() || runs.back().back() != from) {
            runs.push_back({from});
        }
        runs.back().push_back(to);
    }
    return runs;
}

/// Kept in the line's own space, so that it follows terrain that is moved.
void Trace(LineRenderer& line, std::vector<Vec2> worldPoints)
{
    for (Vec2& point : worldPoints) {
        point = line.GetTransform()->InverseTransformPoint(point);
    }
    line.SetUseWorldSpace(false);
    line.SetPositions(worldPoints);
}

} // namespace

void TerrainTrim::Describe(Fields& fields)
{
    fields.Add("m_rim", m_rim);
    fields.Add("m_hasTurf", m_hasTurf);
}

void TerrainTrim::OnSetup(const WorldBlock&)
{
    const std::vector<Vec2> outline = ClockwiseOutline(*GetComponent<PolygonCollider2D>());
    Trace(*m_rim, outline);
    if (m_hasTurf) {
        LayTurf(outline);
    }
}

void TerrainTrim::LayTurf(const std::vector<Vec2>& outline)
{
    const Ref<GameObject> turf
        = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority("TerrainTurf", true);
    for (const std::vector<Vec2>& run : TopRuns(outline)) {
        Trace(*Instantiate(turf, GetTransform())->GetComponent<LineRenderer>(), run);
    }
}

} // namespace tarnwick
