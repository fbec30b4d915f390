/*
 * Defines the loader for the functions that SdlLibrary.h lists, bound to SDL 2's shared library.
 */
#include "platform/window/SdlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::Sdl {

TARNWICK_DEFINE_LOADED(TARNWICK_SDL_FUNCTIONS, "libSDL2-2.0.so.0")

} // namespace tarnwick::Sdl
