#pragma once

#include "platform/render/Bitmap.h"

#include <memory>

namespace tarnwick {

/// Writes pictures to a small WebM clip. Every operation throws when it fails.
class VideoRecorder {
public:
    VideoRecorder(const std::filesystem::path& file, int width, int height, int framesPerSecond);
    ~VideoRecorder();

    /// The picture is scaled to the clip's size.
    void AddFrame(const Bitmap& picture);
    /// The clip is not whole until this is called.
    void Finish();

private:
    struct State;

    void WritePackets();

    std::unique_ptr<State> m_state;
};

} // namespace tarnwick
