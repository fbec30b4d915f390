#include "platform/audio/SndfileLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::Sndfile {

namespace {

Functions Load()
{
    const SharedLibrary library("libsndfile.so.1");
    Functions functions{};
#define TARNWICK_FIND(name) functions.name = reinterpret_cast<decltype(functions.name)>(library.Find(#name));
    TARNWICK_SNDFILE_FUNCTIONS(TARNWICK_FIND)
#undef TARNWICK_FIND
    return functions;
}

} // namespace

const Functions& Loaded()
{
    static const Functions functions = Load();
    return functions;
}

} // namespace tarnwick::Sndfile
