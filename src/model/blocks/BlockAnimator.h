#pragma once

#include "model/blocks/BlockSprites.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class SpriteRenderer;

/// Plays the frame animations of a block's kind on the frame clock.
class BlockAnimator final : public Component {
public:
    /// An animation keyed "idle" starts at once.
    void AddAnimation(SpriteAnimation animation);
    /// An unknown name changes nothing. `onEnd` runs when an animation that does not loop is over.
    void SetAnimation(std::string_view name, std::function<void()> onEnd = {});
    bool HasAnimation() const { return m_currentAnimation.has_value(); }
    static float NextFrameTime(const SpriteAnimation& animation);
    const std::string& SoundId() const;

private:
    void Awake() override;
    void Update() override;
    void EndAnimation();

    std::vector<SpriteAnimation> m_animations;
    /// An index into `m_animations`.
    std::optional<std::size_t> m_currentAnimation;
    float m_animationTimer = 0.0f;
    float m_frameTime = 0.0f;
    std::size_t m_index = 0;
    Asset<Sprite> m_defaultSprite;
    Ref<SpriteRenderer> m_spriteRenderer;
    std::function<void()> m_onEndCallback;
};

} // namespace tarnwick
