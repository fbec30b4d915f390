/*
 * Turns a score into finished stereo sound with a FluidSynth synthesiser. The notes are split into
 * strikes and releases in order of time, and the sound is rendered up to each of them before it is
 * applied, so the length of the value buffer serves as the clock. A tail then lets the last notes
 * ring out. A loop folds that tail onto its start, while any other tune loses its silent end.
 */
#include "Orchestra.h"

#include <fluidsynth.h>

#include <mutex>

namespace tarnwick::sounds {

namespace {

constexpr auto SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int Rate = 32000;
constexpr double TailSeconds = 3.0;
constexpr double LoudnessWindowSeconds = 1.0;
constexpr double LoudnessDecibels = -15.0;

constexpr int PanControl = 10;
constexpr int ReverbControl = 91;

/// A velocity of 0 ends the note.
struct KeyChange {
    double time;
    int channel;
    int key;
    int velocity;
};

std::vector<KeyChange> KeyChangesOf(const Score& score)
{
    std::vector<KeyChange> changes;
    for (const Score::Note& note : score.notes) {
        changes.push_back({note.start, note.channel, note.key, note.velocity});
        changes.push_back({note.end, note.channel, note.key, 0});
    }
    // Stable, so that at one and the same time an earlier note's release stays ahead of a later
    // note's strike on the same key.
    std::ranges::stable_sort(changes, {}, &KeyChange::time);
    return changes;
}

void RenderUntil(fluid_synth_t* synth, SoundSamples& sound, double seconds)
{
    const std::size_t done = sound.values.size();
    // The target is counted from the start of the sound, so rounding does not add up over many
    // changes, and a moment already reached adds nothing. The pointer is taken after the resize,
    // which may move the values.
    sound.values.resize(std::max(CountFor(sound, seconds), done));
    float* output = sound.values.data() + done;
    fluid_synth_write_float(synth, static_cast<int>((sound.values.size() - done) / 2), output, 0, 2, output, 1, 2);
}

} // namespace

SoundSamples Perform(const Score& score)
{
    // The library sets up its shared tables without a lock.
    static std::mutex setUpMutex;
    std::unique_lock setUp(setUpMutex);
    const std::shared_ptr<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Rate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    // Declared after the settings, so that it is destroyed before them.
    const std::shared_ptr<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), SoundFont, 1) == FLUID_FAILED) {
        throw std::runtime_error(std::string("the sound font ") + SoundFont + " cannot be loaded");
    }
    for (const Score::Instrument& instrument : score.instruments) {
        fluid_synth_program_change(synth.get(), instrument.channel, instrument.program);
        // A pan of -1, 0 or 1 becomes 1, 64 or 127.
        fluid_synth_cc(synth.get(), instrument.channel, PanControl, 64 + RoundToInt(63.0f * instrument.pan));
        fluid_synth_cc(synth.get(), instrument.channel, ReverbControl, 64);
    }
    setUp.unlock();

    SoundSamples sound{{}, 2, Rate};
    for (const KeyChange& change : KeyChangesOf(score)) {
        RenderUntil(synth.get(), sound, change.time);
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
    }
    RenderUntil(synth.get(), sound, score.seconds + TailSeconds);
    RemoveSubsonics(sound);
    if (score.loop) {
        WrapAt(sound, score.seconds);
    }
    // Folding the tail changes the level, so it is measured afterwards; the trim compares with a
    // fixed threshold and needs the final level.
    Normalise(sound, LoudnessWindowSeconds, LoudnessDecibels);
    if (!score.loop) {
        TrimSilentEnd(sound);
    }
    return sound;
}

} // namespace tarnwick::sounds
