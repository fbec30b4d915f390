#pragma once

#include "framework/runtime/DiContainer.h"

/// The application's few bound services. `ProjectContextInstallerBehaviour` lists them.
namespace tarnwick::ProjectContext {

DiContainer& Container();

template <class T>
Ref<T> Resolve()
{
    return Container().Resolve<T>();
}

} // namespace tarnwick::ProjectContext
