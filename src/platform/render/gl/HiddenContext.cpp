/*
 * Gives code that draws without a visible window a current OpenGL 3.3 core context, held by a
 * hidden window of one pixel.
 */
#include "platform/render/gl/HiddenContext.h"

#include "platform/render/Graphics.h"
#include "platform/window/SdlLibrary.h"

#include <fmt/format.h>

namespace tarnwick {

void Graphics::RequestContextAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

void EnsureGlContext()
{
    if (SDL_GL_GetCurrentContext() != nullptr) {
        return;
    }
    // Both hints must come before SDL_InitSubSystem, which picks the driver and installs the
    // handlers. The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        Graphics::RequestContextAttributes();
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    // When video does not start, the window stays null, so that failure is reported here too.
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        throw std::runtime_error(fmt::format("Cannot draw off screen with OpenGL 3.3: {}", SDL_GetError()));
    }
}

} // namespace tarnwick
