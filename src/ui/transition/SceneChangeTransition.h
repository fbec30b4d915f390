#pragma once

#include "framework/runtime/SingletonBehaviour.h"
#include "framework/shell/SceneTag.h"
#include "platform/content/Resources.h"
#include "platform/scene/SceneManager.h"

namespace tarnwick {

class Animator;
class Image;
class Sprite;

/// A cover of its own that one of the worlds brings along.
class ISpecialTransition {
public:
    virtual ~ISpecialTransition() = default;
    virtual void PlayEnter(int transitionType) = 0;
    virtual void PlayExit(int /*transitionType*/) {}
    virtual bool AnimationPlaying() const = 0;
};

/// Covers the screen, with all input off, while one scene takes another's place.
class SceneChangeTransition final : public SingletonBehaviour<SceneChangeTransition, SingletonScopeGame> {
public:
    static Event<SceneTag> OnSceneChangeStart;
    static Event<SceneTag> OnSceneChangeEnd;

    void Describe(Fields& fields) override;

    /// Whether a cover is going up or is up.
    static bool InTransition();
    /// Whether a cover shows, which it also does while it opens again.
    bool IsTransitionAnimationActive() const;
    void ToggleTransitionAnimationVisibility(bool value);
    void HideTransitionAnimation() { ToggleTransitionAnimationVisibility(false); }
    /// Puts the cover's art together on other threads ahead of its first closing, so that the frame in which it
    /// starts to close does not wait for it.
    void PrepareCoverArt() const;

    static void LoadSceneWithoutTransition(SceneTag sceneTag, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadSceneWithTransition(SceneTag sceneTag);
    /// Waits behind the cover while a score is being submitted. Ignored while a cover is up.
    void LoadSceneWithTransitionAfterSync(SceneTag sceneTag, bool blockerOverlayEnabled);
    void LoadSceneWithEggsteroidTransition(SceneTag sceneTag, int transitionType);
    void LoadSceneWithMirrorWorldsTransition(SceneTag sceneTag, int transitionType);
    void LoadSceneWithDadaruRavudeTransition(SceneTag sceneTag, int transitionType, bool blockerOverlayEnabled);
    void LoadSceneWithDadaruRavudeTransitionAfterSync(
        SceneTag sceneTag, int transitionType, bool blockerOverlayEnabled);

private:
    void OnAwake() override;
    void OnSceneLoaded(const std::string& sceneName);

    void SetFadeInActiveValue(bool active);
    void ChooseLook(SceneTag sceneTag);
    void BeginChange(SceneTag sceneTag, bool blockerOverlayEnabled);
    bool IsTransitionScene(SceneTag sceneTag) const;
    void PlayFadeInSound();
    void PlayFadeOutSound();
    std::string SnapshotFor(SceneTag sceneTag) const;
    void PlayClips(const std::string& ending);
    float LongestClip(const std::string& ending) const;

    Routine LoadSceneRoutine(SceneTag sceneTag, bool waitForSync, bool blockerOverlayEnabled);
    Routine LoadBehindSpecialCover(SceneTag sceneTag, Ref<ISpecialTransition> cover, int transitionType);
    Routine LoadDadaruRavudeRoutine(
        SceneTag sceneTag, int transitionType, bool blockerOverlayEnabled, bool waitForSync);
    Routine Load(SceneTag sceneTag);
    Routine EndAfterUncovering(SceneTag sceneTag);

    Ref<GameObject> m_transitionAnimation;
    Ref<Animator> m_maskAnimation;
    Ref<Animator> m_trophyAnimation;
    Ref<Animator> m_fxRayAnimation;
    Ref<Animator> m_fxRayRotationAnimation;
    Ref<Image> m_background;
    Ref<Image> m_mask;
    Ref<Image> m_trophy;
    Asset<Sprite> m_normalTransitionBird;
    Asset<Sprite> m_spaceTransitionBird;
    Asset<Sprite> m_specialTransitionCircle;
    Color m_spaceBgTint;
    Ref<GameObject> m_eggsteroidAnimation;
    Ref<GameObject> m_mirrorWorldsAnimation;
    Ref<ISpecialTransition> m_eggsteroidTransition;
    Ref<ISpecialTransition> m_mirrorWorldsTransition;
    Ref<ISpecialTransition> m_dadaruRavudeTransition;
    /// Scenes that are left without a cover, and at which a change ends at once.
    std::vector<SceneTag> m_transitionScenes{SceneTag::ContentLoading};
    bool m_skipFadeInAnimations = false;

    bool m_isFadeInActive = false;
    bool m_isDadaruRavudeTransition = false;
    int m_arrivals = 0;
    float m_fadeInTime = 0.0f;
    float m_fadeOutTime = 0.0f;
    std::string m_previousAudioMixerSnapshot;
};

} // namespace tarnwick
