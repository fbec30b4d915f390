#pragma once

#include "platform/render/Material.h"
#include "world/BlockBehaviour.h"

#include <optional>
#include <vector>

namespace tarnwick {

class BlockObject;
class LineRenderer;
class RailPath;

/// An invisible point of a rail. A level joins nodes in a chain or a ring; when the level is ready one node of each
/// builds the path through them, and an end node joined to a live "RAIL_BLOCKER" holds the wheels there.
class RailNode final : public BlockBehaviour {
public:
    static constexpr std::string_view NodeBlockDef = "RAIL_NODE";
    static constexpr std::string_view NodeBoostBlockDef = "RAIL_NODE_BOOST";
    static constexpr std::string_view BlockerBlockDef = "RAIL_BLOCKER";

    struct Circularity {
        bool isLoop = false;
        Ref<RailNode> owner;
    };

    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;

    bool IsBoost() const { return m_isBoost; }
    float BoostMultiplier() const { return m_boostMultiplier; }
    Color RailColor() const { return m_railColor; }
    float RailLineWidth() const { return m_railLineWidth; }
    const MaterialRef& RailMat() const { return m_railMat; }
    Ref<GameObject> BoostSparksTemplate() const { return m_boostSparksTemplate; }
    Ref<BlockObject> Block() const;

    static int GetRailNeighbourCount(const RailNode& node);
    static Ref<RailNode> GetNextRailNeighbour(const RailNode& node, Ref<RailNode> exclude);
    Ref<RailNode> GetNextNeighbourForPath(Ref<RailNode> previous) const;
    bool HasBlocker() const;
    /// The other end of an open line; none when the walk runs out, or goes on for more than `maxSteps` nodes.
    static Ref<RailNode> FindOtherTerminalViaJoints(Ref<RailNode> start, Ref<RailNode> first, int maxSteps);
    /// Whether the walk comes back round, and then the node that owns the ring; empty past `maxSteps` nodes.
    static std::optional<Circularity> DetectCircularViaJoints(Ref<RailNode> start, Ref<RailNode> first, int maxSteps);

    bool IsStartPoint = false;
    bool IsEndPoint = false;

private:
    void TryBuildPath(const std::vector<Ref<RailNode>>& neighbours, int maxSteps);

    bool m_isBoost = false;
    float m_boostMultiplier = 2.0f;
    bool m_visualizeRails = true;
    Color m_railColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_railLineWidth = 0.15f;
    MaterialRef m_railMat;
    Ref<GameObject> m_boostSparksTemplate;
};

/// The smooth curve through a line or ring of rail nodes, sampled once when it is built, and the queries that a
/// wheel asks of it. Distances are along the curve.
class RailPath final : public Component {
public:
    static constexpr int SamplesPerSegment = 20;

    /// Every enabled path.
    static const std::vector<Ref<RailPath>>& All();

    void Build(Ref<RailNode> start, bool circular, bool visualise, int maxSteps = 100000);

    Vec2 GetPositionAtDistance(float distance) const;
    Vec2 GetDirectionAtDistance(float distance) const;
    Ref<RailNode> GetCurrentNode(float distance) const;
    Ref<RailNode> GetNearestNode(float distance) const;
    float FindClosestDistance(Vec2 point) const;
    float TotalLength() const { return m_totalLength; }
    bool IsCircular() const { return m_isCircular; }
    const std::vector<Ref<RailNode>>& Nodes() const { return m_nodes; }
    const std::vector<Vec2>& SmoothPoints() const { return m_smoothPoints; }
    const std::vector<float>& NodeDistances() const { return m_nodeDistances; }
    const std::vector<Ref<LineRenderer>>& Lines() const { return m_lineRenderers; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildSmoothSamples();
    void DrawSmoothLine(float width, const MaterialRef& material, bool upsideDown);
    float Wrap(float distance) const;
    std::size_t BinarySearchDist(float distance) const;

    MaterialRef m_lineMaterial;
    std::vector<Ref<LineRenderer>> m_lineRenderers;
    std::vector<Ref<RailNode>> m_nodes;
    std::vector<Vec2> m_smoothPoints;
    std::vector<float> m_smoothDists;
    std::vector<float> m_nodeDistances;
    float m_totalLength = 0.0f;
    bool m_isCircular = false;
};

} // namespace tarnwick
