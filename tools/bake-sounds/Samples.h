#pragma once

#include <cstddef>
#include <vector>

namespace tarnwick::sounds {

/// Sound in memory, with the channels of a frame side by side.
struct Samples {
    std::size_t CountFor(double seconds) const;

    /// Takes out what lies below hearing, such as the constant offset that some of the sound font's samples have.
    void RemoveSubsonics();
    /// Folds what rings on beyond that length onto the start, so that it loops without a seam.
    void WrapAt(double seconds);
    void TrimSilentEnd();
    /// Scales it so that its loudest stretch of that length has that mean level, but never so far that it clips.
    void Normalise(double windowSeconds, double decibels);

    int rate = 0;
    int channels = 1;
    std::vector<float> values;
};

} // namespace tarnwick::sounds
