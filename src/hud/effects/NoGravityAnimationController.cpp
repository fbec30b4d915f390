/*
 * Plays one skeleton animation at a time on a single track, in a routine that checks each frame
 * whether it has ended and then reports that. A new request stops the routine before it, so the
 * callback of an interrupted animation does not run.
 */
#include "hud/effects/NoGravityAnimationController.h"

#include "platform/Engine.h"
#include "platform/animation/Skeleton.h"

namespace tarnwick {

namespace {

constexpr int AnimationTrackId = 1;

} // namespace

REGISTER_COMPONENT(NoGravityAnimationController);

void NoGravityAnimationController::Describe(Fields& fields)
{
    fields.Add("m_skeleton", m_skeleton);
}

void NoGravityAnimationController::PlayAnimation(Animations animation, std::function<void()> onCompleted)
{
    // The routine belongs to no component, since the HUD is deactivated during a pause.
    m_playing.Stop();
    m_playing = Play(animation, std::move(onCompleted)).Start(this);
}

void NoGravityAnimationController::PlayEngageAnimation(std::function<void()> onCompleted)
{
    // Empties the track first, so that the engage animation does not follow on from what was still
    // there.
    m_skeleton->ClearTrack(AnimationTrackId);
    PlayAnimation(Animations::GravityEngage, std::move(onCompleted));
}

Routine NoGravityAnimationController::Play(Animations animation, std::function<void()> onCompleted)
{
    const Skeleton::Entry entry = m_skeleton->SetAnimation(AnimationTrackId, static_cast<int>(animation), false);
    m_skeleton->Advance(0.0f);
    while (!entry->IsComplete()) {
        co_await NextFrame();
    }
    if (onCompleted) {
        onCompleted();
    }
    // Engaging leads on into the electrified animation, after onCompleted has run; this routine
    // does not wait for that second one.
    if (animation == Animations::GravityEngage) {
        m_skeleton->SetAnimation(AnimationTrackId, static_cast<int>(Animations::GravityElectrified), false);
    }
}

} // namespace tarnwick
