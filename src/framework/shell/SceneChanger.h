#pragma once

#include "framework/shell/SceneTag.h"
#include "platform/scene/SceneManager.h"

#include <any>

namespace tarnwick {

enum class EpisodeWorld;

using SceneParameters = std::vector<std::any>;

class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;
    virtual void LoadSceneWithoutTransition(SceneTag scene, const SceneParameters& parameters = {}) = 0;
    virtual void LoadScene(SceneTag scene, const SceneParameters& parameters = {}) = 0;
};

/// Changes scenes by tag, through the scene-change transition, and remembers where the player came from.
class SceneChanger final : public Object, public ISceneChanger {
public:
    void LoadSceneWithoutTransition(SceneTag scene, const SceneParameters& parameters = {}) override;
    void LoadScene(SceneTag scene, const SceneParameters& parameters = {}) override;

    /// What is unknown counts as the main menu, in all three.
    static std::string GetSceneByTag(SceneTag tag);
    static SceneTag GetSceneTagByName(std::string_view name);
    static SceneTag GetLobbyTag(EpisodeWorld world);
    static SceneTag GetCurrentSceneTag();
    static bool IsDadaruRavudeTransition(SceneTag tag);

    static void LoadSceneByTag(SceneTag tag);
    /// Waits for the cloud synchronisation before it loads.
    static void LoadSceneAfterSync(SceneTag tag, bool blockerOverlayEnabled);
    static void LoadSceneByTagForEggsteroid(SceneTag tag, int transitionType);
    static void LoadSceneByTagForMirrorWorlds(SceneTag tag, int transitionType);
    static void LoadSceneByTagWithoutTransition(SceneTag tag, LoadSceneMode mode = LoadSceneMode::Single);

    /// The scene that was active when the last change was asked for.
    static SceneTag PreviousScene();
    static void SetPreviousScene(SceneTag tag);
};

} // namespace tarnwick
