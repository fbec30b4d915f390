/*
 * Plays one alpha sequence on the CanvasGroup of its own object; a length of 8 gives fades of 2
 * seconds around a hold of 4.
 */
#include "hud/effects/GameDimmer.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace tarnwick {

REGISTER_COMPONENT(GameDimmer);

void GameDimmer::ActivateEffect(float length)
{
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    const float fade = length / 4.0f;
    TweenSequence(this)
        .Append(Tweens::Alpha(group, 1.0f, fade))
        .Wait(length / 2.0f)
        .Append(Tweens::Alpha(group, 0.0f, fade));
}

} // namespace tarnwick
