#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

#include <functional>
#include <vector>

namespace tarnwick {

class Sprite;
class SpriteRenderer;

namespace Bosses {

/// The frames that an animation shows at that damage state, an index into its sets; none for a state it lacks.
template <class Set>
std::vector<Asset<Sprite>> FramesAt(const std::vector<Set>& sets, int damageState)
{
    if (damageState < 0 || damageState >= static_cast<int>(sets.size())) {
        return {};
    }
    return sets[static_cast<std::size_t>(damageState)].m_sprites;
}

/// Shows the frames on the renderer one after the other, each for that many game seconds, round and round; `onFrame`
/// hears of each frame's index just before. Nothing happens without frames.
Routine LoopFrames(std::vector<Asset<Sprite>> frames, float secondsPerFrame, Ref<SpriteRenderer> renderer,
    std::function<void(std::size_t)> onFrame = {});

} // namespace Bosses
} // namespace tarnwick
