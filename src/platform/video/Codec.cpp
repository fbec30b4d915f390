/*
 * Opens FFmpeg's shared libraries, looks up each listed function by name, and keeps the pointers
 * for the forwarders in the header. Loaded does this on its first call; the helpers below it free
 * files, turn error codes into exceptions and renew a scaler.
 */
#include "platform/video/Codec.h"

#include "platform/core/SharedLibrary.h"

namespace tarnwick::Codec {

namespace {

/// The file name of a library of this major version, as the headers that the game is built with give it.
#define TARNWICK_FFMPEG_LIBRARY(name, major) SharedLibrary("lib" name ".so." AV_STRINGIFY(major))

struct Libraries {
    SharedLibrary Util = TARNWICK_FFMPEG_LIBRARY("avutil", LIBAVUTIL_VERSION_MAJOR);
    SharedLibrary Codec = TARNWICK_FFMPEG_LIBRARY("avcodec", LIBAVCODEC_VERSION_MAJOR);
    SharedLibrary Format = TARNWICK_FFMPEG_LIBRARY("avformat", LIBAVFORMAT_VERSION_MAJOR);
    SharedLibrary Scale = TARNWICK_FFMPEG_LIBRARY("swscale", LIBSWSCALE_VERSION_MAJOR);
};

#undef TARNWICK_FFMPEG_LIBRARY

Functions Load()
{
    // The pointers are used after this object is gone, so its destruction must leave the libraries
    // loaded.
    const Libraries libraries;
    Functions functions{};
#define TARNWICK_FFMPEG_FIND(library, name)                                                                            \
    functions.name = reinterpret_cast<decltype(functions.name)>(libraries.library.Find(#name));
    TARNWICK_FFMPEG_FUNCTIONS(TARNWICK_FFMPEG_FIND)
#undef TARNWICK_FFMPEG_FIND
    return functions;
}

} // namespace

const Functions& Loaded()
{
    // The language lets one thread initialise this while others wait, and tries again at the next
    // call if Load throws.
    static const Functions functions = Load();
    return functions;
}

void Release::operator()(AVFormatContext* file) const
{
    // Only a file opened for reading has an input format, and closing it also closes its stream.
    // For one being written, the stream must be closed first, as freeing the context does not do
    // it.
    if (file->iformat != nullptr) {
        ff::avformat_close_input(&file);
    } else {
        ff::avio_closep(&file->pb);
        ff::avformat_free_context(file);
    }
}

int Check(int status, const std::string& doing)
{
    if (status < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE] = "";
        ff::av_strerror(status, reason, sizeof reason);
        throw std::runtime_error("Cannot " + doing + ": " + reason);
    }
    return status;
}

void PrepareScaler(Owned<SwsContext>& scaler, int fromWidth, int fromHeight, AVPixelFormat from, int toWidth,
    int toHeight, AVPixelFormat to)
{
    // The call reuses or frees the old context, so the owner must let go of it first; otherwise
    // reset would free it a second time.
    scaler.reset(ff::sws_getCachedContext(
        scaler.release(), fromWidth, fromHeight, from, toWidth, toHeight, to, SWS_AREA, nullptr, nullptr, nullptr));
    Check(scaler ? 0 : AVERROR(EINVAL), "convert the video's pictures");
}

} // namespace tarnwick::Codec
