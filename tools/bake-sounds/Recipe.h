#pragma once

#include "platform/content/Fields.h"

namespace tarnwick::sounds {

/// Values spread evenly over a layer's length, between which a frequency glides.
using Sweep = std::vector<double>;

enum class Wave { sine, triangle, saw, square, white, pink, brown };

/// A tone or a noise, filtered, shaped and perhaps repeated. docs/sound.md explains the settings.
struct Layer {
    Wave wave = Wave::sine;
    Sweep hz{440.0};
    /// Factors on `hz`, so that one melody of a call can be sung at many pitches.
    Sweep bend{1.0};
    std::vector<double> partials{1.0};
    Sweep lowPass;
    Sweep highPass;
    Sweep bandPass;
    Sweep secondBandPass;
    double q = 2.0;
    double drive = 0.0;
    /// Each a rate in hertz and a depth.
    std::vector<double> vibrato;
    std::vector<double> tremolo;

    double at = 0.0;
    double length = 0.2;
    double attack = 0.002;
    double decay = 5.0;
    double release = 0.02;
    double gain = 1.0;

    double repeats = 1.0;
    double every = 0.0;
    double scatter = 0.0;
    double fade = 0.0;
    /// Semitones, one for each repeat.
    std::vector<double> notes;
    double vary = 0.04;
    double pitch = 1.0;
};

struct Recipe {
    /// Finds the definition of a sound that a layer borrows; null for an unknown name.
    using Lookup = std::function<const Json*(const std::string& name)>;

    static Recipe Read(const Json& definition, const Lookup& lookup);

    int takes = 1;
    /// Above 0, the length of a seamless loop.
    double loopSeconds = 0.0;
    double reverb = 0.0;
    std::vector<Layer> layers;
    /// Everything that the sound depends on, borrowed layers included.
    std::string fingerprint;
};

} // namespace tarnwick::sounds
