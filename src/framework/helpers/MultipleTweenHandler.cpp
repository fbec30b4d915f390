/*
 * Keeps a list of tweens from when they are added until they complete or are stopped, each
 * removing itself through its own completion.
 */
#include "framework/helpers/MultipleTweenHandler.h"

namespace tarnwick {

void MultipleTweenHandler::AddActiveTween(Tween tween, std::function<void()> callback)
{
    tween.OnComplete(this, [this, tween, callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        RemoveFromActiveTweens(tween);
    });
    m_activeTweens.push_back(tween);
}

void MultipleTweenHandler::RemoveFromActiveTweens(Tween tween)
{
    std::erase(m_activeTweens, tween);
}

void MultipleTweenHandler::StopAllActiveTweens()
{
    // The loop walks a reversed copy, newest first, because the completions that Cancel runs erase
    // from the list itself.
    for (const Tween& tween : std::vector(m_activeTweens.rbegin(), m_activeTweens.rend())) {
        tween.Cancel(Completion::Run);
        RemoveFromActiveTweens(tween);
    }
}

bool MultipleTweenHandler::HasActiveTweens() const
{
    return std::ranges::any_of(m_activeTweens, &Tween::IsRunning);
}

} // namespace tarnwick
