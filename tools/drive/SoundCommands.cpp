#include "drive/Driver.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/SoundSystem.h"

namespace tarnwick {

namespace {

void Listen(Driver&, const Arguments& arguments)
{
    if (arguments.Count() == 0) {
        SoundSystem::Get().StartRecording();
    } else {
        WriteSoundFile(arguments.Word(0), SoundSystem::Get().TakeRecording(), 2, AudioDevice::LoopbackRate);
    }
}

const DriverCommand listen("listen", "[FILE.wav]", "start rendering the sound, or save what was rendered", Listen);

} // namespace

} // namespace tarnwick
