#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;
class GameObject;
class Rigidbody2D;

/// What the bosses share: finding their blocks, measuring, faces, bursts and spawning.
namespace Bosses {

/// The block of the active scene object of exactly that name; empty when there is none.
Ref<BlockObject> FindBlock(std::string_view name);
/// One entry for each name, empty where it is missing.
std::vector<Ref<BlockObject>> FindBlocks(std::span<const std::string_view> names);
std::vector<std::string> NameList(std::span<const std::string_view> names);
/// Still in the world: an active scene object. A destroyed block is deactivated unless its kind persists.
bool IsInWorld(const Ref<BlockObject>& block);
bool IsInWorld(std::string_view name);

/// The smallest distance from the point to the blocks: to the closest point of an enabled collider, else to the
/// block's position. Infinite without a block.
float DistanceToBlocks(std::span<const Ref<BlockObject>> blocks, Vec2 point);

/// Shows the first additional sprite of the block's definition with that key on the first sprite renderer of its
/// hierarchy, or no sprite when none has the key. Nothing happens without a definition or additional sprites.
void ShowAdditionalSprite(const Ref<BlockObject>& block, std::string_view key);
/// The effect of exactly that name among the particles of the block's definition; empty without one.
Ref<GameObject> NamedEffect(const Ref<BlockObject>& block, std::string_view name);
/// Shows the damage sprite of the block's definition whose range of percent holds the health left, else the one with
/// the lowest range, on the first sprite renderer of its hierarchy. Nothing happens without damage sprites.
void ShowDamageSprite(const Ref<BlockObject>& block, float hpPercent);
/// Lifts the block's damage lock for one hit of that share of its full strength, then locks it again.
void DamageShare(const Ref<BlockObject>& block, float fraction);
/// Lifts the damage lock for good and takes all the block's strength.
void Break(const Ref<BlockObject>& block);

/// Takes the object out of the level without its destruction's points, event or sound, after playing its definition's
/// effects where it is when asked to; a bird leaves as it does when it is spent. Nothing happens without an object.
void RemoveFromLevel(const Ref<GameObject>& object, bool withEffects);

/// Spawns every effect of the logic block's definition once at the anchor plus each offset of the defeat: above,
/// higher, to the left and to the right.
void FireDefeatBursts(const Ref<BlockObject>& logicBlock, Vec2 anchor);
void FireBurst(const Ref<BlockObject>& logicBlock, Vec2 at);

/// Hinges the object to the body at the anchor of the object's own space; the body's anchor is where that point lies.
void AddHingeJoint(const Ref<GameObject>& object, const Ref<Rigidbody2D>& body, Vec2 anchor);

/// Makes a block of that kind at the point under the given name, and adds it to the running level.
Ref<BlockObject> Spawn(std::string_view kind, Vec2 position, const std::string& name);
/// The model of the level that is being played, or empty.
Ref<GameModelTarnwick> RunningModel();
/// Adds points to the running level's score, shown where they were won.
void AwardScore(int points, Vec2 at);

/// Lets a body that strikes a boss with several colliders at once, such as a hull and a dome, count once a frame.
class StrikeFilter {
public:
    /// False for the same striker again within the frame.
    bool IsNewStrike(const Ref<GameObject>& striker);

private:
    Ref<GameObject> m_lastStriker;
    int m_lastFrame = -1;
};

/// Tells the HUD's boss bar the share of health that is left.
void ReportHealth(float fraction);
/// The share last reported since the running fight began, if any.
std::optional<float> LastReportedHealth();
/// A boss calls this as it starts, so that a report of an earlier fight is not taken for its own.
void BeginFight();

} // namespace Bosses
} // namespace tarnwick
