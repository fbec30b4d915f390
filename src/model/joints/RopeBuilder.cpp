/*
 * Builds a rope out of one joint record: a holder object that carries the controller, and a row of
 * link blocks laid evenly on the straight line between the two anchors. The loop makes the links
 * from end1 towards end2, hinging each to its predecessor, or the first one to end1, and registers
 * it with the level and the controller before the next is made. The last link gets a second hinge
 * to end2, and only then is the controller told that the rope is finished.
 */
#include "model/joints/RopeBuilder.h"

#include "model/factory/BlockFactory.h"
#include "model/joints/JointManager.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {

namespace {

/// Seconds in which a cut runs on from one link to the next.
constexpr float LinkDestroyDelay = 0.1f;

// The count grows with the fourth root of the length, so a longer rope gets longer links rather
// than many more: 1 unit gives 4 links, 16 units give 8 and 81 give 12.
int LinkCount(float length)
{
    // BuildRope divides the span by count - 1, so a single link would mean a division by zero.
    constexpr int FewestLinks = 2;
    // Reached only by a rope far longer than any level.
    constexpr int MostLinks = 40;
    constexpr float LinksInUnitRope = 4.0f;
    return Clamp(FloorToInt(LinksInUnitRope * std::sqrt(std::sqrt(length))), FewestLinks, MostLinks);
}

Ref<BlockObject> CreateLink(const RopeController& rope, const LevelDataJoint& data, int index, Vec2 position)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject("INVISIBLE_ROPE_LINK", position);
    object->SetName(fmt::format("{}_LINK{}", data.name, index + 1));
    object->GetTransform()->SetParent(rope.GetTransform());
    const Ref<BlockObject> link = object->GetComponent<BlockObject>();
    // The block takes the object's name too; otherwise LevelManager::AddBlock would fill an empty
    // one from ObjectName.
    link->SetName(object->Name());
    link->BlockCollider()->SetDensity(data.density);
    link->Body()->SetBodyType(RigidbodyType2D::Dynamic);
    link->SetDestroyJointDestroyTimer(LinkDestroyDelay);
    return link;
}

/// Hinges the link to a block, whose destruction then takes the link along.
void Hang(RopeController& rope, Ref<BlockObject> link, Vec2 anchor, Ref<BlockObject> holder, Vec2 holderAnchor)
{
    const Ref<HingeJoint2D> hinge = link->GetGameObject()->AddComponent<HingeJoint2D>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetAnchor(anchor);
    hinge->SetConnectedAnchor(holderAnchor);
    hinge->SetConnectedBody(holder->Body());
    JointManager::ConnectRope(rope, link, holder, hinge);
    holder->DestroyableChildren().push_back(link);
}

} // namespace

void BuildRope(LevelManager& levelManager, const LevelDataJoint& data, Ref<BlockObject> end1, Ref<BlockObject> end2)
{
    const Ref<GameObject> holder = BlockFactory::Instance()->CreateDynamicObject("INVISIBLE_ROPE_HOLDER");
    holder->SetName(fmt::format("ROPE_{}_{}", end1->ObjectName(), end2->ObjectName()));
    holder->GetTransform()->SetParent(levelManager.GetBlockContainer());
    RopeController& rope = *holder->GetComponent<RopeController>();
    rope.Initialize(data, end1, end2);

    const Vec2 start = end1->GetTransform()->TransformPoint(data.Anchor1());
    const Vec2 span = end2->GetTransform()->TransformPoint(data.Anchor2()) - start;
    // A positive MaxLength caps only the length from which the count is taken. With a span of 81
    // and a maximum of 16 there are 8 links instead of 12, still spread over all 81 units.
    const int count = LinkCount(rope.MaxLength() > 0.0f ? std::min(Length(span), rope.MaxLength()) : Length(span));
    const Vec2 spacing = span / static_cast<float>(count - 1);

    Ref<BlockObject> previous;
    for (int i = 0; i < count; ++i) {
        const Ref<BlockObject> link = CreateLink(rope, data, i, start + spacing * static_cast<float>(i));
        levelManager.AddBlock(link);
        if (previous) {
            // Seen from an unrotated link, -spacing is where its predecessor's origin lies, so
            // both anchors of the hinge meet at one point from the start.
            Hang(rope, link, -spacing, previous, {});
            // Hang lists this link under its predecessor; the reverse entry lets a cut run along
            // the chain both ways. The end blocks are not listed under their links.
            link->DestroyableChildren().push_back(previous);
        } else {
            Hang(rope, link, {}, end1, data.Anchor1());
        }
        rope.AddNode(link);
        previous = link;
    }
    // The last link already sits on the second anchor, as count - 1 spacings make up the span.
    Hang(rope, previous, {}, end2, data.Anchor2());
    rope.Finish();
}

} // namespace tarnwick
