#pragma once

#include "framework/runtime/Behaviour.h"

namespace tarnwick {

class Skeleton;
class SortingGroup;

/// Drives the skeleton on its object through a small, safe interface.
class AnimationSkeletonController : public Behaviour {
public:
    /// Empty while the main track plays nothing.
    std::string MainTrackAnimationName() const;
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    virtual void SetTimeScale(float timescale);
    /// Replaces whatever plays, and shows the first frame at once. `onComplete` runs at the end of every cycle.
    virtual void PlayAnimation(std::string_view animationName, bool loop, std::function<void()> onComplete = {});
    /// Queues it after what the track plays.
    void AddAnimation(std::string_view animationName, bool loop, float delay = 0.0f, int track = 0);
    /// Queues a fade to the rest pose.
    void EndAnimation(std::function<void()> onComplete, float mixDuration, int track = 0);
    virtual void SetSkin(std::string_view newSkin);
    virtual void SetSortingLayer(std::string_view layer, int order);
    virtual void SetSortingOrder(int order);
    void SetTint(Color color);

private:
    Ref<Skeleton> GetSkeleton() const;
    Ref<SortingGroup> GetSortingGroup() const;

    /// The parts that `SetVisible` switched off.
    std::vector<Ref<Component>> m_hiddenParts;
    bool m_visible = true;
};

} // namespace tarnwick
