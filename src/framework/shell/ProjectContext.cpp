/*
 * Fills the application's container with factories and lets scenes add more. The container
 * installs its bindings while it is constructed, so they are in place before the first Resolve.
 * Plain services are owned by the container, while those made by the two helpers below sit on game
 * objects that are kept across scene loads.
 */
#include "framework/shell/ProjectContext.h"

#include "audio/IAudioWrapper.h"
#include "framework/runtime/EngineRoutineRunner.h"
#include "framework/shell/GameStarterService.h"
#include "framework/shell/SceneChangerEventManager.h"
#include "framework/shell/ScreenResolutionService.h"
#include "platform/Engine.h"
#include "server/ServerTimeManager.h"
#include "server/login/GameServerLogin.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(ProjectContextInstallerBehaviour);
REGISTER_COMPONENT(GameContextExtraFunctionalityInstaller);

namespace {

constexpr auto AudioManagerTemplate = "Audio/AudioManager";

struct InstalledContainer : DiContainer {
    InstalledContainer() { ProjectContextInstallerBehaviour::InstallBindings(*this); }
};

EngineLocal<InstalledContainer> projectContainer;

/// A service that is among the persistent managers already is not made a second time.
template <class T>
Ref<Object> OnPersistentObject()
{
    if (const Ref<T> existing = GameObject::FindObjectOfType<T>()) {
        return existing;
    }
    const Ref<GameObject> holder = GameObject::Create(TypeName<T>());
    DontDestroyOnLoad(holder);
    return holder->AddComponent<T>();
}

Ref<Object> MakeAudioWrapper()
{
    const Ref<GameObject> source = LoadTemplate(AudioManagerTemplate);
    const Ref<GameObject> manager = Instantiate(source);
    // Gives the copy the template's exact name, whatever Instantiate called it.
    manager->SetName(source->Name());
    DontDestroyOnLoad(manager);
    return manager->GetComponent<IAudioWrapper>().As<Object>();
}

} // namespace

DiContainer& ProjectContext::Container()
{
    return *projectContainer;
}

void ProjectContextInstallerBehaviour::InstallBindings(DiContainer& container)
{
    // The factories that own their service keep a reference to the container, so it must stay
    // where it is for as long as they can run.
    container.Bind<GameServerLogin>([&container] { return container.Own<GameServerLogin>(); });
    container.Bind<ServerTimeManager>(OnPersistentObject<ServerTimeManager>);
    // ISceneChanger is bound further down, which works because the factory resolves it when it
    // runs, not here.
    container.Bind<IGameStarterService>(
        [&container] { return container.Own<GameStarterService>(container.Resolve<ISceneChanger>()); });
    container.Bind<ISceneChanger>([&container] { return container.Own<SceneChanger>(); });
    container.Bind<SceneChangerEventManager>(OnPersistentObject<SceneChangerEventManager>);
    container.Bind<PopupHost>(PopupHost::Instance);
    container.Bind<IScreenResolutionService>(OnPersistentObject<ScreenResolutionService>);
    container.Bind<EngineRoutineRunner, IEngineRoutineRunner>(OnPersistentObject<EngineRoutineRunner>);
    container.Bind<IAudioWrapper>(MakeAudioWrapper);
}

void ProjectContextInstallerBehaviour::Awake()
{
    // The results are dropped, as asking is enough to create both. The resolution service has to
    // exist for its Update to notice a change of size.
    ProjectContext::Resolve<IScreenResolutionService>();
    ProjectContext::Resolve<IAudioWrapper>();
}

void GameContextExtraFunctionalityInstaller::Describe(Fields& fields)
{
    fields.Add("m_adders", m_adders);
}

// Awake calls this with the application's container, so what the adders bind joins the services
// above, but only once the scene's component has woken.
void GameContextExtraFunctionalityInstaller::InstallBindings(DiContainer& container) const
{
    for (const Ref<IGameContextExtraFunctionalityAdder>& adder : m_adders) {
        adder->InstallBindings(container);
    }
}

} // namespace tarnwick
