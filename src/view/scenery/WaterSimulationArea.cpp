/*
 * Turns its object into a trigger box the size of the water and passes preview bodies inside it to
 * LevelWater's simulated force. The Initialize overloads all end in the one that takes a position
 * and a scale. Call just one of them, once, since each call adds a collider.
 */
#include "view/scenery/WaterSimulationArea.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/scenery/LevelWater.h"
#include "vudid/birds/Bird.h"
#include "vudid/preview/VirtualBird.h"

namespace tarnwick {

void WaterSimulationArea::Initialize(Vec2 position, Vec2 scale)
{
    GetTransform()->SetPositionAndAngle(position, 0.0f);
    GetTransform()->SetLocalScale(Vec3(scale, 0.0f));
    const Ref<BoxCollider2D> area = GetGameObject()->AddComponent<BoxCollider2D>();
    // A unit box takes its real size from the transform's scale.
    area->SetSize(Vec2(1.0f));
    area->SetIsTrigger(true);
}

void WaterSimulationArea::Initialize(float levelMiddleX, float waterLevelY)
{
    // Half the height is taken off so that the top edge lies at the water level: level 4 and
    // height 10 give a centre at -1.
    Initialize(Vec2(levelMiddleX, waterLevelY - LevelWater::Scale.y / 2.0f), LevelWater::Scale);
}

void WaterSimulationArea::Initialize(const LevelWater& water)
{
    Initialize(water.GetTransform()->Position2D(), water.GetTransform()->LocalScale());
}

void WaterSimulationArea::OnTriggerStay2D(Ref<Collider2D> other)
{
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    // Touching the trigger is not enough: the body's own position must be in the water.
    if (!body || !LevelWater::InWater(*GetTransform(), body->Position())) {
        return;
    }
    const Ref<VirtualBird> standIn = body->GetComponent<VirtualBird>();
    LevelWater::ApplyWaterForceSimulated(
        *GetTransform(), *body, standIn ? standIn->OriginalBird : nullptr, body->GetComponent<BlockObject>());
}

} // namespace tarnwick
