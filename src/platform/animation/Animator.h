#pragma once

#include "platform/animation/ClipPlayer.h"

namespace tarnwick {

/// A way from one state of an animator to another.
struct AnimatorTransition {
    /// "Open", "!Frozen" or "State == 2".
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::string parameter;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };

    static AnimatorTransition FromJson(const Json& json);

    /// Empty for any other state.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// Waits for the end of the clip; always so without conditions.
    bool atEnd = false;
    float fadeSeconds = 0.0f;
};

/// A state machine whose states are clips. It starts in its first state, and again whenever its object is activated.
/// A trigger that no transition names plays the state of its own name. docs/animation.md shows the template.
class Animator final : public ClipPlayer {
public:
    /// A state's clip played to its end, or round once more.
    Event<std::string> StateCompleted;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Enters the state at that fraction of its clip.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float seconds);

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    const std::string& CurrentState() const;
    /// How often the current clip has played, with the fraction.
    float NormalizedTime() const;
    /// False once a clip that does not loop has ended and no transition is due.
    bool IsPlaying() const;

    void Advance(float seconds) override;

private:
    struct Playback {
        std::string state;
        Asset<AnimationClip> clip;
        float time = 0.0f;
        bool hasEnded = false;
        /// It has ended, or gone round once.
        bool hasCompleted = false;
    };
    struct Parameter {
        float value = 0.0f;
        bool isTrigger = false;
    };

    void OnDisable() override;
    void PlayByName(std::string state) { Play(state); }
    void TriggerByName(std::string name) { SetTrigger(name); }
    void Enter(std::string_view state, float fadeSeconds);
    const AnimatorTransition* DueTransition() const;
    bool Holds(const AnimatorTransition::Condition& condition) const;
    bool IsNamedByTransition(std::string_view parameter) const;
    void TakeDueTransition();
    void Pose();

    std::vector<AnimatorTransition> m_transitions;
    OrderedMap<std::string, Parameter> m_parameters;
    Playback m_current;
    Playback m_fading;
    float m_fadeSeconds = 0.0f;
    /// Counts the states entered, so that a step can tell that an event changed the state.
    int m_entries = 0;
};

} // namespace tarnwick
