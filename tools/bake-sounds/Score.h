#pragma once

#include "platform/content/Fields.h"

namespace tarnwick::sounds {

/// A tune as the notes to play. docs/sound.md explains how it is written down.
struct Score {
    static constexpr int DrumChannel = 9;

    struct Instrument {
        int channel = 0;
        /// A General MIDI program, from 0.
        int program = 0;
        float pan = 0.0f;
    };
    struct Note {
        double start = 0.0;
        double end = 0.0;
        int channel = 0;
        int key = 0;
        int velocity = 0;
    };

    static Score FromJson(const Json& json);

    double seconds = 0.0;
    bool loop = true;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

} // namespace tarnwick::sounds
