/*
 * Chooses a clip at random, plays it with its sound, and lets the end of that clip choose the
 * next. Start caches the skeleton's clip names, then PlayRandomAnimation and StartAnimation hand
 * control back and forth through the completion callback, so no per-frame update is involved.
 * DrawableAnimations is the shared test of whether a choice exists at all: the content check
 * applies it to templates, and PlayRandomAnimation applies it before each draw.
 */
#include "features/carnival/VudiriRidozBirdieAnimationController.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"
#include "platform/animation/Skeleton.h"
#include "platform/content/ContentCheck.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(VudiriRidozBirdieAnimationController);

namespace {

// Keys are compared with the clip name exactly, including case and spaces; a clip that has no
// entry here plays without a sound.
constexpr std::pair<std::string_view, std::string_view> AnimationSounds[] = {
    {"Jump", "SFX/Characters/BirdieMagician/Jump"},
    {"Idle", "SFX/Characters/BirdieMagician/Idle"},
    {"Magic Sparkles", "SFX/Characters/BirdieMagician/MagicSparkles"},
    {"Idle Glance", "SFX/Characters/BirdieMagician/IdleGlance"},
    {"Head Tilt MAGIC", "SFX/Characters/BirdieMagician/HeadTiltMagic"},
    {"Idle MAGIC", "SFX/Characters/BirdieMagician/IdleMagic"},
    {"Head Tilt Glance", "SFX/Characters/BirdieMagician/HeadTiltGlance"},
};

/// A magician whose exclusions leave nothing to draw would stand still for good.
void CheckHosts()
{
    ForEachCheckedTemplate([](const std::string& path, GameObject& root) {
        for (const Ref<VudiriRidozBirdieAnimationController>& host :
            root.GetComponentsInChildren<VudiriRidozBirdieAnimationController>(Inactive::Include)) {
            // A host without a skeleton is reported by the same message as one whose clips are all
            // excluded.
            const Ref<Skeleton> skeleton = host->SkeletonGraphic();
            if (!skeleton
                || VudiriRidozBirdieAnimationController::DrawableAnimations(
                    skeleton->ClipNames(), host->ExcludedAnimations())
                       .empty()) {
                Log::Error("{}: the magician's exclusions leave no animation to play", path);
            }
        }
    });
}

const ContentCheck checkHosts("hosts", CheckHosts);

} // namespace

std::vector<int> VudiriRidozBirdieAnimationController::DrawableAnimations(
    const std::vector<std::string>& animations, const std::vector<std::string>& excluded)
{
    std::vector<int> drawable;
    // Stopping one short leaves out the last place: four names give the candidates 0, 1 and 2. The
    // size is signed, so an empty list gives no pass at all.
    for (int index = 0; index + 1 < std::ssize(animations); ++index) {
        if (std::ranges::find(excluded, animations[static_cast<std::size_t>(index)]) == excluded.end()) {
            drawable.push_back(index);
        }
    }
    return drawable;
}

void VudiriRidozBirdieAnimationController::Describe(Fields& fields)
{
    fields.Add("_skeletonGraphic", _skeletonGraphic);
    fields.Add("_excludeAnimList", _excludeAnimList);
}

void VudiriRidozBirdieAnimationController::Start()
{
    // The names must be cached before the first draw, since PlayRandomAnimation reads this copy
    // and stops on an empty one.
    _animations = _skeletonGraphic->ClipNames();
    PlayRandomAnimation();
}

void VudiriRidozBirdieAnimationController::PlayRandomAnimation()
{
    // With nothing left to draw the magician stops, rather than drawing for ever.
    if (DrawableAnimations(_animations, _excludeAnimList).empty()) {
        Log::Warning("The magician has no animation to play");
        return;
    }
    int index = 0;
    // Draws again until the name is not excluded. This ends because the check above found at least
    // one place that passes.
    do {
        index = Random::Cosmetic().Range(0, static_cast<int>(_animations.size()) - 1);
    } while (
        std::ranges::find(_excludeAnimList, _animations[static_cast<std::size_t>(index)]) != _excludeAnimList.end());
    StartAnimation(index, _animations[static_cast<std::size_t>(index)], [this] { PlayRandomAnimation(); });
}

void VudiriRidozBirdieAnimationController::StartAnimation(
    int index, const std::string& name, std::function<void()> onComplete)
{
    const auto sound = std::ranges::find(AnimationSounds, name, &std::pair<std::string_view, std::string_view>::first);
    if (sound != std::end(AnimationSounds)) {
        AudioWrapper::Instance()->PostEvent(sound->second, GetGameObject());
    }
    _skeletonGraphic->ClearTracks();
    const Skeleton::Entry entry = _skeletonGraphic->SetAnimation(index, index, false);
    if (!entry) {
        // Without an entry there is no completion to listen to, so onComplete is not called and
        // the chain of random clips ends here.
        return;
    }
    entry->Completed.Add(this, [onComplete] {
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace tarnwick
