#pragma once

#include "platform/time/WorkQueue.h"

#include "platform/render/gl/Gl.h"

struct SDL_Window;

namespace tarnwick {

/// A second OpenGL context that shares its objects with the window's, current on a thread of its own, so that
/// textures are handed to the driver while the main thread goes on drawing.
class LoaderContext {
public:
    /// Whether this thread has an OpenGL context current to share, which a loader is made from.
    static bool HasCurrentContext();
    /// Made from the current context, which stays current; null where the driver cannot share it.
    static std::unique_ptr<LoaderContext> Create();
    LoaderContext(const LoaderContext&) = delete;
    LoaderContext& operator=(const LoaderContext&) = delete;
    /// Ends its thread, which must have no work left, and frees the context. Call it while the window's is current.
    ~LoaderContext();

    /// Does the work on the loader's thread, in the order asked for.
    void Push(std::function<void()> work) { m_thread.Push(std::move(work)); }
    /// Called on the loader's thread at the end of a piece of work: the fence that another context waits for
    /// (`glWaitSync`) before it draws with what the work made.
    static GLsync Fence();

private:
    LoaderContext(SDL_Window* window, void* context);

    /// Its own, since a window's surface may be current on one thread only.
    SDL_Window* m_window;
    void* m_context;
    WorkQueue m_thread{1};
};

} // namespace tarnwick
