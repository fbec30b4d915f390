#pragma once

#include "features/carnival/SpaceHogController.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Skeleton;

/// The space hogs' birdie: idles, shows the zap button when a zap is ready, takes out its gun while the player picks a
/// level, and shoots the zap at it.
class SpaceHogBirdieAnimationController final : public Component {
public:
    /// In the order of the skeleton's animations.
    enum class Animations {
        SpaceIdleNoGun,
        SpaceIdleNoGunGlance,
        ButtonAppears,
        ButtonGoesBack,
        ButtonIdle,
        GunAppears,
        GunHides,
        GunBlasts,
        GunIdle,
    };
    static constexpr float SpeedUpTimeScale = 1.8f;

    /// The level button that the zap hit.
    static inline EngineLocal<Event<Ref<GameObject>>> OnZapFiredEvent;
    static inline EngineLocal<Event<Animations>> OnAnimationCompleteCallback;

    /// What follows an animation when it starts, before the zap's events change it.
    static Animations NextAfter(Animations started, bool zapPending, int randomIdle);
    /// What a change of the zap's state makes the next animation; `zapPending` is set when a shot has to wait.
    static Animations NextOnZapState(SpaceHogController::ZapModeState state, Animations next, bool& zapPending);
    static bool IsSpedUp(Animations animation);

    void Describe(Fields& fields) override;

    void ButtonAppearsAnimation();
    Animations NextAnimation() const { return m_nextAnimation; }

private:
    void Start() override;
    void OnDestroy() override;
    void PlayAnimation(Animations animation);
    void OnAnimationComplete(Animations animation);
    void OnZapModeStateChanged(SpaceHogController::ZapModeState state);
    void OnZapLevelSelected(Ref<GameObject> button);
    void Shoot();

    Ref<Skeleton> _skeletonGraphic;
    Ref<Skeleton> _zapSkeletonGraphic;
    Ref<GameObject> _barrel;

    Animations m_nextAnimation = Animations::SpaceIdleNoGun;
    bool m_zapPending = false;
    Ref<GameObject> m_zapTarget;
};

} // namespace tarnwick
