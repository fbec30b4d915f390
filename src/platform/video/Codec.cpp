#include "platform/video/Codec.h"

namespace tarnwick::Codec {

void Release::operator()(AVFormatContext* file) const
{
    if (file->iformat != nullptr) {
        avformat_close_input(&file);
    } else {
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
}

int Check(int status, const std::string& doing)
{
    if (status < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE] = "";
        av_strerror(status, reason, sizeof reason);
        throw std::runtime_error("Cannot " + doing + ": " + reason);
    }
    return status;
}

void PrepareScaler(Owned<SwsContext>& scaler, int fromWidth, int fromHeight, AVPixelFormat from, int toWidth,
    int toHeight, AVPixelFormat to)
{
    scaler.reset(sws_getCachedContext(
        scaler.release(), fromWidth, fromHeight, from, toWidth, toHeight, to, SWS_AREA, nullptr, nullptr, nullptr));
    Check(scaler ? 0 : AVERROR(EINVAL), "convert the video's pictures");
}

} // namespace tarnwick::Codec
