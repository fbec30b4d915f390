/*
 * Replaces a block by the pieces it splits into. Each piece is made from a template, placed round
 * the block and added to the level, while the push it is owed is only noted. The pushes wait
 * because a gravity field joined to the block may take them over together with the pieces. When no
 * field does, they are applied to the bodies at the end.
 */
#include "model/blocks/BlockPieces.h"

#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/fields/GravityField.h"

namespace tarnwick {

namespace {

/// The share by which an inherited velocity varies on each axis.
constexpr float VelocityScatter = 0.4f;

using PieceImpulses = std::vector<std::pair<Ref<BlockObject>, Vec2>>;

/// Returns the direction in which the piece lies. `evenAngle` is in degrees from straight down.
Vec2 PlacePiece(const BlockObject& block, const BlockData& data, BlockObject& piece, std::size_t index, float evenAngle)
{
    // The even spread counts from straight down, hence the quarter turn: 0 becomes -90 degrees.
    Vec2 direction = Direction(evenAngle - 90.0f);
    if (index < data.spawnAngles.size()) {
        // Listed angles are in radians and turn with the block. Pieces past the end of the list
        // keep the even spread.
        const float angle = data.spawnAngles[index] * Rad2Deg + block.GetTransform()->Angle();
        direction = Direction(angle);
        // Here the offset turns the piece but not its path. In the even spread it shifts the path,
        // and the piece keeps its own rotation.
        piece.GetTransform()->SetAngle(angle + 90.0f + data.spawnAngleOffset);
    }
    piece.GetTransform()->SetPosition(block.GetTransform()->Position() + Vec3(direction * data.spawnDistance, 0.0f));
    return direction;
}

void InheritVelocity(const BlockObject& block, BlockObject& piece)
{
    if (!block.Body() || !piece.Body()) {
        return;
    }
    const Vec2 velocity = block.Body()->LinearVelocity();
    // The absolute value keeps the range in order for negative speeds. A velocity of (10, -5)
    // gives a scatter of (4, 2), so x ends in 6..14 and y in -7..-3.
    const Vec2 scatter = glm::abs(velocity * VelocityScatter);
    const float x = Random::Range(-scatter.x, scatter.x);
    const float y = Random::Range(-scatter.y, scatter.y);
    piece.Body()->SetLinearVelocity(velocity + Vec2(x, y));
}

/// Returns the impulses that the pieces are still owed.
PieceImpulses CreatePieces(const BlockObject& block, const BlockData& data, GameModelTarnwick& model)
{
    const std::vector<std::string>& ids = block.GetSpawnables();
    if (ids.empty() || block.IsExtinguished()) {
        return {};
    }
    const bool pickAtRandom = data.spawnRandomCount != 0;
    // A negative count still selects random picking but yields no pieces; it is clamped before the
    // cast, which would otherwise wrap it to a huge number.
    const std::size_t count = pickAtRandom ? static_cast<std::size_t>(std::max(data.spawnRandomCount, 0)) : ids.size();
    const BlockData::ExplosionDefinition& blast = data.explosionData.definition;
    // The applied force wins whenever it is present, even when it is 0.
    const float force = blast.appliedForce.value_or(blast.explosionForce.value_or(0.0f));

    PieceImpulses impulses;
    float evenAngle = block.Rotation().z + data.spawnAngleOffset;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& id = pickAtRandom ? Random::Pick(ids) : ids[i];
        const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(id);
        if (!object) {
            Log::Warning("Template for spawn block {} not found!", id);
            continue;
        }
        const Ref<BlockObject> piece = object->GetComponent<BlockObject>();
        const Vec2 direction = PlacePiece(block, data, *piece, i, evenAngle);
        if (data.addMovingSpeedFromParent) {
            InheritVelocity(block, *piece);
        }
        // Without a force the list stays empty, and only listed pieces are seen by CollapseField
        // and the final push.
        if (force > 0.0f) {
            impulses.emplace_back(piece, direction * force);
        }
        model.LevelManager().AddBlock(piece);
        // Four pieces lie 90 degrees apart.
        evenAngle += 360.0f / static_cast<float>(count);
    }
    return impulses;
}

// The sensor may be at either end of a joint, so both are tested. The first sensor found decides,
// even if it carries no field.
Ref<GravityField> JoinedGravityField(BlockObject& block)
{
    for (const BlockObject::JointConnection& connection : block.JointConnections()) {
        for (const Ref<BlockObject>& end : {connection.Block1, connection.Block2}) {
            if (end && end->BlockId() == "BLOCK_SENSOR_GRAVITATION") {
                return end->GetComponent<GravityField>();
            }
        }
    }
    return {};
}

/// True when the gravity field joined to the block has taken the pieces over.
bool CollapseField(BlockObject& block, const PieceImpulses& impulses)
{
    // This comes before the search for a field, so the scores are cleared even when there is none.
    if (block.IsBossCrystalPlanet()) {
        for (const auto& [piece, impulse] : impulses) {
            Log::Info("### Destroyed score set to zero");
            piece->SetDamageScore(0);
            piece->SetDestroyedScore(0);
        }
    }
    const Ref<GravityField> field = JoinedGravityField(block);
    if (!field) {
        return false;
    }
    const float multiplier = block.JsonDef()->Data().sensorData.collapseMultiplier;
    field->SetMinGravity(field->MinGravity() * multiplier);
    field->SetMaxGravity(field->MaxGravity() * multiplier);
    GravityField::Shards shards;
    for (const auto& [piece, impulse] : impulses) {
        shards.emplace_back(piece->GetGameObject(), impulse);
    }
    field->Collapse(block, std::move(shards));
    return true;
}

} // namespace

void SpawnBlockPieces(BlockObject& block, GameModelTarnwick& model)
{
    if (!block.JsonDef()) {
        return;
    }
    const BlockData& data = block.JsonDef()->Data();
    const PieceImpulses impulses = CreatePieces(block, data, model);
    // A field that collapses has been given the impulses along with the pieces, so pushing the
    // bodies here as well would apply them twice.
    if (data.sensorData.fieldCollapse && CollapseField(block, impulses)) {
        return;
    }
    for (const auto& [piece, impulse] : impulses) {
        if (piece->Body()) {
            piece->Body()->AddForce(impulse, ForceMode2D::Impulse);
        }
    }
}

} // namespace tarnwick
