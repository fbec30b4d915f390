/*
 * Chains the birdie's skeleton clips: when one ends, the clip held in m_nextAnimation starts, and
 * PlayAnimation at once works out a default successor for it. The zap's events don't interrupt a
 * running clip; they only replace that successor, so a change of mode shows when the current clip
 * has finished. The level button picked by the player is kept as the target, and half a second
 * into the blast the projectile flies to it. The successor, the pending flag and the target are
 * the only state the steps share.
 */
#include "features/carnival/SpaceHogBirdieAnimationController.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/Tween.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tarnwick {

REGISTER_COMPONENT(SpaceHogBirdieAnimationController);

namespace {

using ZapState = SpaceHogController::ZapModeState;
using Animations = SpaceHogBirdieAnimationController::Animations;

// Real seconds from the start of GunBlasts. That clip runs at 1.8 times speed, so the shot leaves
// about 0.9 seconds into the clip's own time; change this together with SpeedUpTimeScale.
constexpr float ShotDelay = 0.5f;
constexpr float ShotSeconds = 1.0f;
constexpr int IdleVariants = 2;

} // namespace

bool SpaceHogBirdieAnimationController::IsSpedUp(Animations animation)
{
    switch (animation) {
    case Animations::SpaceIdleNoGunGlance:
    case Animations::ButtonAppears:
    case Animations::ButtonGoesBack:
    case Animations::ButtonIdle:
    case Animations::GunAppears:
    case Animations::GunBlasts:
        return true;
    default:
        return false;
    }
}

// ButtonIdle and GunIdle follow themselves, so they repeat until a zap event replaces the
// successor. A whole zap runs ButtonAppears, ButtonIdle, ButtonGoesBack, GunAppears, GunIdle,
// GunBlasts, GunHides and back to SpaceIdleNoGun.
Animations SpaceHogBirdieAnimationController::NextAfter(Animations started, bool zapPending, int randomIdle)
{
    switch (started) {
    case Animations::SpaceIdleNoGun:
    case Animations::SpaceIdleNoGunGlance:
        return randomIdle == 0 ? Animations::SpaceIdleNoGun : Animations::SpaceIdleNoGunGlance;
    case Animations::ButtonAppears:
    case Animations::ButtonIdle:
        return Animations::ButtonIdle;
    case Animations::ButtonGoesBack:
        return Animations::GunAppears;
    case Animations::GunAppears:
        return zapPending ? Animations::GunBlasts : Animations::GunIdle;
    case Animations::GunHides:
        return Animations::SpaceIdleNoGun;
    case Animations::GunBlasts:
        return Animations::GunHides;
    case Animations::GunIdle:
        return Animations::GunIdle;
    }
    return Animations::SpaceIdleNoGun;
}

