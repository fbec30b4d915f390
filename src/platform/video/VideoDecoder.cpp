/*
 * Decodes a video one picture ahead of the one on show. The constructor opens the file, picks a
 * video stream and decodes the first picture into m_next. AdvanceTo then swaps pictures into
 * m_current for as long as the waiting one is due, and CurrentPicture converts m_current to BGRA.
 * DecodeNext asks the decoder for a picture and calls FeedDecoder whenever it wants more input
 * first. m_current holds no picture until AdvanceTo has returned true once, so CurrentPicture must
 * come after that.
 */
#include "platform/video/VideoDecoder.h"

namespace tarnwick {

using Codec::Check;

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
{
    ff::av_log_set_level(AV_LOG_FATAL);
    AVFormatContext* opened = nullptr;
    // The "file:" prefix keeps FFmpeg from reading a colon in the name as the end of a protocol,
    // as in "a:b.webm".
    Check(ff::avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr), "open the video");
    m_file.reset(opened);
    Check(ff::avformat_find_stream_info(opened, nullptr), "read the video");

    const AVCodec* decoder = nullptr;
    // A status that passes Check is handed back, and here it is the index of the stream. The same
    // call fills in the decoder that suits it.
    m_stream = opened->streams[Check(
        ff::av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0), "find pictures")];
    m_codec.reset(ff::avcodec_alloc_context3(decoder));
    Check(ff::avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar), "set up the decoder");
    Check(ff::avcodec_open2(m_codec.get(), decoder, nullptr), "start the decoder");
    // FFmpeg counts the duration in millionths of a second, so 2500000 becomes 2.5. An unknown
    // duration is negative and gives 0.
    m_length = opened->duration > 0 ? static_cast<double>(opened->duration) / AV_TIME_BASE : 0.0;

    DecodeNext();
    Check(m_hasNext ? 0 : AVERROR_EOF, "find pictures");
    // Streams need not start at zero, so times are measured from the first picture. With a time
    // base of 1/1000, a first stamp of 40 and a next one of 140 give 0.1 seconds.
    m_firstTimestamp = m_next->best_effort_timestamp;
}

bool VideoDecoder::AdvanceTo(double time)
{
    const auto nextTime = [this] {
        return static_cast<double>(m_next->best_effort_timestamp - m_firstTimestamp) * av_q2d(m_stream->time_base);
    };
    bool moved = false;
    // After a long frame several pictures may be due; they are all decoded, but just the last
    // stays in m_current. The swap copies no pixels, and the old picture's frame is reused for the
    // next decode.
    while (m_hasNext && nextTime() <= time) {
        std::swap(m_current, m_next);
        DecodeNext();
        moved = true;
    }
    return moved;
}

void VideoDecoder::Rewind()
{
    Check(ff::av_seek_frame(m_file.get(), m_stream->index, m_firstTimestamp, AVSEEK_FLAG_BACKWARD), "rewind the video");
    // Drops the pictures from before the seek and ends the drained state, in which the decoder
    // would go on answering with the end of the file. m_current keeps the old picture until the
    // next AdvanceTo.
    ff::avcodec_flush_buffers(m_codec.get());
    DecodeNext();
}

Bitmap VideoDecoder::CurrentPicture()
{
    const int width = m_current->width;
    const int height = m_current->height;
    Codec::PrepareScaler(
        m_scaler, width, height, static_cast<AVPixelFormat>(m_current->format), width, height, AV_PIX_FMT_BGRA);

    // The converter writes whole vectors, which may run past the end of a row.
    constexpr int RowAlignment = 32;
    // Leaves at least one spare pixel in each row: a width of 100 is padded to 128, and 64 to 96.
    // The spare columns are cropped off again below.
    Bitmap padded((width / RowAlignment + 1) * RowAlignment, height);
    std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<std::uint8_t*>(padded.Data())};
    const int strides[AV_NUM_DATA_POINTERS] = {padded.Width() * static_cast<int>(sizeof(Pixel))};
    ff::sws_scale(m_scaler.get(), m_current->data, m_current->linesize, 0, height, planes, strides);
    return padded.Cropped(0, 0, width, height);
}

void VideoDecoder::DecodeNext()
{
    int status = 0;
    while ((status = ff::avcodec_receive_frame(m_codec.get(), m_next.get())) == AVERROR(EAGAIN)) {
        FeedDecoder();
    }
    // The end of the file is a normal outcome and clears m_hasNext; other errors throw in Check.
    m_hasNext = status != AVERROR_EOF && Check(status, "decode the video") == 0;
}

void VideoDecoder::FeedDecoder()
{
    ff::av_packet_unref(m_packet.get());
    // A failed read counts as the end. The null packet makes the decoder give out the pictures it
    // still holds. Packets of other streams are skipped, and DecodeNext's loop comes back for
    // another.
    if (ff::av_read_frame(m_file.get(), m_packet.get()) < 0) {
        Check(ff::avcodec_send_packet(m_codec.get(), nullptr), "finish the video");
    } else if (m_packet->stream_index == m_stream->index) {
        Check(ff::avcodec_send_packet(m_codec.get(), m_packet.get()), "decode the video");
    }
}

} // namespace tarnwick
