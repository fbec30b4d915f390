#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Animator;
class RawImage;
class VideoPlayer;

/// The second logo of the start-up scene, after which the game loads.
class DeveloperLogo final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnVistralAnimationComplete(bool skip);

private:
    void LoadNextScene();

    std::string m_nextScene = "LoadingScene";
    Ref<Animator> m_transition;
    Ref<GameObject> m_loadingCanvas;
    bool m_isLoading = false;
};

/// Plays the logo video that suits the shape of its camera, then hands over to the developer's logo.
/// Any key, button or touch skips both.
class VistralLogoAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    const std::string& ClipFor(float aspect) const;

private:
    void Start() override;
    void Update() override;
    Routine PlayAfterDelay();
    void Complete(bool skip);

    bool m_skippable = true;
    Ref<DeveloperLogo> m_developerLogo;
    Ref<RawImage> m_picture;
    std::string m_videoClip16X9;
    std::string m_videoClip16X10;
    std::string m_videoClip4X3;
    std::string m_videoClip4P3X3;
    std::string m_videoClip19P5X9;
    Ref<VideoPlayer> m_player;
};

} // namespace tarnwick
