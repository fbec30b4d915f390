#pragma once

#include "Recipe.h"
#include "Samples.h"

namespace tarnwick::sounds {

/// One take of a recipe, in mono. All sounds come out about equally loud; their events set the balance.
SoundSamples Synthesise(const Recipe& recipe, int take);

} // namespace tarnwick::sounds
