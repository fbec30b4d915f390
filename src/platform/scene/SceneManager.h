#pragma once

#include "platform/core/Event.h"

#include <string>
#include <string_view>

namespace tarnwick {

class GameObject;

enum class LoadSceneMode { Single, Additive };

/// A scene load that was asked for. It happens at the end of the first frame in which it is allowed to.
struct SceneLoad {
    /// The progress of a load that waits only for `allowSceneActivation`.
    static constexpr float HeldProgress = 0.9f;

    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool allowSceneActivation = true;
    float progress = 0.0f;
    /// Also after a failure, which is logged and leaves the current scene as it is.
    bool isDone = false;
    Event<> Completed;
};

/// Loads the scenes of content/Scenes/ by name.
namespace SceneManager {

/// After the new scene's `Awake`s and before its `Start`s.
extern Event<std::string, LoadSceneMode> SceneLoaded;
extern Event<std::string> SceneUnloaded;

/// Loads are always deferred; the result may be ignored, watched or held.
std::shared_ptr<SceneLoad> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// Unloads an additive scene at the end of the frame.
void UnloadScene(std::string_view name);
const std::string& ActiveSceneName();
bool IsLoaded(std::string_view name);
bool IsLoading();
/// The roots of all loaded scenes and the persistent objects, in order.
std::vector<Ref<GameObject>> RootObjects();

} // namespace SceneManager

} // namespace tarnwick
