#pragma once

#include "framework/runtime/DiContainer.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// The application's few bound services, each made at its first request.
namespace ProjectContext {

DiContainer& Container();

template <class T>
Ref<T> Resolve()
{
    return Container().Resolve<T>();
}

} // namespace ProjectContext

/// Among the persistent managers, it brings up the services that nobody would ask for.
class ProjectContextInstallerBehaviour final : public Component {
public:
    static void InstallBindings(DiContainer& container);

private:
    void Awake() override;
};

class IGameContextExtraFunctionalityAdder {
public:
    virtual ~IGameContextExtraFunctionalityAdder() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

/// Lets the components that a scene lists add bindings of their own, in that order.
class GameContextExtraFunctionalityInstaller final : public Component {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) const;

private:
    void Awake() override { InstallBindings(ProjectContext::Container()); }

    std::vector<Ref<IGameContextExtraFunctionalityAdder>> m_adders;
};

} // namespace tarnwick
