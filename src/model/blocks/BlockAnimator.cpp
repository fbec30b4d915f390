/*
 * Steps a block's sprite through named lists of frames, one timer deciding when the next frame is
 * due. Starting an animation resets the timer, frame index and end callback together; each update
 * then advances by at most one frame. When an animation that does not loop wraps round, it is
 * cleared, its callback runs and the default sprite returns.
 */
#include "model/blocks/BlockAnimator.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

void BlockAnimator::Awake()
{
    m_spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    if (m_spriteRenderer) {
        m_defaultSprite = m_spriteRenderer->GetSprite();
    }
}

void BlockAnimator::AddAnimation(SpriteAnimation animation)
{
    m_animations.push_back(std::move(animation));
    if (m_animations.back().key == "idle") {
        SetAnimation("idle");
    }
}

void BlockAnimator::SetAnimation(std::string_view name, std::function<void()> onEnd)
{
    const auto found = std::ranges::find(m_animations, name, &SpriteAnimation::key);
    if (found == m_animations.end()) {
        return;
    }
    // Kept as an index because adding an animation may move the vector's elements.
    m_currentAnimation = static_cast<std::size_t>(found - m_animations.begin());
    m_animationTimer = 0.0f;
    m_frameTime = NextFrameTime(*found);
    m_index = 0;
    // Replaces the callback of an animation that was still running, which is then dropped without
    // being called.
    m_onEndCallback = std::move(onEnd);
    if (m_spriteRenderer && !found->sprites.empty()) {
        m_spriteRenderer->SetSprite(found->sprites.front());
    }
}

float BlockAnimator::NextFrameTime(const SpriteAnimation& animation)
{
    // With a frameTime of 0.1 and a frameVariance of 0.05, each frame lasts between 0.1 and 0.15.
    return animation.frameTime + Random::Range(0.0f, animation.frameVariance);
}

const std::string& BlockAnimator::SoundId() const
{
    return GetComponent<BlockObject>()->SoundId();
}

void BlockAnimator::Update()
{
    if (!m_currentAnimation || !m_spriteRenderer || m_animations[*m_currentAnimation].sprites.empty()) {
        return;
    }
    m_animationTimer += Time::DeltaTime();
    if (m_animationTimer <= m_frameTime) {
        return;
    }
    const SpriteAnimation& animation = m_animations[*m_currentAnimation];
    m_animationTimer = 0.0f;
    m_frameTime = NextFrameTime(animation);
    m_index = (m_index + 1) % animation.sprites.size();
    // Index 0 here means that the last frame has had its time: three sprites go 0, 1, 2 and then
    // end, and a single sprite ends after one frame time.
    if (m_index == 0 && !animation.loop) {
        EndAnimation();
    } else {
        m_spriteRenderer->SetSprite(animation.sprites[m_index]);
    }
}

void BlockAnimator::EndAnimation()
{
    m_currentAnimation.reset();
    // The callback is moved out of the member before it runs, so it can call SetAnimation with a
    // new callback without overwriting the one being executed.
    if (const std::function<void()> onEnd = std::exchange(m_onEndCallback, {})) {
        onEnd();
    }
    m_spriteRenderer->SetSprite(m_defaultSprite);
}

} // namespace tarnwick
