/*
 * Plays animated covers and reports through AnimationPlaying whether one is still running.
 * PlayAnimation raises that flag, and an event in the clip lowers it, by way of the methods that
 * Describe registers under the events' names. The golden island's cover works in two halves:
 * PlayEnter shuts it, and PlayExit opens it a few updates later.
 */
#include "menus/transitions/CoverAnimations.h"

#include "audio/AudioWrapper.h"
#include "menus/episodes/BirdIslandController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"

namespace tarnwick {

REGISTER_COMPONENT(EggsteroidTransitionAnimation);
REGISTER_COMPONENT(MirrorWorldsTransitionAnimation);
REGISTER_COMPONENT(DadaruRavudeTransitionAnimation);

namespace {

/// Lets the new scene's slow first frames pass behind the cover.
constexpr int ExitDelayFrames = 3;

} // namespace

void CoverAnimation::Describe(Fields& fields)
{
    fields.Add("m_animator", m_animator);
}

void CoverAnimation::PlayAnimation(int transitionType)
{
    m_animator->SetSpeed(1.0f);
    m_animator->Play(m_animator->ClipNames().front());
    m_animator->SetInteger("TransitionType", transitionType);
    // Advances by no time, so that the state and the parameter take effect now and not at the next
    // update.
    m_animator->Advance(0.0f);
    m_animationPlaying = true;
}

void EggsteroidTransitionAnimation::Describe(Fields& fields)
{
    CoverAnimation::Describe(fields);
    fields.Method("EggsteroidAnimationStartEvent", this, &EggsteroidTransitionAnimation::OnStartEvent);
    fields.Method("EggsteroidAnimationEndEvent", this, &EggsteroidTransitionAnimation::EndPlaying);
}

void EggsteroidTransitionAnimation::OnStartEvent()
{
    AudioWrapper::Instance()->PostEvent(BirdIslandController::Instance()->EggsteroidTransitionFromGameplay
            ? "SFX/Cutscenes/EggsteroidTransition"
            : "SFX/Cutscenes/EggsteroidTransitionBack");
}

void MirrorWorldsTransitionAnimation::Describe(Fields& fields)
{
    CoverAnimation::Describe(fields);
    fields.Method("MirrorWorldsAnimationStartEvent", this, &MirrorWorldsTransitionAnimation::OnStartEvent);
    fields.Method("MirrorWorldsAnimationAboutToEndEvent", this, &MirrorWorldsTransitionAnimation::EndPlaying);
}

void MirrorWorldsTransitionAnimation::OnStartEvent()
{
    AudioWrapper::Instance()->PlayMusic("Music/Stingers/MirrorWorldsActivate");
    AudioWrapper::Instance()->PostEvent("SFX/UI/MirrorWorldsTransition");
}

void DadaruRavudeTransitionAnimation::Describe(Fields& fields)
{
    CoverAnimation::Describe(fields);
    fields.Method("DadaruRavudeAnimationStartEvent", this, &DadaruRavudeTransitionAnimation::OnStartEvent);
    // Lowers the flag while the object stays active; the end event below also switches the object
    // off.
    fields.Method("DadaruRavudeAnimationAboutToEndEvent", this, &DadaruRavudeTransitionAnimation::EndPlaying);
    fields.Method("DadaruRavudeAnimationEndEvent", this, &DadaruRavudeTransitionAnimation::OnEndEvent);
}

void DadaruRavudeTransitionAnimation::PlayEnter(int transitionType)
{
    if (m_animator) {
        // OnEndEvent leaves the object switched off, and it must be on for its animator and Update
        // to run.
        GetGameObject()->SetActive(true);
        Play(transitionType, false);
    }
}

void DadaruRavudeTransitionAnimation::PlayExit(int transitionType)
{
    if (m_animator) {
        // Raised now, though the clip starts some updates later, so that whoever waits on
        // AnimationPlaying does not go on too early.
        SetAnimationPlaying(true);
        // Counted in its own updates: the routines of a level that is starting behind the cover wait for a while.
        m_exitType = transitionType;
        m_framesBeforeExit = ExitDelayFrames;
    }
}

void DadaruRavudeTransitionAnimation::Update()
{
    // Goes 3, 2, 1, 0 and plays in the third update; at zero the first test keeps it from playing
    // again.
    if (m_framesBeforeExit > 0 && --m_framesBeforeExit == 0) {
        Play(m_exitType, true);
    }
}

void DadaruRavudeTransitionAnimation::Play(int transitionType, bool exit)
{
    // Must come before PlayAnimation, which evaluates the animator at once.
    m_animator->SetBool("Exit", exit);
    PlayAnimation(transitionType);
}

void DadaruRavudeTransitionAnimation::OnStartEvent()
{
    AudioWrapper::Instance()->PostEvent("SFX/UI/DadaruRavudeTransition");
}

void DadaruRavudeTransitionAnimation::OnEndEvent()
{
    EndPlaying();
    GetGameObject()->SetActive(false);
}

} // namespace tarnwick
