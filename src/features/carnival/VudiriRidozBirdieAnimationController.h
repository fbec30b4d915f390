#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace tarnwick {

class Skeleton;

/// The VudiriRidoz magician: plays its animations one after another, at random, for as long as it stands there. The
/// last animation of its list is kept for other uses and never drawn, and so is every one in the exclusion list.
class VudiriRidozBirdieAnimationController final : public Component {
public:
    /// The places in `animations` that can be drawn; empty when the exclusions leave nothing.
    static std::vector<int> DrawableAnimations(
        const std::vector<std::string>& animations, const std::vector<std::string>& excluded);

    void Describe(Fields& fields) override;

    void PlayRandomAnimation();
    void StartAnimation(int index, const std::string& name, std::function<void()> onComplete);
    const std::vector<std::string>& ExcludedAnimations() const { return _excludeAnimList; }
    Ref<Skeleton> SkeletonGraphic() const { return _skeletonGraphic; }

private:
    void Start() override;

    Ref<Skeleton> _skeletonGraphic;
    std::vector<std::string> _excludeAnimList;
    std::vector<std::string> _animations;
};

} // namespace tarnwick
