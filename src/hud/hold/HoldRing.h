#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

class Image;

/// A ring that fills while a button is held, and runs empty when the button is let go too early.
class HoldRing {
public:
    void Describe(Fields& fields);

    /// Shows it empty.
    void Begin();
    /// Adds this frame's unscaled time. True once it is full.
    bool Advance();
    void Release();
    /// Lets an unfinished ring run empty; one that holds less just vanishes.
    void PlayReverseAnimation();
    /// Hides and empties it at once.
    void Reset();
    /// 0..1.
    float Percentage() const { return Clamp01(m_heldSeconds / m_holdSeconds); }

private:
    Ref<Image> m_fill;
    Ref<GameObject> m_holder;
    float m_holdSeconds = 0.6f;
    float m_emptySeconds = 0.2f;

    float m_heldSeconds = 0.0f;
    Tween m_emptying;
};

} // namespace tarnwick
