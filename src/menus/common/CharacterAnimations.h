#pragma once

#include "platform/animation/Skeleton.h"

namespace tarnwick {

class LocalizedRichTextText;

/// Keeps a menu's character busy with its skeleton's animations, in random order. The last one is never chosen.
class BirdieAnimationController final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayRandomAnimation();

private:
    void Start() override { PlayRandomAnimation(); }
    Routine StartAnimation(int trackIndex, std::string name);

    Ref<Skeleton> m_birdieAnimator;
};

/// The same for the menus' host, who also has a speech bubble.
class WemboAnimationController final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayRandomAnimation();

    void SetRandomSpeechBubbleText();
    /// Takes a text identifier.
    void SetSpeechBubbleText(std::string_view key, bool bubbleActive);
    void SetSpeechBubbleLocalizedText(std::string_view text, bool bubbleActive);
    void SetBubbleActive(bool active);

private:
    void Start() override;
    Routine Begin();
    Routine StartAnimation(int trackIndex, std::string name);

    Ref<GameObject> m_bubbleContainer;
    Ref<LocalizedRichTextText> m_bubbleText;
    Ref<Skeleton> m_wemboAnimator;
    std::vector<std::string> m_wemboSpeechBubbleIds;
    /// Seconds.
    float m_startDelay = 0.0f;
    /// On the space map he skips that far into his first animation.
    bool m_areaMenuSpace = false;
    float m_spaceAnimationSkipTime = 2.5f;
    bool m_firstPlay = false;
    /// His owner sets the bubble's text, so he picks no greeting.
    bool m_customText = false;
};

} // namespace tarnwick