Animations SpaceHogBirdieAnimationController::NextOnZapState(ZapState state, Animations next, bool& zapPending)
{
    switch (state) {
    case ZapState::ReadyToActivate:
        return Animations::ButtonAppears;
    case ZapState::WaitingForLevelSelection:
        return Animations::ButtonGoesBack;
    case ZapState::ActiveForLevel:
        // GunIdle is already the successor while GunAppears still plays, so a level picked in that
        // time also leads straight to the blast.
        if (next == Animations::GunIdle) {
            return Animations::GunBlasts;
        }
        // The gun is not out yet: it fires as soon as it is.
        zapPending = true;
        return next;
    case ZapState::CoolingDown:
        return Animations::SpaceIdleNoGun;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    throw std::out_of_range("newState");
}

void SpaceHogBirdieAnimationController::Describe(Fields& fields)
{
    fields.Add("_skeletonGraphic", _skeletonGraphic);
    fields.Add("_zapSkeletonGraphic", _zapSkeletonGraphic);
    fields.Add("_barrel", _barrel);
}

void SpaceHogBirdieAnimationController::Start()
{
    const Ref<SpaceHogController> zap = SpaceHogController::Instance();
    const bool showButton = zap->ZapMode() == ZapState::ReadyToActivate && SpaceHogController::IsTutorialShown();
    // These events are static and outlive the component, so OnDestroy has to take both handlers
    // off again.
    SpaceHogController::ZapModeStateChanged->Add(this, &SpaceHogBirdieAnimationController::OnZapModeStateChanged);
    SpaceHogController::ZapLevelSelected->Add(this, &SpaceHogBirdieAnimationController::OnZapLevelSelected);
    // The projectile stays hidden until Shoot() needs it.
    if (_zapSkeletonGraphic) {
        _zapSkeletonGraphic->GetGameObject()->SetActive(false);
    }
    PlayAnimation(showButton ? Animations::ButtonAppears : Animations::SpaceIdleNoGun);
}

void SpaceHogBirdieAnimationController::OnDestroy()
{
    SpaceHogController::ZapModeStateChanged->RemoveAll(this);
    SpaceHogController::ZapLevelSelected->RemoveAll(this);
}

// Only queues the clip; it starts when the current one completes.
void SpaceHogBirdieAnimationController::ButtonAppearsAnimation()
{
    m_nextAnimation = Animations::ButtonAppears;
}

void SpaceHogBirdieAnimationController::PlayAnimation(Animations animation)
{
    // The enumerator's number goes to the skeleton as it is, so reordering Animations would play
    // the wrong clips.
    const int index = static_cast<int>(animation);
    const int randomIdle = animation == Animations::SpaceIdleNoGun || animation == Animations::SpaceIdleNoGunGlance
        ? Random::Cosmetic().Range(0, IdleVariants)
        : 0;
    // Has to read m_zapPending before it is cleared below: with a shot waiting, GunAppears gets
    // GunBlasts as its successor instead of GunIdle, and the flag is then used up.
    m_nextAnimation = NextAfter(animation, m_zapPending, randomIdle);
    if (animation == Animations::GunAppears) {
        m_zapPending = false;
    }
    _skeletonGraphic->ClearTracks();
    const Skeleton::Entry entry = _skeletonGraphic->SetAnimation(index, index, false);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/BirdieMagician/HeadTiltGlance", GetGameObject());
    if (animation == Animations::GunBlasts) {
        RoutineRunner::DoAfterRealtimeDelay(this, ShotDelay, [this] { Shoot(); });
    }
    // Without an entry there is no completion to wait for, so the chain stops at this clip. The
    // shot above is scheduled all the same.
    if (!entry) {
        return;
    }
    if (IsSpedUp(animation)) {
        entry->timeScale = SpeedUpTimeScale;
    }
    entry->Completed.Add(this, [this, animation] { OnAnimationComplete(animation); });
}

void SpaceHogBirdieAnimationController::OnAnimationComplete(Animations animation)
{
    // Raised before the next clip starts, so a listener can still change the successor, for
    // example through ButtonAppearsAnimation().
    OnAnimationCompleteCallback->Raise(animation);
    PlayAnimation(m_nextAnimation);
}

void SpaceHogBirdieAnimationController::OnZapModeStateChanged(ZapState state)
{
    m_nextAnimation = NextOnZapState(state, m_nextAnimation, m_zapPending);
}

void SpaceHogBirdieAnimationController::OnZapLevelSelected(Ref<GameObject> button)
{
    m_zapTarget = button;
}

void SpaceHogBirdieAnimationController::Shoot()
{
    // With no projectile or no target nothing flies, and OnZapFiredEvent isn't raised either.
    if (!_zapSkeletonGraphic || !m_zapTarget) {
        return;
    }
    const Ref<GameObject> projectile = _zapSkeletonGraphic->GetGameObject();
    const Vec3 target = m_zapTarget->GetTransform()->Position();
    const Vec3 offset = target - projectile->GetTransform()->Position();
    // Degrees from the x axis: an offset of (3, 3) gives 45 and one of (0, 2) gives 90.
    const float angle = offset.x == 0.0f && offset.y == 0.0f
        ? 0.0f
        : std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
    projectile->GetTransform()->SetLocalEulerAngles(Vec3(0.0f, 0.0f, angle));
    projectile->SetActive(true);
    if (_barrel) {
        projectile->GetTransform()->SetPosition(_barrel->GetTransform()->Position());
    }
    _zapSkeletonGraphic->SetAnimation(0, 0, false);
    // Unscaled like the delay before it, so a changed game speed doesn't alter the flight. The
    // projectile may be gone when the flight ends, hence the check.
    Tweens::Move(projectile, target, ShotSeconds).Unscaled().OnComplete(this, [projectile] {
        if (projectile) {
            projectile->SetActive(false);
        }
    });
    // Raised as the flight begins, ShotSeconds before the projectile arrives.
    OnZapFiredEvent->Raise(m_zapTarget);
}

} // namespace tarnwick
