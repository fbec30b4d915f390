/*
 * Records drawn frames as a video clip, and can put the UI beneath the scene. Starting fills the
 * recorder slot and sets a capture on the driver's draw hook; stopping clears both. A filled slot
 * is what marks a recording as running.
 */
#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/video/VideoRecorder.h"

namespace tarnwick {

namespace {

constexpr int DefaultClipWidth = 640;
constexpr int GreatestClipRate = 30;

EngineLocal<std::unique_ptr<VideoRecorder>> recorder;

/// Video codecs want even sizes.
int EvenSize(float pixels)
{
    // Halves, rounds and doubles: 359.8 gives 180, then 360. The floor of 1 makes 2 the smallest
    // size.
    return std::max(RoundToInt(pixels / 2.0f), 1) * 2;
}

void StartRecording(Driver& driver, const Arguments& arguments)
{
    if (*recorder) {
        throw ScriptError("a recording is already running");
    }
    const DriverOptions& options = driver.Options();
    const float width = arguments.Count() > 1 ? arguments.Number(1) : DefaultClipWidth;
    const float height = width * static_cast<float>(options.size.y) / static_cast<float>(options.size.x);
    // Rounded up to keep the clip within the greatest rate: 60 fps gives a stride of 2 and a clip
    // at 30, and 50 fps also gives 2, for a clip at 25.
    const int stride = CeilToInt(static_cast<double>(options.fps) / GreatestClipRate);
    *recorder
        = std::make_unique<VideoRecorder>(arguments.Word(0), EvenSize(width), EvenSize(height), options.fps / stride);
    driver.onDraw = [stride, frame = 0]() mutable {
        if (frame++ % stride == 0) {
            (*recorder)->AddFrame(Graphics::Capture());
        }
    };
}

void StopRecording(Driver& driver, const Arguments&)
{
    if (!*recorder) {
        throw ScriptError("no recording is running");
    }
    // The hook goes first, because it dereferences the recorder that the next line takes out of
    // the slot.
    driver.onDraw = nullptr;
    std::exchange(*recorder, nullptr)->Finish();
}

void HideUI(Driver&, const Arguments&)
{
    // Beneath the scene, the UI still takes clicks.
    GameObject::FindWithTag("UICamera")->GetComponent<Camera>()->SetDepth(-Infinity);
}

const DriverCommand hideUI("hide ui", "", "leave the HUD and the popups out of pictures and clips", HideUI);
const DriverCommand record("record", "FILE.webm [WIDTH]", "record what follows as a video clip", StartRecording);
const DriverCommand recordStop("record stop", "", "finish the clip", StopRecording);

} // namespace

} // namespace tarnwick
