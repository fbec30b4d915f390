#pragma once

#include "model/characters/AnimationState.h"
#include "platform/scene/GameObject.h"

#include <deque>

namespace tarnwick {

class Animator;
class Bird;
class BlockObject;
class CharacterAnimatable;
class Rigidbody2D;
class SortingGroup;

enum class ScareSource { None, Bird, Movement };

/// Brings a pig's face to life: it blinks, oinks, watches the birds and the other pigs, takes fright and gloats.
/// It runs on the frame clock and never changes the model.
class PigAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    const AnimationFrame& Current() const { return m_Current; }
    void SetDamage(int healthPercentage);
    void SetDamage(PigHealth health);
    /// The laugh at the end of a lost level, which lasts until it is switched off.
    void SetSmileState(bool on);
    /// The pig flies towards the viewer, for good.
    void SetFleeState();
    void SetFreezeState(bool freeze);
    void SetPuffState(bool inflated);
    void SetMutatedState(bool mutated);
    void SetBlingedState(bool blinged);
    void SetMovementScareEnabled(bool on);
    void Rescale(float scale);
    void DisableAudio() { m_DisableAudio = true; }
    /// `propagate` also shows the fresh face at once.
    void DoReset(bool propagate);

    bool HasState(PigState state) const;
    bool CanFreeze() const { return HasState(PigState::Frozen); }
    bool CanInflate() const { return HasState(PigState::Inflated); }
    bool CanMutate() const { return HasState(PigState::Mutated); }
    bool IsScared() const;
    bool IsScaredOf(ScareSource source) const { return IsScared() && m_ScaredOf == source; }
    bool IsMoving() const;
    bool HasStoppedMoving() const;
    std::string SoundId() const;
    /// When any pig last oinked (`Time::Now`): each pig waits for the others, in every level of the run.
    static float LastOinkTime();
    static void SetLastOinkTime(float time);
    /// As at the start of the run, for a level whose clocks start afresh.
    static void ForgetLastOink();

private:
    struct Pupil {
        Ref<GameObject> object;
        /// How far it travels on each axis.
        Vec2 range;
        Vec3 restPosition = {};
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTntUnbirded(Ref<Bird> tnt, Ref<BlockObject> block);

    void UpdateBlink(float deltaTime);
    void UpdateOink(float deltaTime);
    void UpdateScare();
    void ScareByMovement();
    void ScareByBirds();
    void FeelRelieved();
    /// Also looks at it.
    std::optional<float> DistanceToNearestThreat();
    void LookAtOtherPigs();
    void PlacePupil(const Pupil& pupil) const;
    void UpdateEmote();
    void ShowEmoteFrame(float frameTime);
    void EndEmoteAfter(float duration);

    bool TransitionEmote(PigEmote emote, bool clearQueue);
    bool TransitionEyes(EyeState eyes);
    bool TransitionMouth(MouthState mouth);
    bool TransitionState(PigState state);
    void Apply();
    void Say(std::string_view word);
    float DrawOinkDelay() const;

    Ref<Rigidbody2D> m_OwnBody;
    Ref<Animator> m_Animator;
    Pupil m_PupilLeft{{}, {0.25f, 0.25f}};
    Pupil m_PupilRight{{}, {0.15f, 0.25f}};
    Pupil m_PupilMiddle{{}, {0.25f, 0.25f}};

    // Times are in seconds; a vector is a range to draw from.
    float m_BlinkDuration = 0.2f;
    float m_OinkDuration = 0.45f;
    float m_ReliefDuration = 1.0f;
    float m_LaughDuration = 1.0f;
    float m_TauntDuration = 1.0f;
    Vec2 m_DurationVariance{0.0f, 1.0f};
    float m_LaughFrame = 0.125f;
    float m_TauntFrame = 0.0833f;
    Vec2 m_BlinkVariance{1.0f, 4.0f};
    Vec2 m_OinkVariance{4.0f, 15.0f};
    Vec2 m_LookVariance{1.0f, 2.0f};
    Vec2 m_DetectionRange{7.5f, 10.0f};
    float m_ScaredThreshold2 = 3.0f;
    float m_ScaredThreshold3 = 1.5f;
    float m_VelocityThreshold = 0.5f;
    float m_RotationThreshold = 60.0f;
    float m_SpeedScareThreshold1 = 5.0f;
    float m_SpeedScareThreshold2 = 10.0f;
    float m_ScareThresholdFuzz = 0.5f;
    float m_LaughChance = 1.0f;
    float m_TauntChance = 0.5f;
    bool m_LookAtOtherPigs = true;
    int m_FleeSortOrder = 1000;
    float m_FleeScaleSpeed = 0.2f;
    float m_FleeScaleMaximum = 2.0f;

    std::vector<Ref<CharacterAnimatable>> m_Animatable;
    AnimationFrame m_Current = AnimationFrame::Default();
    std::deque<PigEmote> m_Queue;
    float m_TimeInEmote = 0.0f;
    float m_Variation = 0.0f;
    float m_BlinkTimer = 0.0f;
    float m_BlinkDelay = 0.0f;
    float m_OinkTimer = 0.0f;
    float m_OinkDelay = 0.0f;
    float m_DetectionRadius = 0.0f;
    float m_NextLook = 0.0f;
    Ref<Bird> m_NearbyTnt;
    Ref<BlockObject> m_PigOfInterest;
    std::optional<Vec2> m_LookTarget;
    Vec3 m_InitialScale{1.0f};
    float m_ScaleModifier = 1.0f;
    Ref<SortingGroup> m_SortingGroup;
    int m_InitialSortingOrder = 0;
    std::string m_InitialSortingLayer;
    ScareSource m_ScaredOf = ScareSource::None;
    bool m_LevelEnd = false;
    bool m_MovementScareEnabled = true;
    bool m_DisableAudio = false;
};

} // namespace tarnwick
