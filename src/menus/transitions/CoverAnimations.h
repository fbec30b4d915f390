#pragma once

#include "platform/scene/Component.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

/// A cover that an animator plays, from its first state, by the parameter "TransitionType".
/// Every clip must fire an event that ends `AnimationPlaying`.
class CoverAnimation : public Component, public ISpecialTransition {
public:
    void Describe(Fields& fields) override;
    void PlayEnter(int transitionType) override { PlayAnimation(transitionType); }
    bool AnimationPlaying() const override { return m_animationPlaying; }
    void SetAnimationPlaying(bool playing) { m_animationPlaying = playing; }
    void PlayAnimation(int transitionType);

protected:
    void EndPlaying() { m_animationPlaying = false; }

    Ref<Animator> m_animator;

private:
    bool m_animationPlaying = false;
};

/// Type 1 leads into a golden egg's level, and type 2 back.
class EggsteroidTransitionAnimation final : public CoverAnimation {
public:
    void Describe(Fields& fields) override;
    void Enable() { SetAnimationPlaying(true); }

private:
    void OnStartEvent();
};

class MirrorWorldsTransitionAnimation final : public CoverAnimation {
public:
    void Describe(Fields& fields) override;

private:
    void OnStartEvent();
};

/// The golden island's cover, which stays shut until `PlayExit` sets "Exit".
class DadaruRavudeTransitionAnimation final : public CoverAnimation {
public:
    void Describe(Fields& fields) override;
    void PlayEnter(int transitionType) override;
    void PlayExit(int transitionType) override;

private:
    void Update() override;
    void Play(int transitionType, bool exit);
    void OnStartEvent();
    void OnEndEvent();

    /// The frames that the new scene's slow first frames take behind the cover before it opens.
    int m_framesBeforeExit = 0;
    int m_exitType = 0;
};

} // namespace tarnwick
