/*
 * Joins jointed rail node blocks into smooth paths that are measured by distance along the rail.
 * Once the level is ready, each node counts its rail neighbours and walks the joints to learn
 * whether it lies on a chain or a ring, and the node whose name sorts first adds a RailPath to its
 * own object and builds it. Build collects the nodes in walking order, samples a curve through
 * them, and draws one line per segment if asked. The queries then read the sample points and their
 * running distances, which share one index, so they give real answers only after Build.
 */
#include "world/rails/RailPath.h"

#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "world/rails/RailBoostSparks.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(RailNode);
REGISTER_COMPONENT(RailPath);

namespace {

// The paths now enabled, kept up by OnEnable and OnDisable. Entries can turn null, and All() drops
// those before handing out the list.
EngineLocal<std::vector<Ref<RailPath>>> allPaths;

bool IsRailNodeId(std::string_view id)
{
    return id == RailNode::NodeBlockDef || id == RailNode::NodeBoostBlockDef;
}

/// The rail node blocks joined to this node, in the order of its joints.
std::vector<Ref<BlockObject>> RailNeighbourBlocks(const RailNode& node)
{
    std::vector<Ref<BlockObject>> blocks;
    const Ref<BlockObject> own = node.Block();
    if (!own) {
        return blocks;
    }
    for (const BlockObject::JointConnection& connection : own->JointConnections()) {
        if (!connection.Joint) {
            continue;
        }
        // A connection does not say which side this node is on, so the block that is not its own
        // is the neighbour.
        const Ref<BlockObject> other = connection.Block1 == own ? connection.Block2 : connection.Block1;
        if (other && other->GetGameObject()->ActiveInHierarchy() && IsRailNodeId(other->BlockId())) {
            blocks.push_back(other);
        }
    }
    return blocks;
}

// The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only bend it. For evenly
// spaced values 0, 1, 2, 3 and t = 0.5 it gives 1.5.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f
        * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2
            + (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

/// Rounds half to even.
float RoundHalfEven(float value)
{
    // Depends on the default floating-point rounding mode, under which 2.5 becomes 2 and 3.5
    // becomes 4.
    return std::nearbyint(value);
}

} // namespace

// Nodes

void RailNode::Describe(Fields& fields)
{
    fields.Add("m_isBoost", m_isBoost);
    fields.Add("m_boostMultiplier", m_boostMultiplier);
    fields.Add("m_visualizeRails", m_visualizeRails);
    fields.Add("m_railColor", m_railColor);
    fields.Add("m_railLineWidth", m_railLineWidth);
    fields.Add("m_railMat", m_railMat);
    fields.Add("m_boostSparksTemplate", m_boostSparksTemplate);
}

Ref<BlockObject> RailNode::Block() const
{
    return GetComponent<BlockObject>();
}

int RailNode::GetRailNeighbourCount(const RailNode& node)
{
    return static_cast<int>(RailNeighbourBlocks(node).size());
}

// Takes the first neighbour in joint order that is not the excluded one, so passing the node just
// left keeps a walk moving forward. With a null exclude the joint order alone picks the direction,
// and at a dead end the result is null.
Ref<RailNode> RailNode::GetNextRailNeighbour(const RailNode& node, Ref<RailNode> exclude)
{
    for (const Ref<BlockObject>& block : RailNeighbourBlocks(node)) {
        const Ref<RailNode> other = block->GetComponent<RailNode>();
        if (other && other != exclude) {
            return other;
        }
    }
    return {};
}

Ref<RailNode> RailNode::GetNextNeighbourForPath(Ref<RailNode> previous) const
{
    return GetNextRailNeighbour(*this, previous);
}

// Looked up afresh on each call, so the answer changes as soon as the blocker dies or its joint
// goes.
bool RailNode::HasBlocker() const
{
    const Ref<BlockObject> own = Block();
    if (!own) {
        return false;
    }
    return std::ranges::any_of(own->JointConnections(), [&own](const BlockObject::JointConnection& connection) {
        const Ref<BlockObject> other = connection.Block1 == own ? connection.Block2 : connection.Block1;
        return connection.Joint && other && other->BlockId() == BlockerBlockDef && other->IsAlive();
    });
}

// Follows the joints away from start until a node with a single rail neighbour turns up. In a
// chain A-B-C with start A and first B, B has two neighbours, so the walk moves on and returns C.
// The step limit ends a walk that would otherwise circle forever.
Ref<RailNode> RailNode::FindOtherTerminalViaJoints(Ref<RailNode> start, Ref<RailNode> first, int maxSteps)
{
    Ref<RailNode> previous = start;
    Ref<RailNode> current = first;
    for (int step = 0; current && step <= maxSteps; ++step) {
        if (GetRailNeighbourCount(*current) == 1) {
            return current;
        }
        if (GetRailNeighbourCount(*current) > 2) {
            // A branch: the line is neither a chain nor a ring, whichever way the walk meets it.
            break;
        }
        const Ref<RailNode> next = GetNextRailNeighbour(*current, previous);
        previous = current;
        current = next;
    }
    // A node still in hand means a branch or a spent step limit. A walk that simply ran out of
    // nodes returns null without a warning.
    if (current) {
        Log::Warning("The rail from node {} is neither a chain nor a ring; no rail is laid there", start->ObjectName());
    }
    return {};
}

// Gives three kinds of answer: a loop with its owner when the walk comes back to start, a default
// Circularity when it reaches a dead end, and nullopt with a warning when it meets a branch or
// uses up its steps.
std::optional<RailNode::Circularity> RailNode::DetectCircularViaJoints(
    Ref<RailNode> start, Ref<RailNode> first, int maxSteps)
{
    std::vector<Ref<RailNode>> recorded;
    if (GetRailNeighbourCount(*start) != 1) {
        recorded.push_back(start);
    }
    Ref<RailNode> previous = start;
    Ref<RailNode> current = first;
    for (int step = 0; current && step <= maxSteps; ++step) {
        // Tested before the neighbour counts, so that start is not recorded twice and the walk
        // does not go round again.
        if (current == start) {
            Ref<RailNode> owner;
            for (const Ref<RailNode>& node : recorded) {
                // Each node of a ring records the same set of names, whichever way it walks, so
                // all agree on one owner. This needs distinct names. They compare as text, so
                // "Node10" comes before "Node9".
                if (!owner || node->ObjectName() < owner->ObjectName()) {
                    owner = node;
                }
            }
            return Circularity{true, owner};
        }
        if (GetRailNeighbourCount(*current) == 1) {
            return Circularity{};
        }
        if (GetRailNeighbourCount(*current) > 2) {
            break;
        }
        recorded.push_back(current);
        const Ref<RailNode> next = GetNextRailNeighbour(*current, previous);
        previous = current;
        current = next;
    }
    if (!current) {
        return Circularity{};
    }
    Log::Warning("The rail through node {} is neither a chain nor a ring; no rail is laid there", start->ObjectName());
    return std::nullopt;
}

void RailNode::OnLevelReady(GameModelTarnwick& model)
{
    const Ref<BlockObject> block = Block();
    if (!block) {
        return;
    }
    std::vector<Ref<RailNode>> neighbours;
    for (const Ref<BlockObject>& other : RailNeighbourBlocks(*this)) {
        if (const Ref<RailNode> node = other->GetComponent<RailNode>()) {
            neighbours.push_back(node);
        }
    }
    // No walk along a well-formed rail visits more nodes than the level has.
    const int maxSteps = static_cast<int>(std::ranges::count_if(
        model.Blocks(), [](const Ref<BlockObject>& other) { return other && IsRailNodeId(other->BlockId()); }));
    TryBuildPath(neighbours, maxSteps);
    // Hidden for each node that has a sprite, even when no rail is laid from it.
    if (const Ref<SpriteRenderer> sprite = block->GetSpriteRenderer()) {
        sprite->SetEnabled(false);
    }
}

// Runs on each node, yet a rail must be built once. With two neighbours, only the owner of a ring
// goes on, and a node inside a chain stops here. With one neighbour, the node is a chain's end,
// and of the two ends the one with the smaller name builds. Any other count builds nothing.
void RailNode::TryBuildPath(const std::vector<Ref<RailNode>>& neighbours, int maxSteps)
{
    bool circular = false;
    if (neighbours.size() == 2) {
        const std::optional<Circularity> ring = DetectCircularViaJoints(this, neighbours.front(), maxSteps);
        if (!ring || !ring->isLoop || ring->owner != Ref<RailNode>(this)) {
            return;
        }
        circular = true;
    } else if (neighbours.size() == 1) {
        const Ref<RailNode> other = FindOtherTerminalViaJoints(this, neighbours.front(), maxSteps);
        if (!other || !(ObjectName() < other->ObjectName())) {
            return;
        }
    } else {
        return;
    }
    GetGameObject()->AddComponent<RailPath>()->Build(this, circular, m_visualizeRails, maxSteps);
}

// Paths

const std::vector<Ref<RailPath>>& RailPath::All()
{
    // The caller gets the live list, not a copy, so enabling or disabling a path while looping
    // over it changes the vector under the loop.
    std::erase_if(*allPaths, [](const Ref<RailPath>& path) { return !path; });
    return *allPaths;
}

void RailPath::OnEnable()
{
    if (std::ranges::find(*allPaths, Ref<RailPath>(this)) == allPaths->end()) {
        allPaths->push_back(this);
    }
}

void RailPath::OnDisable()
{
    std::erase(*allPaths, Ref<RailPath>(this));
}

void RailPath::Build(Ref<RailNode> start, bool circular, bool visualise, int maxSteps)
{
    // Build may run again on the same path, so the old line objects go first and all lists start
    // empty. A null start then leaves an empty path of length zero.
    for (const Ref<LineRenderer>& line : m_lineRenderers) {
        if (line) {
            Destroy(line->GetGameObject());
        }
    }
    m_lineRenderers.clear();
    m_nodes.clear();
    m_smoothPoints.clear();
    m_smoothDists.clear();
    m_nodeDistances.clear();
    m_totalLength = 0.0f;
    m_isCircular = circular;
    if (!start) {
        return;
    }

    Ref<RailNode> previous;
    Ref<RailNode> current = start;
    for (int step = 0; current && step <= maxSteps; ++step) {
        m_nodes.push_back(current);
        const Ref<RailNode> next = current->GetNextNeighbourForPath(previous);
        // A ring stops before start would be added a second time; the closing segment is made
        // later from m_isCircular.
        if (!next || (circular && next == start)) {
            break;
        }
        previous = current;
        current = next;
    }
    if (!circular && !m_nodes.empty()) {
        m_nodes.front()->IsStartPoint = true;
        m_nodes.back()->IsEndPoint = true;
    }
    BuildSmoothSamples();
    if (!visualise || m_smoothPoints.size() < 2) {
        return;
    }
    Vec2 direction = m_smoothPoints[1] - m_smoothPoints[0];
    direction = Length(direction) < 0.00001f ? Vec2() : Normalized(direction);
    const Vec2 up = start->GetTransform()->Up();
    // Positive when the start node's up points to the left of travel. Running right (1, 0) with up
    // (0, 1) gives 1, so the line is drawn in reverse; running left gives -1 and keeps the order.
    const bool upsideDown = direction.x * up.y - direction.y * up.x > 0.0f;
    DrawSmoothLine(start->RailLineWidth(), start->RailMat(), upsideDown);
}

void RailPath::BuildSmoothSamples()
{
    const std::size_t n = m_nodes.size();
    if (n == 0) {
        return;
    }
    std::vector<Vec2> points;
    for (const Ref<RailNode>& node : m_nodes) {
        points.push_back(node->GetTransform()->Position2D());
    }
    const std::size_t loop = m_isCircular ? 1 : 0;
    m_smoothPoints.push_back(points.front());
    m_smoothDists.push_back(0.0f);
    float total = 0.0f;
    // An open rail has one segment fewer than nodes, and a ring has one more to close it: four
    // nodes make three segments or four.
    const std::size_t segments = n + loop >= 2 ? n + loop - 1 : 0;
    const auto at = [&](std::ptrdiff_t index) {
        const auto count = static_cast<std::ptrdiff_t>(n);
        // The remainder of a negative number is negative in C++, hence the added count: with four
        // nodes, index -1 becomes 3, the last node.
        return points[static_cast<std::size_t>(((index % count) + count) % count)];
    };
    for (std::size_t s = 0; s < segments; ++s) {
        m_nodeDistances.push_back(total);
        // The end segments of an open rail have no outer neighbour, and the wrapped index would
        // bend them towards the node at the far end, so they stay straight.
        const bool straight = n <= 2 || (!m_isCircular && (s == 0 || s + 1 == segments));
        const auto index = static_cast<std::ptrdiff_t>(s);
        const Vec2 p0 = at(index - 1);
        const Vec2 p1 = at(index);
        const Vec2 p2 = at(index + 1);
        const Vec2 p3 = at(index + 2);
        // Starts at 1 because the sample at 0 is already there as the end of the previous segment.
        for (int j = 1; j <= SamplesPerSegment; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(SamplesPerSegment);
            const Vec2 sample = straight ? p1 + (p2 - p1) * t : CatmullRom(p0, p1, p2, p3, t);
            // Adds up the straight pieces between samples, the same pieces the position query
            // interpolates along, so equal steps in distance give equal steps along the drawn
            // rail.
            total += Length(sample - m_smoothPoints.back());
            m_smoothPoints.push_back(sample);
            m_smoothDists.push_back(total);
        }
    }
    // On a ring the total falls on the first node again, which already has its entry at 0.
    if (!m_isCircular) {
        m_nodeDistances.push_back(total);
    }
    m_totalLength = total;
}

// On a ring of length 10, -1 becomes 9 and 23 becomes 3; on an open rail they are held at 0 and
// 10.
float RailPath::Wrap(float distance) const
{
    const float length = m_totalLength;
    if (m_isCircular && length > 0.0f) {
        distance -= length * std::floor(distance / length);
    }
    return std::clamp(distance, 0.0f, length);
}

std::size_t RailPath::BinarySearchDist(float distance) const
{
    if (m_smoothDists.size() < 2) {
        return 0;
    }
    // Leaving out the last entry keeps the result at most size - 2, so callers may read i + 1.
    // With distances 0, 1, 2, 3, a distance of 3 gives piece 2.
    const auto end = m_smoothDists.end() - 1;
    const auto found = std::upper_bound(m_smoothDists.begin(), end, distance);
    return found == m_smoothDists.begin() ? 0 : static_cast<std::size_t>(found - m_smoothDists.begin() - 1);
}

Vec2 RailPath::GetPositionAtDistance(float distance) const
{
    if (m_smoothPoints.empty()) {
        return {};
    }
    if (m_smoothPoints.size() == 1) {
        return m_smoothPoints.front();
    }
    const float d = Wrap(distance);
    const std::size_t i = BinarySearchDist(d);
    const float span = m_smoothDists[i + 1] - m_smoothDists[i];
    // Coinciding samples would make the division below blow up.
    if (span < 0.0001f) {
        return m_smoothPoints[i];
    }
    const float share = std::clamp((d - m_smoothDists[i]) / span, 0.0f, 1.0f);
    return m_smoothPoints[i] + (m_smoothPoints[i + 1] - m_smoothPoints[i]) * share;
}

Vec2 RailPath::GetDirectionAtDistance(float distance) const
{
    if (m_smoothPoints.size() < 2) {
        return {};
    }
    const std::size_t i = BinarySearchDist(Wrap(distance));
    const Vec2 step = m_smoothPoints[i + 1] - m_smoothPoints[i];
    return Length(step) < 0.00001f ? Vec2() : Normalized(step);
}

// Gives the last node reached, not the closest: with nodes at 0, 2 and 5, a distance of 4.9 gives
// the second node, where GetNearestNode gives the third.
Ref<RailNode> RailPath::GetCurrentNode(float distance) const
{
    if (m_nodes.empty() || m_nodeDistances.empty()) {
        return m_nodes.empty() ? nullptr : m_nodes.front();
    }
    const float d = Wrap(distance);
    const auto found = std::upper_bound(m_nodeDistances.begin(), m_nodeDistances.end(), d);
    const std::size_t index
        = found == m_nodeDistances.begin() ? 0 : static_cast<std::size_t>(found - m_nodeDistances.begin() - 1);
    return m_nodes[index % m_nodes.size()];
}

Ref<RailNode> RailPath::GetNearestNode(float distance) const
{
    if (m_nodes.empty() || m_nodeDistances.empty()) {
        return m_nodes.empty() ? nullptr : m_nodes.front();
    }
    const float d = Wrap(distance);
    std::size_t best = 0;
    for (std::size_t i = 1; i < m_nodeDistances.size(); ++i) {
        // The strict comparison leaves a tie with the earlier node.
        if (std::abs(m_nodeDistances[i] - d) < std::abs(m_nodeDistances[best] - d)) {
            best = i;
        }
    }
    return m_nodes[best % m_nodes.size()];
}

// Projects the point onto each piece and keeps the nearest foot, returned as a distance the other
// queries accept. For a piece from (0, 0) to (2, 0) that begins at distance 6, the point (1.5, 1)
// has share 0.75 and gives 7.5. A path with no usable piece gives 0.
float RailPath::FindClosestDistance(Vec2 point) const
{
    float bestDistance = 0.0f;
    float bestSquared = Infinity;
    for (std::size_t i = 0; i + 1 < m_smoothPoints.size(); ++i) {
        const Vec2 a = m_smoothPoints[i];
        const Vec2 piece = m_smoothPoints[i + 1] - a;
        const float squaredLength = SqrLength(piece);
        if (squaredLength < 0.0001f) {
            continue;
        }
        const float share = std::clamp(Dot(point - a, piece) / squaredLength, 0.0f, 1.0f);
        const float squared = SqrLength(point - (a + piece * share));
        if (squared < bestSquared) {
            bestSquared = squared;
            bestDistance = m_smoothDists[i] + share * std::sqrt(squaredLength);
        }
    }
    return bestDistance;
}

// Draws each segment as its own line so that it can take its node's colour and sparks. Without a
// material nothing is drawn, but the distance queries still work.
void RailPath::DrawSmoothLine(float width, const MaterialRef& material, bool upsideDown)
{
    if (!material) {
        Log::Error("RailPath '{}' has no line material assigned.", ObjectName());
        return;
    }
    m_lineMaterial = material;
    float aspect = 1.0f;
    if (const Asset<Texture> texture = material->MainTexture(); texture && texture->Height() >= 1) {
        aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    }
    const float tile = std::max(aspect * width, 0.0001f);
    const std::size_t segments = m_smoothPoints.size() > 1 ? (m_smoothPoints.size() - 1) / SamplesPerSegment : 0;
    for (std::size_t k = 0; k < segments; ++k) {
        const Ref<GameObject> object = GameObject::Create(fmt::format("RailLine_{}", k), GetTransform());
        const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
        line->SetSharedMaterial(material);
        std::vector<Vec3> positions;
        const std::size_t first = k * SamplesPerSegment;
        for (std::size_t j = 0; j <= SamplesPerSegment; ++j) {
            positions.emplace_back(m_smoothPoints[first + j], 0.0f);
        }
        if (upsideDown) {
            // Only this line's copy is turned round; the samples and their distances keep the
            // path's direction.
            std::ranges::reverse(positions);
        }
        line->SetPositions(std::span<const Vec3>(positions));
        const float length = m_smoothDists[first + SamplesPerSegment] - m_smoothDists[first];
        line->style.textureMode = LineTextureMode::Tile;
        // Fits a whole number of texture repeats, at least one, to each segment so that none is
        // cut off at a joint. With length 5 and tile 2, 2.5 rounds to 2 and the scale is 2 / 5 =
        // 0.4 repeats per unit.
        line->style.textureScale
            = length < 0.0001f ? Vec2(1.0f) : Vec2(std::max(RoundHalfEven(length / tile), 1.0f) / length, 1.0f);
        line->SetWidth(width);
        // The node that begins a segment sets its look, so the last node of an open rail lends
        // neither colour nor sparks.
        const Ref<RailNode> node = m_nodes[k % m_nodes.size()];
        line->SetColor(node->RailColor());
        line->SetUseWorldSpace(true);
        line->SetSortingOrder(-1);
        line->style.capVertices = 0;
        m_lineRenderers.push_back(line);
        if (node->IsBoost() && node->BoostSparksTemplate()) {
            const Ref<GameObject> sparks = Instantiate(node->BoostSparksTemplate(), object->GetTransform());
            sparks->SetActive(true);
            if (const Ref<RailBoostSparks> effect = sparks->GetComponent<RailBoostSparks>()) {
                // Passes the whole sample list with this segment's first index; the count is one
                // above SamplesPerSegment because both end points belong to it.
                effect->Setup(line, m_smoothPoints, static_cast<int>(first), SamplesPerSegment + 1, width);
            }
        }
    }
}

} // namespace tarnwick
