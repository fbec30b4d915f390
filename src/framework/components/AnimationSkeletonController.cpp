/*
 * Wraps the skeleton, renderers and sorting group of one object behind simple calls. Playback goes
 * straight to the Skeleton component, with track 0 as the main track, while visibility works by
 * disabling drawing parts and remembering which ones. The skeleton is looked up for each call and
 * used unchecked, so the object must carry one before any playback call.
 */
#include "framework/components/AnimationSkeletonController.h"

#include "platform/Engine.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/Graphic.h"

namespace tarnwick {

REGISTER_COMPONENT(AnimationSkeletonController);

std::string AnimationSkeletonController::MainTrackAnimationName() const
{
    const Skeleton::Entry entry = GetSkeleton()->Current(0);
    return entry ? entry->name : std::string();
}

void AnimationSkeletonController::SetVisible(bool visible)
{
    // Stores the new state and leaves if it is unchanged. A second hide would otherwise rebuild
    // the list from parts already disabled and lose track of what to show again.
    if (std::exchange(m_visible, visible) == visible) {
        return;
    }
    if (!visible) {
        // Inactive children are included, so a part whose object is activated while hidden does
        // not draw.
        m_hiddenParts = GetComponentsInChildren<Component>(Inactive::Include);
        std::erase_if(m_hiddenParts, [](const Ref<Component>& part) {
            // Keeps just the renderers and graphics that are enabled now. One that was already
            // disabled is not recorded and so stays disabled when the rest is shown.
            return !part->Enabled() || !(part.As<Renderer>() || part.As<Graphic>());
        });
    }
    for (const Ref<Component>& part : m_hiddenParts) {
        // A part may have been destroyed between hiding and showing.
        if (part) {
            part->SetEnabled(visible);
        }
    }
}

void AnimationSkeletonController::SetTimeScale(float timescale)
{
    GetSkeleton()->SetSpeed(timescale);
}

void AnimationSkeletonController::PlayAnimation(
    std::string_view animationName, bool loop, std::function<void()> onComplete)
{
    // An empty name is logged and ignored, and what was playing goes on.
    if (animationName.empty()) {
        Log::Error("Attempt to set empty animation to {}", ObjectName());
        return;
    }
    const Ref<Skeleton> skeleton = GetSkeleton();
    // Clears all tracks, so animations queued through AddAnimation on other tracks end too.
    skeleton->ClearTracks();
    const Skeleton::Entry entry = skeleton->SetAnimation(0, animationName, loop);
    if (entry && onComplete) {
        // Attached to this entry alone, so a later PlayAnimation needs its own callback.
        entry->Completed.Add(this, std::move(onComplete));
    }
    // Advancing by zero applies the new pose now, without moving time, instead of leaving the old
    // pose until the next update.
    skeleton->Advance(0.0f);
}

void AnimationSkeletonController::AddAnimation(std::string_view animationName, bool loop, float delay, int track)
{
    GetSkeleton()->AddAnimation(track, animationName, loop, delay);
}

void AnimationSkeletonController::EndAnimation(std::function<void()> onComplete, float mixDuration, int track)
{
    const Skeleton::Entry entry = GetSkeleton()->AddEmptyAnimation(track, mixDuration);
    if (onComplete) {
        // Tied to the disposal of the empty entry, not to its completion as in PlayAnimation, so
        // the callback waits until the track lets go of it.
        entry->Disposed.Add(this, std::move(onComplete));
    }
}

void AnimationSkeletonController::SetSkin(std::string_view newSkin)
{
    GetSkeleton()->SetSkin(newSkin);
    // Applies the new skin at once, even if the animation is stopped or its time scale is zero.
    GetSkeleton()->Advance(0.0f);
}

void AnimationSkeletonController::SetSortingLayer(std::string_view layer, int order)
{
    GetSortingGroup()->SetSortingLayerName(layer);
    SetSortingOrder(order);
}

void AnimationSkeletonController::SetSortingOrder(int order)
{
    GetSortingGroup()->SetSortingOrder(order);
}

void AnimationSkeletonController::SetTint(Color color)
{
    GetSkeleton()->SetColor(color);
}

Ref<Skeleton> AnimationSkeletonController::GetSkeleton() const
{
    return GetComponent<Skeleton>();
}

Ref<SortingGroup> AnimationSkeletonController::GetSortingGroup() const
{
    // Adds a sorting group on first use, so merely setting the order can change the object's
    // components.
    return GetGameObject()->GetOrAddComponent<SortingGroup>();
}

} // namespace tarnwick
