/*
 * Gives the driver three commands over the shared sound system: one starts a recording, or ends it
 * and writes out what was heard; one prints the mixer's leaf buses; one narrows the rendered sound
 * to chosen buses. Recording takes two calls, first without a file and then with one.
 */
#include "drive/Driver.h"
#include "drive/SoundMeasures.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/SoundSystem.h"
#include "platform/storage/Files.h"

namespace tarnwick {

namespace {

/// Next to the sound go an account of it (.txt) and a picture of it (.png).
void Listen(Driver&, const Arguments& arguments)
{
    SoundSystem& sounds = SoundSystem::Get();
    if (arguments.Count() == 0) {
        sounds.StartRecording();
        return;
    }
    const std::filesystem::path file = arguments.Word(0);
    const std::vector<HeardVoice> voices = sounds.TakeHeardVoices();
    // The samples are taken as interleaved stereo; click times and the picture's scale are worked
    // out from this channel count and rate.
    const SoundSamples mix{sounds.TakeRecording(), 2, AudioDevice::LoopbackRate};
    WriteSoundFile(file, mix);
    Files::Replace(std::filesystem::path(file).replace_extension(".txt"), DescribeSound(mix, voices));
    DrawSound(mix, voices, std::filesystem::path(file).replace_extension(".png"));
}

void Solo(Driver&, const Arguments& arguments)
{
    // All names are checked before the call to Solo, so an unknown bus throws and leaves the
    // current choice as it was.
    std::vector<std::string> buses;
    for (std::size_t index = 0; index < arguments.Count(); ++index) {
        if (!SoundSystem::Get().Mixer().HasBus(arguments.Word(index))) {
            throw ScriptError("There is no bus \"" + arguments.Word(index) + "\"");
        }
        buses.push_back(arguments.Word(index));
    }
    SoundSystem::Get().Solo(std::move(buses));
}

void PrintBuses(Driver&, const Arguments&)
{
    for (const std::string& bus : SoundSystem::Get().Mixer().LeafBuses()) {
        fmt::print("{}\n", bus);
    }
    // Into a pipe, stdout is buffered in blocks, so a reader could otherwise be kept waiting.
    std::fflush(stdout);
}

const DriverCommand listen("listen", "[FILE.wav]",
    "start rendering the sound, or save what was rendered with an account (.txt) and a picture (.png) of it", Listen);
const DriverCommand buses("buses", "", "print the buses that sounds play on, one a line", PrintBuses);
const DriverCommand solo("solo", "[BUS...]", "leave only these buses in the rendered sound; none is all", Solo);

} // namespace

} // namespace tarnwick
