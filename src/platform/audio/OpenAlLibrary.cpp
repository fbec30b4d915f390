/*
 * Instantiates the loader behind the header's OpenAL calls for the soname "libopenal.so.1".
 */
#include "platform/audio/OpenAlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::OpenAl {

TARNWICK_DEFINE_LOADED(TARNWICK_OPENAL_FUNCTIONS, "libopenal.so.1")

} // namespace tarnwick::OpenAl
