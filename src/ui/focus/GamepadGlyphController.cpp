/*
 * Hooks static callbacks into NCGameControllerEngine, logs its answers and sets the glyph size,
 * all in one sequence that runs when the component starts. An exception in that sequence sets the
 * flag that IsCompatibleOS reads. Later the engine calls back on its own: input and disconnection
 * are only logged, while a connection registers the input callback again.
 */
#include "ui/focus/GamepadGlyphController.h"

#include "platform/Engine.h"
#include "ui/focus/NCGameControllerEngine.h"

namespace tarnwick {

REGISTER_COMPONENT(GamepadGlyphController);

namespace {

using Controllers = NCGameControllerEngine;

void RegisterInputCallback()
{
    Log::Info("Register Input Callback: {}",
        Controllers::RegisterControllerInputCallback(&GamepadGlyphController::ControllerInputRegistered));
}

} // namespace

void GamepadGlyphController::RegisterCallbacks()
{
    try {
        Log::Info("Controller Connected: {}", Controllers::DeviceHasControllerConnected());
        Log::Info("Has Extended Profile: {}", Controllers::DeviceHasExtendedControllerConnected());
        RegisterInputCallback();
        Log::Info(
            "Register Connected Callback: {}", Controllers::RegisterControllerConnectedCallback(ControllerConnected));
        Log::Info("Register Disconnected Callback: {}",
            Controllers::RegisterControllerDisconnectedCallback(ControllerDisonnected));
        Controllers::GlyphStyle style;
        style.pointSize = DefaultGlyphSize;
        Controllers::SetGlyphStyle(style);
    } catch (const std::exception&) {
        // Steps done before the exception stay in effect, and a later successful call does not
        // clear the flag.
        m_initializationFailed = true;
    }
}

void GamepadGlyphController::ControllerInputRegistered(int id, float val1, float val2)
{
    const std::span<const EnumEntry> elements = EnumEntries<Controllers::NCControlElementID>();
    // The id arrives as a plain int, so it is checked before it is used to look up a name; one
    // outside the enum is dropped silently.
    if (id >= 0 && id < std::ssize(elements)) {
        Log::Info("Controller Input! ID: {}   val1: {}   val2: {}", EnumName(elements, id), val1, val2);
    }
}

void GamepadGlyphController::ControllerConnected()
{
    RegisterInputCallback();
}

void GamepadGlyphController::ControllerDisonnected()
{
    Log::Info("Controller Disconnected!");
}

} // namespace tarnwick
