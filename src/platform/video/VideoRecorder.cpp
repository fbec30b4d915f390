/*
 * Encodes pictures as VP9 and writes them to a WebM file through FFmpeg. The constructor sets up
 * the encoder, one reusable frame and the file with its header. AddFrame scales and converts a
 * picture into that frame and sends it to the encoder, and WritePackets moves whatever the encoder
 * has ready into the file. Finish must come last and once: it drains the encoder, writes the
 * trailer and closes the file.
 */
#include "platform/video/VideoRecorder.h"

#include "platform/video/Codec.h"

namespace tarnwick {

using Codec::Check;

// Holds the FFmpeg objects out of the header's sight. Members are destroyed from the last to the
// first, so the file goes after the encoder.
struct VideoRecorder::State {
    Codec::Owned<AVFormatContext> file;
    Codec::Owned<AVCodecContext> codec;
    Codec::Owned<AVFrame> frame{ff::av_frame_alloc()};
    Codec::Owned<AVPacket> packet{ff::av_packet_alloc()};
    Codec::Owned<SwsContext> scaler;
    // Belongs to the file, which frees it.
    AVStream* stream = nullptr;
    // Also the timestamp of the next picture, counted in encoder ticks.
    std::int64_t frameCount = 0;
};

namespace {

/// VP9 at a constant quality at which flat paper shapes take some 20 KB a second.
Codec::Owned<AVCodecContext> OpenEncoder(int width, int height, int framesPerSecond)
{
    const AVCodec* encoder = ff::avcodec_find_encoder_by_name("libvpx-vp9");
    // FFmpeg can be built without this encoder; the null pointer is turned into an error code that
    // Check understands.
    Check(encoder != nullptr ? 0 : AVERROR_ENCODER_NOT_FOUND, "record");
    Codec::Owned<AVCodecContext> codec(ff::avcodec_alloc_context3(encoder));
    codec->width = width;
    codec->height = height;
    // One tick is one picture: at 30 pictures a second, timestamp 45 is at 1.5 seconds.
    codec->time_base = {1, framesPerSecond};
    codec->framerate = {framesPerSecond, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // For this encoder "crf" means constant quality just when the bit rate is zero; with a rate
    // set, that rate would cap the quality.
    codec->bit_rate = 0;

    AVDictionary* options = nullptr;
    ff::av_dict_set(&options, "crf", "38", 0);
    ff::av_dict_set(&options, "cpu-used", "4", 0);
    const int status = ff::avcodec_open2(codec.get(), encoder, &options);
    // Freed before the status is checked, as a throw would leak it. Opening the encoder leaves the
    // options it did not recognise in the dictionary.
    ff::av_dict_free(&options);
    Check(status, "start the encoder");
    return codec;
}

} // namespace

VideoRecorder::VideoRecorder(const std::filesystem::path& file, int width, int height, int framesPerSecond)
    : m_state(std::make_unique<State>())
{
    ff::av_log_set_level(AV_LOG_FATAL);
    State& state = *m_state;
    // The encoder comes first, since the frame takes its pixel format and the stream its
    // parameters from it.
    state.codec = OpenEncoder(width, height, framesPerSecond);
    state.frame->format = state.codec->pix_fmt;
    state.frame->width = width;
    state.frame->height = height;
    Check(ff::av_frame_get_buffer(state.frame.get(), 0), "make a picture");

    AVFormatContext* output = nullptr;
    // The container is named outright, so the file's extension plays no part in the choice.
    Check(ff::avformat_alloc_output_context2(&output, nullptr, "webm", nullptr), "record");
    state.file.reset(output);
    output->flags |= AVFMT_FLAG_BITEXACT; // The same pictures give the same file.
    state.stream = ff::avformat_new_stream(output, nullptr);
    state.stream->avg_frame_rate = state.codec->framerate;
    // Needs the opened encoder, which may have filled in header data that the container stores.
    Check(ff::avcodec_parameters_from_context(state.stream->codecpar, state.codec.get()), "record");
    Check(ff::avio_open(&output->pb, ("file:" + file.string()).c_str(), AVIO_FLAG_WRITE), "write " + file.string());
    // Writing the header may change the stream's time base, which is why WritePackets rescales
    // each packet.
    Check(ff::avformat_write_header(output, nullptr), "write " + file.string());
}

// Defaulted where State is a whole type. It writes no trailer; that is left to Finish.
VideoRecorder::~VideoRecorder() = default;

void VideoRecorder::AddFrame(const Bitmap& picture)
{
    AVFrame& frame = *m_state->frame;
    // The encoder may still hold the last picture's buffer. In that case the frame gets a new one,
    // so that the drawing below does not change a picture waiting to be encoded.
    Check(ff::av_frame_make_writable(&frame), "make a picture");
    Codec::PrepareScaler(m_state->scaler, picture.Width(), picture.Height(), AV_PIX_FMT_BGRA, frame.width, frame.height,
        m_state->codec->pix_fmt);
    const std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {reinterpret_cast<const std::uint8_t*>(picture.Data())};
    const int strides[AV_NUM_DATA_POINTERS] = {picture.Width() * static_cast<int>(sizeof(Pixel))};
    ff::sws_scale(m_state->scaler.get(), planes, strides, 0, picture.Height(), frame.data, frame.linesize);

    frame.pts = m_state->frameCount++;
    Check(ff::avcodec_send_frame(m_state->codec.get(), &frame), "encode a picture");
    WritePackets();
}

void VideoRecorder::Finish()
{
    // A null frame tells the encoder that no more pictures come, and it then releases the packets
    // it has held back. They must be written before the trailer.
    Check(ff::avcodec_send_frame(m_state->codec.get(), nullptr), "finish the clip");
    WritePackets();
    Check(ff::av_write_trailer(m_state->file.get()), "finish the clip");
    Check(ff::avio_closep(&m_state->file->pb), "finish the clip");
}

void VideoRecorder::WritePackets()
{
    AVPacket* packet = m_state->packet.get();
    while (true) {
        const int status = ff::avcodec_receive_packet(m_state->codec.get(), packet);
        // The first status means that the encoder wants another picture, the second that it is
        // drained after Finish. Both end the loop without an error.
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) {
            return;
        }
        Check(status, "encode a picture");
        // Set in encoder ticks, before the rescale. At 25 pictures a second and a stream time base
        // of 1/1000, a duration of 1 becomes 40 and timestamp 3 becomes 120.
        packet->duration = 1;
        ff::av_packet_rescale_ts(packet, m_state->codec->time_base, m_state->stream->time_base);
        // Takes over the packet's data and leaves the packet blank, ready for the next turn.
        Check(ff::av_interleaved_write_frame(m_state->file.get(), packet), "write the clip");
    }
}

} // namespace tarnwick
