#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>

namespace tarnwick {

class Bird;
class BlockObject;
class GameModelTarnwick;
class GameObject;
class Rigidbody2D;
class SceneObject;
enum class BirdSprites;

/// The steps that many abilities share.
namespace AbilityTools {

/// Visits the level's active blocks in order, those that are added meanwhile included.
void ForEachBlock(GameModelTarnwick& model, const std::function<void(BlockObject&)>& visit);
/// Makes a block of that template and adds it to the level. Empty, after a warning, when there is no such template.
Ref<BlockObject> SpawnBlock(GameModelTarnwick& model, std::string_view id, Vec2 position);

/// All explosions share one shake, so a later one replaces an earlier one.
void ShakeCamera(float amount);
void ShakeCameraByForce(float explosionForce);
/// Through the filter that keeps many equal sounds from piling up.
void PlaySoundAt(Vec2 position, std::string_view eventName);

/// Plays an ability's effect where its object is, with the particle amounts of the object's definition.
void ShowEffect(const SceneObject& object, Ref<GameObject> effect);
/// The effect of the bird's ability: its costume's, else `fallback`.
Ref<GameObject> SpecialParticle(const Bird& bird, Ref<GameObject> fallback);
/// Stops the body and shoots it off again; a `speedFactor` of 1 is a full pull of the slingshot.
void Relaunch(Rigidbody2D& body, Vec2 direction, float speedFactor);

/// Shows one of the definition's additional sprites on the object's first renderer. False when it has no such sprite.
bool ShowPose(const SceneObject& object, BirdSprites pose);
/// Keeps a new bird from touching the others for a moment.
void SeparateNewBird(Ref<Bird> bird, float seconds);
/// Gives a new bird a dynamic body that cannot tunnel, moving at that velocity.
void SetFlying(Bird& bird, Vec2 velocity);

} // namespace AbilityTools

/// Fires a bird's ability by itself some time after the bird's first collision.
class CollisionTrigger {
public:
    /// Whether the bird has collided with its ability unused, and nothing counts down yet.
    bool IsDue(const Bird& bird) const;
    void Start(GameModelTarnwick& model, Ref<Bird> bird, float seconds);

private:
    /// Set until the timer has run out; it may outlive the ability.
    std::shared_ptr<bool> m_isPending = std::make_shared<bool>(false);
};

} // namespace tarnwick
