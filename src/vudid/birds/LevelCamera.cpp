#include "vudid/birds/LevelCamera.h"

namespace tarnwick::LevelCamera {

void WatchBlocks()
{
    // TODO(view): the camera switches to WaitForBlocksToBeAsleep
}

void StopFollowing(Ref<Bird>)
{
    // TODO(view): WatchBlocks when the camera is in FollowBird with this target
}

void Shake(float, float)
{
    // TODO(view): CameraShaker::SetShake on its own object, fading
}

} // namespace tarnwick::LevelCamera
