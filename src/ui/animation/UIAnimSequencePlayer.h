#pragma once

#include "platform/animation/Tween.h"
#include "platform/content/Resources.h"
#include "platform/scene/Component.h"
#include "ui/animation/UIAnimSequence.h"

namespace tarnwick {

class RectTransform;

/// Plays sequences on the rectangles below it, one at a time, and can put everything back afterwards.
class UIAnimSequencePlayer final : public Component {
public:
    std::function<void()> onAnimationCompleted;
    bool PlayOnAwake = true;
    /// When it does not play on waking, its targets wait in their starting states.
    bool SetToInitialStateOnAwake = true;
    bool ResetAfterPlay = true;

    void Describe(Fields& fields) override;

    /// An unknown name starts nothing.
    void Play(std::string_view animationName, bool resetAfterPlay);
    void Play();
    /// Plays the sequence or, with `dontStartYet`, makes it ready and leaves it paused for the next run.
    void RunSequence(const Asset<UIAnimSequence>& sequence, bool dontStartYet);
    /// In the next frame, and only with `reset`, puts back what the last run changed.
    void ResetToPreActionState(bool reset);
    void OnCompleteTheWholeThing();

    bool Animating() const { return m_animating; }
    /// Whether the states from before a run are saved.
    bool HasDefaultState() const { return !m_savedStates.empty(); }
    const Asset<UIAnimSequence>& CurrentAnimSequence() const;
    const Asset<UIAnimSequence>& DefaultAnimSequence() const { return m_defaultAnimSequence; }
    const std::vector<Asset<UIAnimSequence>>& AnimSequences() const { return m_animSequences; }

    Ref<Transform> FindTargetFromPath(std::string_view path) const;
    /// The path from this object to a descendant.
    std::string GetChildPath(Ref<Transform> descendant) const;

    // For a tool that shows a sequence outside the frame loop.
    void EditorPreview() { Play(); }
    /// Moves the tweens on by a frame while a sequence runs.
    void EditorForceUpdate() const;
    /// A run puts its targets back by itself, so a preview leaves nothing to undo.
    void ResetAfterPreview() const {}

private:
    void Awake() override;

    /// Makes the tweens of a run, paused. False, with an error, when a target is missing.
    bool Prepare(const Asset<UIAnimSequence>& sequence);
    bool HasTargets(const UIAnimSequence& sequence) const;
    Ref<RectTransform> TargetOf(const UIAnimSequence::SequenceStep& step) const;
    void SaveOriginalStates(const UIAnimSequence& sequence);
    void RestoreOriginalStates();
    std::vector<Tween> MakeTweens(const UIAnimSequence& sequence);
    Routine ResetNextFrame();

    Asset<UIAnimSequence> m_defaultAnimSequence;
    std::vector<Asset<UIAnimSequence>> m_animSequences;

    Asset<UIAnimSequence> m_selectedAnimSequence;
    /// Each puts one property of one target back.
    std::vector<std::function<void()>> m_savedStates;
    Asset<UIAnimSequence> m_preparedSequence;
    std::vector<Tween> m_preparedTweens;
    RoutineHandle m_reset;
    bool m_animating = false;
};

} // namespace tarnwick
