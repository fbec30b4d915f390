#pragma once

#include "platform/scene/Application.h"

namespace tarnwick {

class IAppFocusEvents {
public:
    Event<bool> ApplicationFocusChanged;

    virtual ~IAppFocusEvents() = default;
};

/// Passes on the application's focus changes until it is disposed of.
class AppFocusEvents final : public Object, public IAppFocusEvents {
public:
    AppFocusEvents()
    {
        Application::FocusChanged.Add(this, [this](bool focused) { ApplicationFocusChanged.Raise(focused); });
    }

    void Dispose() { Application::FocusChanged.RemoveAll(this); }
};

} // namespace tarnwick
