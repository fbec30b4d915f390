#include "platform/scene/SceneManager.h"

#include "platform/content/Resources.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateBuilder.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace tarnwick {
namespace {

struct Scenes {
    std::vector<std::string> loaded;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::string> unloads;
};

EngineLocal<Scenes> scenes;

/// Destroys the roots that `belongs` picks, and any that their hooks make meanwhile.
void DestroyRoots(const std::function<bool(const GameObject&)>& belongs)
{
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (const Ref<GameObject>& root : SceneManager::RootObjects()) {
            if (root && !root->GetTransform()->Parent() && !World::IsPersistent(*root) && belongs(*root)) {
                DestroyImmediate(root);
                foundAny = true;
            }
        }
    }
}

void Activate(const SceneLoad& load)
{
    // Read before anything is unloaded, so that a broken scene leaves the current one running.
    const Ref<GameObject> source = LoadTemplate("Scenes/" + load.sceneName);
    if (load.mode == LoadSceneMode::Single) {
        DestroyRoots([](const GameObject&) { return true; });
        for (const std::string& name : std::exchange(scenes->loaded, {})) {
            SceneManager::SceneUnloaded.Raise(name);
        }
        World::Get().activeScene = load.sceneName;
        Clock::MarkLevelLoaded();
    }
    scenes->loaded.push_back(load.sceneName);
    TemplateBuilder::EnterAsScene(TemplateBuilder::Copy(*source), load.sceneName);
    SceneManager::SceneLoaded.Raise(load.sceneName, load.mode);
}

void Complete(SceneLoad& load)
{
    try {
        Activate(load);
    } catch (...) {
        Log::CurrentException("Loading the scene " + load.sceneName);
    }
    load.progress = 1.0f;
    load.isDone = true;
    load.Completed.Raise();
}

} // namespace

void SceneLoader::RunRequests()
{
    for (const std::string& name : std::exchange(scenes->unloads, {})) {
        if (std::erase(scenes->loaded, name) > 0) {
            DestroyRoots([&name](const GameObject& root) { return root.SceneName() == name; });
            SceneManager::SceneUnloaded.Raise(name);
        }
    }
    const auto loads = scenes->loads;
    for (const auto& load : loads) {
        load->progress = SceneLoad::HeldProgress;
        if (load->allowSceneActivation) {
            std::erase(scenes->loads, load);
            Complete(*load);
        }
    }
}

namespace SceneManager {

Event<std::string, LoadSceneMode> SceneLoaded;
Event<std::string> SceneUnloaded;

std::shared_ptr<SceneLoad> LoadScene(std::string_view name, LoadSceneMode mode)
{
    const auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    load->mode = mode;
    return scenes->loads.emplace_back(load);
}

void UnloadScene(std::string_view name)
{
    scenes->unloads.emplace_back(name);
}

const std::string& ActiveSceneName()
{
    return World::Get().activeScene;
}

bool IsLoaded(std::string_view name)
{
    return std::ranges::count(scenes->loaded, name) > 0;
}

bool IsLoading()
{
    return !scenes->loads.empty();
}

std::vector<Ref<GameObject>> RootObjects()
{
    std::vector<Ref<GameObject>> roots;
    for (const Transform* root : World::Get().Roots()) {
        roots.push_back(root->GetGameObject());
    }
    return roots;
}

} // namespace SceneManager
} // namespace tarnwick
