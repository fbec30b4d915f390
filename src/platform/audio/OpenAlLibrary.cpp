#include "platform/audio/OpenAlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::OpenAl {

namespace {

Functions Load()
{
    const SharedLibrary library("libopenal.so.1");
    Functions functions{};
#define TARNWICK_FIND(name) functions.name = reinterpret_cast<decltype(functions.name)>(library.Find(#name));
    TARNWICK_OPENAL_FUNCTIONS(TARNWICK_FIND)
#undef TARNWICK_FIND
    return functions;
}

} // namespace

const Functions& Loaded()
{
    static const Functions functions = Load();
    return functions;
}

} // namespace tarnwick::OpenAl
