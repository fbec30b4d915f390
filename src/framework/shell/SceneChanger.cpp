/*
 * Translates between scene tags, scene names and episode worlds, and starts scene changes. Each
 * load notes the active scene as the previous one and then turns to the shared
 * SceneChangeTransition, which either carries out the change or is hidden before SceneManager
 * loads directly. The current tag is derived from the active scene's name, so the naming rule has
 * to work in both directions.
 */
#include "framework/shell/SceneChanger.h"

#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "platform/Engine.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

namespace {

constexpr int GoldenIslandTransitionType = 1;

EngineLocal<SceneTag> previousScene;

/// A scene is named after its tag.
std::string SceneNameOf(SceneTag tag)
{
    // These two names already say what they are and stay unchanged, while Game becomes GameScene.
    const bool needsSuffix = tag != SceneTag::CutScene && tag != SceneTag::LevelEndScreen;
    return EnumName(tag) + (needsSuffix ? "Scene" : "");
}

/// Notes where the player comes from.
Ref<SceneChangeTransition> BeginChange()
{
    // Has to come before the load, while the active scene is still the one being left.
    SceneChanger::SetPreviousScene(SceneChanger::GetCurrentSceneTag());
    return SceneChangeTransition::Instance();
}

} // namespace

void SceneChanger::LoadSceneWithoutTransition(SceneTag scene, const SceneParameters&)
{
    LoadSceneByTagWithoutTransition(scene);
}

void SceneChanger::LoadScene(SceneTag scene, const SceneParameters&)
{
    LoadSceneByTag(scene);
}

std::string SceneChanger::GetSceneByTag(SceneTag tag)
{
    // A number that no enumerator has, such as 2, fails this test and gives MainMenuScene, as None
    // does.
    const bool hasScene = tag != SceneTag::None && std::ranges::count(EnumValues<SceneTag>(), tag) > 0;
    return SceneNameOf(hasScene ? tag : SceneTag::MainMenu);
}

SceneTag SceneChanger::GetSceneTagByName(std::string_view name)
{
    // Built once, at the first call, with the same SceneNameOf that loading uses, so a new tag
    // needs no entry here.
    static const OrderedMap<std::string, SceneTag> tags = [] {
        OrderedMap<std::string, SceneTag> byName;
        for (const SceneTag tag : EnumValues<SceneTag>()) {
            // To those who listen for scene changes, these two are pages of the main menu.
            if (tag != SceneTag::None && tag != SceneTag::DevLevels && tag != SceneTag::LeaderboardLobby) {
                byName[SceneNameOf(tag)] = tag;
            }
        }
        return byName;
    }();
    const SceneTag* tag = tags.Find(name);
    // DevLevelsScene is not in the map, so it ends here as MainMenu, like a foreign name.
    return tag != nullptr ? *tag : SceneTag::MainMenu;
}

SceneTag SceneChanger::GetLobbyTag(EpisodeWorld world)
{
    switch (world) {
    case EpisodeWorld::Bird:
        return SceneTag::Lobby;
    case EpisodeWorld::Eagle:
        return SceneTag::EagleIslandLobby;
    case EpisodeWorld::Special:
        return SceneTag::SpecialLobby;
    case EpisodeWorld::GoldenEgg:
        return SceneTag::GoldenEggsLobby;
    case EpisodeWorld::Vudiriridoz:
        return SceneTag::DailyChallengeLobby;
    case EpisodeWorld::SpaceArea:
        return SceneTag::SpaceAreaLobby;
    case EpisodeWorld::MirrorWorldArea:
        return SceneTag::MirrorWorldsLobby;
    case EpisodeWorld::DadaruRavudeArea:
        return SceneTag::DadaruRavudeLobby;
    default:
        return SceneTag::MainMenu;
    }
}

SceneTag SceneChanger::GetCurrentSceneTag()
{
    return GetSceneTagByName(SceneManager::ActiveSceneName());
}

// The lobby's tag is enough for a yes. Game and BirdIsland do not tell the world, so for them the
// island controller that exists now decides, and without one the answer is false.
bool SceneChanger::IsDadaruRavudeTransition(SceneTag tag)
{
    if (tag != SceneTag::Game && tag != SceneTag::BirdIsland) {
        return tag == SceneTag::DadaruRavudeLobby;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    return island && island->EpisodeWorld() == EpisodeWorld::DadaruRavudeArea;
}

void SceneChanger::LoadSceneByTag(SceneTag tag)
{
    const Ref<SceneChangeTransition> transition = BeginChange();
    if (IsDadaruRavudeTransition(tag)) {
        transition->LoadSceneWithDadaruRavudeTransition(tag, GoldenIslandTransitionType, false);
    } else {
        transition->LoadSceneWithTransition(tag);
    }
}

// The previous scene is noted at the request, not when the synchronisation ends.
void SceneChanger::LoadSceneAfterSync(SceneTag tag, bool blockerOverlayEnabled)
{
    const Ref<SceneChangeTransition> transition = BeginChange();
    if (IsDadaruRavudeTransition(tag)) {
        transition->LoadSceneWithDadaruRavudeTransitionAfterSync(
            tag, GoldenIslandTransitionType, blockerOverlayEnabled);
    } else {
        transition->LoadSceneWithTransitionAfterSync(tag, blockerOverlayEnabled);
    }
}

// The caller picks the transition here, so the world is not looked at.
void SceneChanger::LoadSceneByTagForEggsteroid(SceneTag tag, int transitionType)
{
    BeginChange()->LoadSceneWithEggsteroidTransition(tag, transitionType);
}

void SceneChanger::LoadSceneByTagForMirrorWorlds(SceneTag tag, int transitionType)
{
    BeginChange()->LoadSceneWithMirrorWorldsTransition(tag, transitionType);
}

void SceneChanger::LoadSceneByTagWithoutTransition(SceneTag tag, LoadSceneMode mode)
{
    // BeginChange is needed here too, for its note of the previous scene.
    BeginChange()->HideTransitionAnimation();
    SceneManager::LoadScene(GetSceneByTag(tag), mode);
}

SceneTag SceneChanger::PreviousScene()
{
    return *previousScene;
}

void SceneChanger::SetPreviousScene(SceneTag tag)
{
    *previousScene = tag;
}

} // namespace tarnwick
