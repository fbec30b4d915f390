/*
 * Instantiates the loader behind the header's libsndfile calls for the soname "libsndfile.so.1".
 */
#include "platform/audio/SndfileLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::Sndfile {

TARNWICK_DEFINE_LOADED(TARNWICK_SNDFILE_FUNCTIONS, "libsndfile.so.1")

} // namespace tarnwick::Sndfile
