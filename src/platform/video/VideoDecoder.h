#pragma once

#include "platform/render/Bitmap.h"
#include "platform/video/Codec.h"

namespace tarnwick {

/// Reads the pictures of a video file in order. Every operation throws when the file is unusable. Times are in seconds.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);

    double Length() const { return m_length; }
    /// Moves on to the last picture that is due at that time; false when that is the current one.
    bool AdvanceTo(double time);
    /// True once the last picture has had its time.
    bool HasEnded(double time) const { return !m_hasNext && time >= m_length; }
    void Rewind();
    Bitmap CurrentPicture();

private:
    void DecodeNext();
    void FeedDecoder();

    Codec::Owned<AVFormatContext> m_file;
    Codec::Owned<AVCodecContext> m_codec;
    Codec::Owned<AVPacket> m_packet{ff::av_packet_alloc()};
    Codec::Owned<AVFrame> m_current{ff::av_frame_alloc()};
    Codec::Owned<AVFrame> m_next{ff::av_frame_alloc()};
    Codec::Owned<SwsContext> m_scaler;
    const AVStream* m_stream = nullptr;
    double m_length = 0.0;
    std::int64_t m_firstTimestamp = 0;
    bool m_hasNext = false;
};

} // namespace tarnwick
