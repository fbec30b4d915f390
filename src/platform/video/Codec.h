/*
 * Lets the video code call FFmpeg without linking to it, and gives its objects owners. One macro
 * list drives everything: here it expands to the pointers in Functions and to the forwarders in
 * ff, and in Codec.cpp to the lookups that fill the pointers. A call such as ff::av_frame_alloc
 * goes through Codec::Loaded, which loads the libraries if need be, to the pointer of that name.
 * The order matters: the list comes before Functions, and the forwarders come before Release,
 * whose operators call them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

/// FFmpeg's functions that the video code calls, each with the library that has it. The libraries and the hundred and
/// more that they need are loaded the first time a video is opened or recorded, not at the start.
#define TARNWICK_FFMPEG_FUNCTIONS(X)                                                                                   \
    X(Util, av_dict_free)                                                                                              \
    X(Util, av_dict_set)                                                                                               \
    X(Util, av_frame_alloc)                                                                                            \
    X(Util, av_frame_free)                                                                                             \
    X(Util, av_frame_get_buffer)                                                                                       \
    X(Util, av_frame_make_writable)                                                                                    \
    X(Util, av_log_set_level)                                                                                          \
    X(Util, av_strerror)                                                                                               \
    X(Codec, av_packet_alloc)                                                                                          \
    X(Codec, av_packet_free)                                                                                           \
    X(Codec, av_packet_rescale_ts)                                                                                     \
    X(Codec, av_packet_unref)                                                                                          \
    X(Codec, avcodec_alloc_context3)                                                                                   \
    X(Codec, avcodec_find_encoder_by_name)                                                                             \
    X(Codec, avcodec_flush_buffers)                                                                                    \
    X(Codec, avcodec_free_context)                                                                                     \
    X(Codec, avcodec_open2)                                                                                            \
    X(Codec, avcodec_parameters_from_context)                                                                          \
    X(Codec, avcodec_parameters_to_context)                                                                            \
    X(Codec, avcodec_receive_frame)                                                                                    \
    X(Codec, avcodec_receive_packet)                                                                                   \
    X(Codec, avcodec_send_frame)                                                                                       \
    X(Codec, avcodec_send_packet)                                                                                      \
    X(Format, av_find_best_stream)                                                                                     \
    X(Format, av_interleaved_write_frame)                                                                              \
    X(Format, av_read_frame)                                                                                           \
    X(Format, av_seek_frame)                                                                                           \
    X(Format, av_write_trailer)                                                                                        \
    X(Format, avformat_alloc_output_context2)                                                                          \
    X(Format, avformat_close_input)                                                                                    \
    X(Format, avformat_find_stream_info)                                                                               \
    X(Format, avformat_free_context)                                                                                   \
    X(Format, avformat_new_stream)                                                                                     \
    X(Format, avformat_open_input)                                                                                     \
    X(Format, avformat_write_header)                                                                                   \
    X(Format, avio_closep)                                                                                             \
    X(Format, avio_open)                                                                                               \
    X(Scale, sws_freeContext)                                                                                          \
    X(Scale, sws_getCachedContext)                                                                                     \
    X(Scale, sws_scale)

namespace tarnwick::Codec {

/// The functions of `TARNWICK_FFMPEG_FUNCTIONS`, by their names.
struct Functions {
// The type comes from FFmpeg's own header, so a pointer cannot disagree with the declaration that
// the game is built with. The operand of decltype is not evaluated, so this needs no symbol at
// link time. The leading colons name the global function, as the member has the same name.
#define TARNWICK_FFMPEG_POINTER(library, name) decltype(&::name) name;
    // The library argument is unused here; in Codec.cpp it picks the member of Libraries to
    // search, so each entry must name one of those. A new entry in the list is enough to add the
    // member, the lookup and the forwarder.
    TARNWICK_FFMPEG_FUNCTIONS(TARNWICK_FFMPEG_POINTER)
#undef TARNWICK_FFMPEG_POINTER
};

/// Loads FFmpeg's libraries the first time it is called, from any thread. Throws `std::runtime_error` when they or
/// one of the functions cannot be found.
const Functions& Loaded();

} // namespace tarnwick::Codec

/// FFmpeg's functions under their own names, each calling into the loaded library.
namespace tarnwick::ff {
// For av_frame_free this makes a template that passes its arguments on to
// Codec::Loaded().av_frame_free. Because the argument types are deduced, a null pointer must be
// written as nullptr: a plain 0 would arrive as an int and not convert to a pointer. A braced list
// cannot be deduced either. Any of these calls may be the first and then throws if loading fails.
// Calling the global function without ff would compile too, but would need FFmpeg at link time.
#define TARNWICK_FFMPEG_FORWARD(library, name)                                                                         \
    template <class... Arguments>                                                                                      \
    auto name(Arguments&&... arguments)                                                                                \
    {                                                                                                                  \
        return Codec::Loaded().name(std::forward<Arguments>(arguments)...);                                            \
    }
TARNWICK_FFMPEG_FUNCTIONS(TARNWICK_FFMPEG_FORWARD)
#undef TARNWICK_FFMPEG_FORWARD
} // namespace tarnwick::ff

/// Ownership and errors of FFmpeg's objects.
namespace tarnwick::Codec {

// One deleter for all of FFmpeg's objects, where the pointer's type picks the overload. A
// unique_ptr does not call it for null. An object that was made through ff has already caused the
// libraries to load, so freeing it does not load them.
struct Release {
    // FFmpeg takes the address of the pointer in order to null it. Here that is only the
    // parameter; the unique_ptr sees to its own copy.
    void operator()(AVCodecContext* codec) const { ff::avcodec_free_context(&codec); }
    // Also drops the frame's references to its buffers, so data that is still needed must have a
    // reference elsewhere.
    void operator()(AVFrame* frame) const { ff::av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { ff::av_packet_free(&packet); }
    // Unlike the others, this function takes the pointer itself.
    void operator()(SwsContext* scaler) const { ff::sws_freeContext(scaler); }
    // Defined in Codec.cpp, because files being read and files being written are freed
    // differently. It looks into the context to tell them apart, so it must not be called directly
    // with null.
    void operator()(AVFormatContext* file) const;
};

// Can be moved but not copied, so each object has one owner. Functions that return an object
// through a pointer's address, such as avformat_open_input, need a plain pointer first, which is
// handed over once the call has succeeded. A type without an overload in Release does not compile.
template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Returns a status that is no error; throws at one that is.
int Check(int status, const std::string& doing);

/// A converter between these sizes and formats, reusing the old one if it serves. Throws when there is none.
void PrepareScaler(Owned<SwsContext>& scaler, int fromWidth, int fromHeight, AVPixelFormat from, int toWidth,
    int toHeight, AVPixelFormat to);

} // namespace tarnwick::Codec
