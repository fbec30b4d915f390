#pragma once

#include "Samples.h"
#include "Score.h"

namespace tarnwick::sounds {

/// Plays a score with the General MIDI sound font, in stereo. Throws when the font is not installed.
SoundSamples Perform(const Score& score);

} // namespace tarnwick::sounds
