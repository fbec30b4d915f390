/*
 * Drives a looping frame animation as a routine that ends at once without frames and otherwise
 * runs until it is stopped.
 */
#include "bosses/SpriteFrames.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick::Bosses {

Routine LoopFrames(std::vector<Asset<Sprite>> frames, float secondsPerFrame, Ref<SpriteRenderer> renderer,
    std::function<void(std::size_t)> onFrame)
{
    if (frames.empty()) {
        co_return;
    }
    std::size_t counter = 0;
    while (true) {
        if (onFrame) {
            onFrame(counter);
        }
        if (renderer) {
            renderer->SetSprite(frames[counter]);
        }
        co_await Seconds(secondsPerFrame);
        // With three frames the counter runs 0, 1, 2, 0; the empty check above keeps the divisor
        // from being zero.
        counter = (counter + 1) % frames.size();
    }
}

} // namespace tarnwick::Bosses
