/*
 * Holds a rope as a chain of node blocks and hinges between two end blocks, draws it as a line and
 * answers questions about it from either end. Awake prepares the line, Initialize takes the level
 * data and the ends, and Finish, which needs the nodes in place, registers the rope with both end
 * blocks and decorates it. After that, LateUpdate redraws the line from the nodes that are still
 * alive. Colour, particles and decorations come from the current theme.
 */
#include "world/ropes/RopeController.h"

#include "framework/helpers/VectorUtil.h"
#include "model/ThemeDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(RopeController);

namespace {

/// The degrees by which a link's picture is turned from its rope, by the way it is flipped.
constexpr float LinkTilt = 135.0f;
constexpr float FlippedLinkTilt = 45.0f;

// Without a theme a default one is used. It is static because callers get a reference that must
// outlive this call.
const ThemeData& CurrentTheme()
{
    static const ThemeData plain;
    const Ref<ThemeDefinition> theme = BundleManager::Instance()->CurrentTheme();
    return theme ? theme->ThemeData : plain;
}

// A sorting group decides the order ahead of any single sprite; a block with neither counts as 0.
int EndpointOrder(const BlockObject& block)
{
    if (const Ref<SortingGroup> group = block.GetComponentInChildren<SortingGroup>()) {
        return group->SortingOrder();
    }
    const Ref<SpriteRenderer> sprite = block.GetComponentInChildren<SpriteRenderer>();
    return sprite ? sprite->SortingOrder() : 0;
}

bool IsAliveNode(Ref<BlockObject> node)
{
    return node && node->IsAlive();
}

template <class T>
std::vector<T> InOrder(const std::vector<T>& list, bool forwards)
{
    return forwards ? list : std::vector<T>(list.rbegin(), list.rend());
}

void Dress(BlockObject& node, Vec2 fromPrevious, bool flipped)
{
    const Asset<Sprite> sprite = RopeController::GetDecoSprite();
    SpriteRenderer& renderer = *node.GetSpriteRenderer();
    renderer.SetSprite(sprite);
    renderer.SetFlipX(flipped);
    renderer.SetFlipY(flipped);
    renderer.SetEnabled(true);
    // The first damage stage gets the same sprite, so that it matches what the renderer shows. The
    // stages are a copy and have to be set back.
    if (std::vector<DamageSprite> stages = node.DamageSprites(); !stages.empty()) {
        stages.front().sprite = sprite;
        node.SetDamageSprites(std::move(stages));
    }
    const float tilt = flipped ? FlippedLinkTilt : LinkTilt;
    // The node needs a child named "View". For a rope angle of 90 the picture is turned to 225, or
    // to 135 when flipped.
    node.GetTransform()->Find("View")->SetLocalAngle(tilt + VectorUtil::Angle(fromPrevious));
}

} // namespace

void RopeController::Describe(Fields& fields)
{
    fields.Add("m_Material", m_Material);
}

// Needs the line from Awake and two valid ends.
void RopeController::Initialize(const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2)
{
    m_Data = data;
    m_End1 = end1;
    m_End2 = end2;
    // Without a limit the range is 0 to the largest float, so a pulley can wind the rope freely.
    m_MinLength = data.limit ? data.lowerLimit : 0.0f;
    m_MaxLength = data.limit ? data.upperLimit : std::numeric_limits<float>::max();
    m_Line->SetWidth(data.width);
    // A z_order of 0 means that none was chosen. The rope then goes just behind both ends: orders
    // 5 and 3 give 2.
    m_Line->SetSortingOrder(
        data.z_order != 0 ? data.z_order : std::min(EndpointOrder(*end1), EndpointOrder(*end2)) - 1);
}

void RopeController::Finish()
{
    // Pulleys find their ropes through these lists when the level is ready.
    m_End1->RopeConnections().push_back(this);
    m_End2->RopeConnections().push_back(this);
    if (const Ref<GameObject> effect = GetRopeParticles()) {
        for (const Ref<BlockObject>& node : m_Nodes) {
            node->BuffParticles() = {effect};
        }
    }
    if (m_Data.decorate) {
        Decorate();
    }
}

int RopeController::CountAliveNodes() const
{
    return static_cast<int>(std::ranges::count_if(m_Nodes, IsAliveNode));
}

