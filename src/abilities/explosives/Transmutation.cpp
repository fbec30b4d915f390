#include "abilities/explosives/Transmutation.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/joints/JointManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick::Transmutation {

Ref<BlockObject> TransmuteBlock(BlockObject& oldBlock, std::string_view newDefinition)
{
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    const Ref<BlockObject> block
        = model ? AbilityTools::SpawnBlock(*model, newDefinition, oldBlock.Position()) : nullptr;
    if (!block) {
        return {};
    }
    block->SetDefinition(oldBlock.Definition());
    CopyPose(*oldBlock.Body(), *block);
    oldBlock.SetIsAlive(false);

    const auto connections = oldBlock.JointConnections();
    for (const BlockObject::JointConnection& connection : connections) {
        JointManager::TransferJoint(*model, connection, &oldBlock, block);
    }
    return block;
}

void CopyPose(const Rigidbody2D& from, BlockObject& to)
{
    const Ref<Transform> source = from.GetTransform();
    to.GetTransform()->SetPositionAndAngle(source->Position2D(), source->Angle());
    to.GetTransform()->SetLocalScale(source->LocalScale());
    to.Body()->SetLinearVelocity(from.LinearVelocity());
    to.Body()->SetAngularVelocity(from.AngularVelocity());
}

float ResolveDistance(Vec2 from, const BlockObject& to)
{
    const Rect bounds = to.BlockCollider()->Bounds();
    return std::max(Distance(from, glm::clamp(from, bounds.Min(), bounds.Max())), Blast::MinimumDistance);
}

void ForEachTarget(GameModelTarnwick& model, const std::function<void(BlockObject&, bool)>& visit)
{
    const std::size_t countAtStart = model.Blocks().size();
    for (std::size_t index = 0; index < model.Blocks().size(); ++index) {
        const Ref<BlockObject> block = model.Blocks()[index];
        if (block && block->IsAlive() && !block->IgnoreExplosion() && block->Body() && block->BlockCollider()
            && block->JsonDef()) {
            visit(*block, index < countAtStart);
        }
    }
}

} // namespace tarnwick::Transmutation
