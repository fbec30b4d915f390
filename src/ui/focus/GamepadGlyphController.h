#pragma once

#include "framework/runtime/SingletonBehaviour.h"

namespace tarnwick {

/// Sets the controller's symbols up, and tells the tutorials whether they can be shown.
class GamepadGlyphController final : public SingletonBehaviour<GamepadGlyphController, SingletonScopeGame> {
public:
    static constexpr float DefaultGlyphSize = 150.0f;

    /// The game brings its own symbols, so every system will do unless the set-up failed.
    bool IsCompatibleOS() const { return !m_initializationFailed; }
    void RegisterCallbacks();

    static void ControllerInputRegistered(int id, float val1, float val2);
    static void ControllerConnected();
    static void ControllerDisonnected();

private:
    void OnStart() override { RegisterCallbacks(); }

    bool m_initializationFailed = false;
};

} // namespace tarnwick