bool RopeController::IsAnchor(Ref<BlockObject> block) const
{
    return block && (block == m_End1 || block == m_End2);
}

bool RopeController::ContainsNode(Ref<BlockObject> block) const
{
    return block && std::ranges::count(m_Nodes, block) > 0;
}

Ref<BlockObject> RopeController::GetOtherEnd(Ref<BlockObject> end) const
{
    if (!CheckEnd(end)) {
        return {};
    }
    return end == m_End1 ? m_End2 : m_End1;
}

// The order runs away from the given end: as stored from the first end, reversed from the second.
// A block that is not an end gives an empty list and a warning.
std::vector<Ref<BlockObject>> RopeController::GetNodesFrom(Ref<BlockObject> end) const
{
    return CheckEnd(end) ? InOrder(m_Nodes, end == m_End1) : decltype(m_Nodes)();
}

std::vector<Ref<HingeJoint2D>> RopeController::GetJointsFrom(Ref<BlockObject> end) const
{
    return CheckEnd(end) ? InOrder(m_Joints, end == m_End1) : decltype(m_Joints)();
}

// Changes only the end that the rope itself remembers; the RopeConnections lists of the two blocks
// stay as they are.
bool RopeController::ReplaceEnd(Ref<BlockObject> oldEnd, Ref<BlockObject> newEnd)
{
    if (!oldEnd || !newEnd) {
        return false;
    }
    if (!IsAnchor(oldEnd)) {
        Log::Warning("Rope {}: ReplaceEnd given {} which is not an endpoint", ObjectName(), oldEnd->ObjectName());
        return false;
    }
    (oldEnd == m_End1 ? m_End1 : m_End2) = newEnd;
    return true;
}

Color RopeController::GetRopeColor()
{
    return CurrentTheme().ropeColor;
}

Ref<GameObject> RopeController::GetRopeParticles()
{
    return CurrentTheme().ropeDestructionParticles;
}

// Each call picks anew, so the links of one rope can differ. A theme without decorations gives no
// sprite.
Asset<Sprite> RopeController::GetDecoSprite()
{
    const std::vector<Asset<Sprite>>& sprites = CurrentTheme().ropeDecorations;
    return sprites.empty() ? nullptr : Random::PickCosmetic(sprites);
}

void RopeController::Awake()
{
    m_Line = GetGameObject()->GetOrAddComponent<LineRenderer>();
    m_Line->SetSharedMaterial(m_Material);
    m_Line->SetColor(GetRopeColor());
}

void RopeController::LateUpdate()
{
    // The count must match the points set below. With five nodes and one of them dead it is 4, and
    // the indices run from 0 to 3 without a gap.
    m_Line->SetPositionCount(CountAliveNodes());
    int point = 0;
    for (const Ref<BlockObject>& node : m_Nodes) {
        if (IsAliveNode(node)) {
            m_Line->SetPosition(point++, node->Position());
        }
    }
}

bool RopeController::CheckEnd(Ref<BlockObject> block) const
{
    if (!IsAnchor(block)) {
        Log::Warning("Block {} is not an endpoint of {}", block ? block->ObjectName() : "", ObjectName());
    }
    return IsAnchor(block);
}

// Dresses a link only when it is far enough from the last dressed one, and hides the pictures of
// those between. If the minimum were 1 and the nodes lay 0.4 apart in a straight line, nodes 3, 6
// and so on would be dressed, flipped in turn.
void RopeController::Decorate()
{
    std::size_t reference = 0;
    bool flipped = false;
    // The first and last nodes are left out. Writing i + 1 on the left keeps an empty list from
    // wrapping the unsigned size below zero.
    for (std::size_t i = 1; i + 1 < m_Nodes.size(); ++i) {
        const Vec2 fromReference = m_Nodes[i]->Position() - m_Nodes[reference]->Position();
        if (Length(fromReference) < MinimumDecoDistance) {
            m_Nodes[i]->GetSpriteRenderer()->SetEnabled(false);
        } else {
            Dress(*m_Nodes[i], fromReference, flipped);
            flipped = !flipped;
            reference = i;
        }
    }
}

} // namespace tarnwick
