/*
 * Passes requests on to the camera manager and the shaker, which are looked up anew at each call
 * and may be absent.
 */
#include "vudid/birds/LevelCamera.h"

#include "view/camera/CameraManager.h"
#include "view/camera/CameraShaker.h"
#include "vudid/birds/Bird.h"

namespace tarnwick::LevelCamera {

void WatchBlocks()
{
    if (const Ref<CameraManager> camera = CameraManager::Find()) {
        camera->SwitchState(CameraAnimator::State::WaitForBlocksToBeAsleep);
    }
}

void StopFollowing(Ref<Bird> bird)
{
    const Ref<CameraManager> camera = CameraManager::Find();
    // Both tests matter: a camera that targets another bird, or that has already left FollowBird,
    // keeps its state.
    if (camera && camera->Target() == bird
        && camera->CameraAnimator()->CurrentState() == CameraAnimator::State::FollowBird) {
        WatchBlocks();
    }
}

void Shake(float amount, float seconds)
{
    if (const Ref<CameraShaker> shaker = CameraShaker::Find()) {
        shaker->SetShake(shaker->GetGameObject(), true, amount, seconds, true);
    }
}

} // namespace tarnwick::LevelCamera
