/*
 * Starts two looping tweens with the component, one turning a layer and one swelling another, and
 * skips either when its layer is unset.
 */
#include "menus/lobbies/SunAnimation.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"

namespace tarnwick {

REGISTER_COMPONENT(SunAnimation);

void SunAnimation::Describe(Fields& fields)
{
    fields.Add("rotationLayer", rotationLayer);
    fields.Add("scalingLayer", scalingLayer);
    fields.Add("spinningSpeed", spinningSpeed);
    fields.Add("scalingSpeed", scalingSpeed);
    fields.Add("scalingAmount", scalingAmount);
}

void SunAnimation::Start()
{
    if (rotationLayer) {
        // One full turn takes 360 / spinningSpeed seconds, so the default 4 gives 90; the speed
        // must not be zero.
        Tweens::RotateBy(rotationLayer, -360.0f, 360.0f / spinningSpeed).SetLoops();
    }
    if (scalingLayer) {
        Tweens::Scale(scalingLayer, scalingAmount, scalingSpeed).SetEase(Ease::InOutSine).SetPingPong();
    }
}

} // namespace tarnwick
