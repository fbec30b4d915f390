#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Animator;

/// The second logo of the start-up scene, after which the game loads.
class DeveloperLogo final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnVistralAnimationComplete(bool skip);
    /// Starts putting together the art of the screens that follow the logos.
    void PrepareNextScreens() const;

private:
    void LoadNextScene();

    std::string m_nextScene = "LoadingScene";
    /// Templates whose art is put together on other threads while the logos show, so that the first screens after
    /// them are quick to show.
    std::vector<std::string> m_artOfNextScreens;
    Ref<Animator> m_transition;
    Ref<GameObject> m_loadingCanvas;
    bool m_isLoading = false;
};

} // namespace tarnwick
