/*
 * Finds the library's function pointers by name and keeps them for the life of the process.
 */
#include "platform/render/gl/Gl.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::Gl {

const Functions& Loaded()
{
    // Should the lookup throw, the static stays uninitialised and the next call tries again.
    static const Functions loaded = [] {
        const SharedLibrary library("libepoxy.so.0");
        Functions functions{};
#define TARNWICK_FIND_GL(name)                                                                                         \
    functions.name##_ = static_cast<decltype(functions.name##_)>(library.Find("epoxy_" #name));
        TARNWICK_GL_FUNCTIONS(TARNWICK_FIND_GL)
#undef TARNWICK_FIND_GL
        return functions;
    }();
    return loaded;
}

} // namespace tarnwick::Gl
