/*
 * Sets up a second context that shares objects with the current one, and hands it to a worker
 * thread. A context can be current on one thread at a time, so creation releases it here before
 * the worker takes it, and destruction has the worker release it before it is deleted here.
 */
#include "platform/render/gl/LoaderContext.h"

#include "platform/core/Log.h"
#include "platform/window/SdlLibrary.h"

namespace tarnwick {

bool LoaderContext::HasCurrentContext()
{
    return SDL_GL_GetCurrentContext() != nullptr;
}

std::unique_ptr<LoaderContext> LoaderContext::Create()
{
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    SDL_GLContext const current = SDL_GL_GetCurrentContext();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // SDL_GL_CreateContext made the new context current on this thread; this gives the caller its
    // own back and frees the new one for the worker.
    SDL_GL_MakeCurrent(shown, current);
    std::unique_ptr<LoaderContext> loader;
    if (context != nullptr) {
        loader.reset(new LoaderContext(window, context));
        if (loader->m_thread.Push([window, context] { return SDL_GL_MakeCurrent(window, context) == 0; }).get()) {
            return loader;
        }
    }
    Log::Info("Textures are handed to the driver on the main thread: {}", SDL_GetError());
    // Once a loader exists, its destructor frees the window and the context.
    if (!loader && window != nullptr) {
        SDL_DestroyWindow(window);
    }
    return nullptr;
}

LoaderContext::LoaderContext(SDL_Window* window, void* context)
    : m_window(window)
    , m_context(context)
{
}

LoaderContext::~LoaderContext()
{
    m_thread
        .Push([window = m_window] {
            SDL_GL_MakeCurrent(window, nullptr);
            // What SDL keeps for the thread, which is not one of its own.
            SDL_TLSCleanup();
        })
        .wait();
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    SDL_GLContext const current = SDL_GL_GetCurrentContext();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    // Deleting may have changed what is current here, so the caller's context is put back if it
    // had one.
    if (current != nullptr) {
        SDL_GL_MakeCurrent(shown, current);
    }
}

GLsync LoaderContext::Fence()
{
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Another context can wait for the fence only once it has been sent.
    glFlush();
    return fence;
}

} // namespace tarnwick
