#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/content/Resources.h"

namespace tarnwick {

class Camera;
class Image;
class RawImage;
class Sprite;

/// The intro of a power-up: its picture drops into the middle of the screen in a burst of particles.
class PowerupEffectDisplayer final : public Singleton<PowerupEffectDisplayer> {
public:
    void Describe(Fields& fields) override;

    void SetCenterpieceImage(Asset<Sprite> sprite);
    /// `onFinish` starts the power-up itself. Intros may overlap.
    void BeginPowerupEffect(std::function<void()> onFinish);
    /// Plays a template in the particle camera's picture: at `position`, else `offset` away from the middle.
    Ref<GameObject> CreatePowerupParticleEffect(Ref<GameObject> effectTemplate, int sortingOrder,
        std::optional<Vec3> offset = {}, std::optional<Vec3> position = {}, std::optional<Vec3> scale = {});
    void EnableCameraAndImage(bool enable);
    /// Shows the particle camera's picture for that long, whatever intros come and go.
    void KeepShowing(float seconds);

    Ref<GameObject> ParticleBase();
    Ref<Camera> ParticleCamera() const { return m_particleCamera; }
    /// Shows that camera's target texture from now on.
    void SetParticleCamera(Ref<Camera> camera);

private:
    void Awake() override;
    void EndEffect();
    Routine PlayParticles();
    Routine Finish(std::function<void()> onFinish);

    Ref<Image> centerpieceImage;
    Ref<RawImage> m_rawImage;

    Ref<GameObject> m_particleBase;
    Ref<Camera> m_particleCamera;
    int m_runningEffects = 0;
};

} // namespace tarnwick
