/*
 * Lets waiting birds blink, rotate or perform an antic at random times. Each bird has three
 * schedules that advance while its animator rests; when one falls due, its trigger is set and the
 * schedule starts over. The name of the clip started last is shared between the birds, which keeps
 * a second bird from starting the same one. The animator is off until EnableAnimator, and
 * PlayIdleAnimation does nothing before that. Clones are kept out: their animator is stopped.
 */
#include "vudid/birds/BirdIdleAnimations.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

namespace {

constexpr std::string_view RestingState = "Idle";
// "Jump" is listed twice, so it is picked two times out of three.
constexpr std::string_view Antics[] = {"Jump", "Jump", "Shoot"};
constexpr float EarliestFirstAntic = 2.0f;
constexpr float LatestFirstAntic = 4.0f;

/// The clip that any bird started last, while it plays.
EngineLocal<std::string_view> s_activeIdleAnimation;

} // namespace

REGISTER_COMPONENT(BirdIdleAnimations);

void BirdIdleAnimations::Schedule::Restart()
{
    elapsed = 0.0f;
    // The blink, with a least of 3 and a range of 4, falls due after 3 to 7 seconds.
    delay = least + Random::Cosmetic().Value() * range;
}

void BirdIdleAnimations::Awake()
{
    m_animator = GetTransform()->Find("View")->GetComponent<Animator>();
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
    m_blink.Restart();
    // The first antic comes sooner than the 8 to 12 seconds of the later ones.
    m_antic.delay = Random::Cosmetic().Range(EarliestFirstAntic, LatestFirstAntic);
    m_rotation.Restart();
}

bool BirdIdleAnimations::IsClone() const
{
    const Ref<Bird> bird = GetComponent<Bird>();
    // An object without a Bird counts as a clone and so gets no idle clips.
    return !bird || bird->Cloned();
}

void BirdIdleAnimations::EnableAnimator()
{
    if (IsClone()) {
        StopIdleAnimation(false);
    } else if (m_animator) {
        m_animator->SetEnabled(true);
    }
}

void BirdIdleAnimations::StopIdleAnimation(bool jumpToSling)
{
    if (!m_animator || !m_animator->Enabled()) {
        return;
    }
    if (!m_current.empty()) {
        // A trigger not yet used up would fire when the animator is enabled again. It must be
        // reset before ForgetCurrent clears its name.
        m_animator->ResetTrigger(m_current);
    }
    ForgetCurrent();
    m_animator->Play(RestingState);
    // Advancing by zero applies the resting pose, which a disabled animator would no longer do.
    m_animator->Advance(0.0f);
    m_animator->SetEnabled(false);
    for (Schedule* schedule : {&m_blink, &m_rotation, &m_antic}) {
        schedule->elapsed = 0.0f;
    }
    if (jumpToSling) {
        m_animator->GetComponent<BirdAnimator>()->SetToDefault();
    }
}

void BirdIdleAnimations::PlayIdleAnimation()
{
    if (!m_animator || !m_animator->Enabled()) {
        return;
    }
    if (IsClone()) {
        StopIdleAnimation(false);
        return;
    }
    if (m_animator->CurrentState() != RestingState) {
        return;
    }
    // Back at rest, the bird's last clip is over and is released for the others.
    ForgetCurrent();
    for (Schedule* schedule : {&m_blink, &m_rotation, &m_antic}) {
        schedule->elapsed += Time::DeltaTime();
    }
    // At most one clip starts per frame, the blink having first call. The antic is tested before
    // the pick, so no random number is drawn while it is not due.
    if (!TryStart(m_blink, "Blink") && !TryStart(m_rotation, "Rotate") && m_antic.IsDue()) {
        TryStart(m_antic, Random::PickCosmetic(Antics));
    }
}

bool BirdIdleAnimations::TryStart(Schedule& schedule, std::string_view trigger)
{
    // A refused schedule is not restarted, so it stays due and tries again in the next frame.
    if (!schedule.IsDue() || trigger == *s_activeIdleAnimation) {
        return false;
    }
    schedule.Restart();
    m_current = trigger;
    *s_activeIdleAnimation = trigger;
    m_animator->SetTrigger(trigger);
    return true;
}

void BirdIdleAnimations::ForgetCurrent()
{
    // Another bird may have started a different clip since; its entry must then stay.
    if (*s_activeIdleAnimation == m_current) {
        *s_activeIdleAnimation = {};
    }
    m_current = {};
}

} // namespace tarnwick
