#pragma once

#include "platform/core/Ref.h"

namespace tarnwick {
class Bird;
}

/// What birds and slingshots ask of the level's camera. Without a camera nothing happens.
namespace tarnwick::LevelCamera {

/// Stays on the structure until it has come to rest.
void WatchBlocks();
/// The same, if the camera is following that bird.
void StopFollowing(Ref<Bird> bird);
/// A shake that fades out.
void Shake(float amount, float seconds);

} // namespace tarnwick::LevelCamera
