/*
 * Keeps the focus, pause and quit flags and passes reported changes on, first to the components
 * through the `World` and then to the event's listeners, while `Quit` merely sets a flag to be
 * asked for.
 */
#include "platform/scene/Application.h"

#include "platform/core/EngineLocal.h"
#include "platform/scene/World.h"

namespace tarnwick::Application {
namespace {

struct State {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};

EngineLocal<State> state;

} // namespace

Event<bool> FocusChanged;
Event<bool> PauseChanged;
Event<> Quitting;

std::string_view Version()
{
    return TARNWICK_VERSION;
}

bool IsFocused()
{
    return state->focused;
}

void Quit()
{
    state->quitRequested = true;
}

bool IsQuitRequested()
{
    return state->quitRequested;
}

bool IsQuitting()
{
    return state->quitting;
}

void NotifyFocus(bool focused)
{
    // The flag changes before anyone is told, so hooks and listeners already read the new value,
    // and a repeated report is dropped.
    if (std::exchange(state->focused, focused) != focused) {
        World::Get().BroadcastFocus(focused);
        FocusChanged.Raise(focused);
    }
}

void NotifyPause(bool paused)
{
    if (std::exchange(state->paused, paused) != paused) {
        World::Get().BroadcastPause(paused);
        PauseChanged.Raise(paused);
    }
}

void NotifyQuit()
{
    World::Get().BroadcastQuit();
    Quitting.Raise();
    // Set last, so `IsQuitting` is still false while the hooks and listeners run.
    state->quitting = true;
}

} // namespace tarnwick::Application
