#pragma once

#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

/// Ownership and errors of FFmpeg's objects.
namespace tarnwick::Codec {

struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVFormatContext* file) const;
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Returns a status that is no error; throws at one that is.
int Check(int status, const std::string& doing);

/// A converter between these sizes and formats, reusing the old one if it serves. Throws when there is none.
void PrepareScaler(Owned<SwsContext>& scaler, int fromWidth, int fromHeight, AVPixelFormat from, int toWidth,
    int toHeight, AVPixelFormat to);

} // namespace tarnwick::Codec
