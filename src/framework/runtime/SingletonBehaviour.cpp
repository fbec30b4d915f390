/*
 * Holds the parts of SingletonBehaviour that do not depend on its type: the spawn check, the
 * copying of a template, the exceptions and the game scope's hook.
 */
#include "framework/runtime/SingletonBehaviour.h"

#include "platform/Engine.h"

namespace tarnwick {

void SingletonScopeGame::OnAwake(Behaviour& target)
{
    Log::Info("Game scope singleton: {}", target.ObjectName());
    DontDestroyOnLoad(target.GetGameObject());
}

namespace detail {

bool MaySpawnSingletons()
{
    // Keeps a late access during shutdown from making a new manager.
    return !Application::IsQuitting();
}

Ref<GameObject> InstantiateSingletonTemplate(const std::string& name)
{
    const Ref<GameObject> source = FindTemplate(name);
    if (!source) {
        // Null makes Create fall back to a bare object.
        return nullptr;
    }
    const Ref<GameObject> copy = Instantiate(source);
    copy->SetName(name);
    return copy;
}

void ThrowMultipleSingletons(const std::string& name)
{
    throw std::logic_error("Detected multiple instances of singleton type " + name);
}

void ThrowMissingSingletonComponent(const std::string& name)
{
    throw ContentError(fmt::format("There doesn't seem to be a {0} component on the {0} template.", name));
}

} // namespace detail

} // namespace tarnwick
