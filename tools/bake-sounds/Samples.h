#pragma once

#include "platform/audio/SoundFile.h"

namespace tarnwick::sounds {

// What the baker does to a sound before it is written.

/// The values that hold that many seconds of the sound, all its channels counted.
std::size_t CountFor(const SoundSamples& sound, double seconds);
/// Takes out what lies below hearing, such as the constant offset that some of the sound font's samples have.
void RemoveSubsonics(SoundSamples& sound);
/// Folds what rings on beyond that length onto the start, so that it loops without a seam.
void WrapAt(SoundSamples& sound, double seconds);
void TrimSilentEnd(SoundSamples& sound);
/// Scales it so that its loudest stretch of that length has that mean level, but never so far that it clips.
void Normalise(SoundSamples& sound, double windowSeconds, double decibels);

} // namespace tarnwick::sounds
