#include "platform/window/SdlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::Sdl {

namespace {

Functions Load()
{
    const SharedLibrary library("libSDL2-2.0.so.0");
    Functions functions{};
#define TARNWICK_SDL_FIND(name) functions.name = reinterpret_cast<decltype(functions.name)>(library.Find(#name));
    TARNWICK_SDL_FUNCTIONS(TARNWICK_SDL_FIND)
#undef TARNWICK_SDL_FIND
    return functions;
}

} // namespace

const Functions& Loaded()
{
    static const Functions functions = Load();
    return functions;
}

} // namespace tarnwick::Sdl
