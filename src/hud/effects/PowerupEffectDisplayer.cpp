/*
 * Shows particles through a camera of their own, whose texture m_rawImage displays over the game.
 * BeginPowerupEffect starts two routines side by side: PlayParticles spawns the effects and shakes
 * the camera, Finish calls back and later ends the effect. The picture stays on while
 * m_runningEffects is above zero; PlayParticles and KeepShowing each add one, and each is paired
 * with one EndEffect.
 */
#include "hud/effects/PowerupEffectDisplayer.h"

#include "audio/AudioWrapper.h"
#include "framework/helpers/TransformExtensions.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "view/camera/CameraShaker.h"
#include "view/camera/ParticleCamera.h"

namespace tarnwick {

namespace {

/// Seconds until the picture has landed.
constexpr float FallDelay = 0.2f;
constexpr float ShakeAmount = 0.2f;
constexpr float ShakeDuration = 0.4f;
constexpr float IntroSeconds = 1.3f;
/// How long the particles stay in sight after an intro.
constexpr float AfterglowSeconds = 3.0f;
constexpr float ParticleScale = 3.0f;
/// From back to front.
constexpr std::string_view IntroEffects[] = {"powerupBurst", "powerupSmokeBuff", "powerupBuff"};

} // namespace

REGISTER_COMPONENT(PowerupEffectDisplayer);

void PowerupEffectDisplayer::Describe(Fields& fields)
{
    fields.Add("centerpieceImage", centerpieceImage);
    fields.Add("m_rawImage", m_rawImage);
}

void PowerupEffectDisplayer::Awake()
{
    SetSingletonName();
    m_rawImage->SetEnabled(false);
}

Ref<GameObject> PowerupEffectDisplayer::ParticleBase()
{
    // Looked up by name when first needed, and again for as long as none is held.
    if (!m_particleBase) {
        m_particleBase = GameObject::Find("ParticleBase");
    }
    return m_particleBase;
}

void PowerupEffectDisplayer::SetParticleCamera(Ref<Camera> camera)
{
    m_particleCamera = camera;
    // The namespace is spelled out because the method ParticleCamera() hides the class of that
    // name in here.
    m_rawImage->SetTexture(Asset<Texture>(tarnwick::ParticleCamera::Instance()->ParticleRenderTexture()));
    m_rawImage->SetColor(Color::White());
}

void PowerupEffectDisplayer::SetCenterpieceImage(Asset<Sprite> sprite)
{
    centerpieceImage->SetSprite(std::move(sprite));
}

// Counted from this call, the particles start at 0.2 s, the shake stops at 0.6 s, onFinish runs at
// 1.3 s, and the intro lets go of the picture at 4.3 s.
void PowerupEffectDisplayer::BeginPowerupEffect(std::function<void()> onFinish)
{
    AudioWrapper::Instance()->PostEvent("Run/PowerUp/Intro");
    centerpieceImage->GetComponent<Animator>()->SetTrigger("Start");
    StartRoutine(PlayParticles());
    StartRoutine(Finish(std::move(onFinish)));
}

void PowerupEffectDisplayer::EnableCameraAndImage(bool enable)
{
    m_rawImage->SetEnabled(enable);
    if (m_particleCamera) {
        m_particleCamera->SetEnabled(enable);
    }
}

Routine PowerupEffectDisplayer::PlayParticles()
{
    co_await Seconds(FallDelay);
    // Counted after the fall but well before Finish calls EndEffect, so the count rises before it
    // drops.
    ++m_runningEffects;
    EnableCameraAndImage(true);
    ParticleBase()->GetTransform()->SetLocalScale(ParticleScale);
    int sortingOrder = 0;
    for (const std::string_view name : IntroEffects) {
        CreatePowerupParticleEffect(BundleManager::Instance()->GetAssetFromCoreBundle(name), sortingOrder++);
    }
    CameraShaker::Instance()->SetShake(GetGameObject(), true, ShakeAmount);
    co_await Seconds(ShakeDuration);
    CameraShaker::Instance()->SetShake(GetGameObject(), false, 0.0f);
}

Routine PowerupEffectDisplayer::Finish(std::function<void()> onFinish)
{
    co_await Seconds(IntroSeconds);
    if (onFinish) {
        onFinish();
    }
    co_await Seconds(AfterglowSeconds);
    EndEffect();
}

void PowerupEffectDisplayer::KeepShowing(float seconds)
{
    // Takes a count of its own. If one intro is running, the count becomes 2, and whichever ends
    // first only brings it down to 1, which leaves the picture on.
    ++m_runningEffects;
    EnableCameraAndImage(true);
    Invoke(seconds, [this] { EndEffect(); });
}

void PowerupEffectDisplayer::EndEffect()
{
    if (--m_runningEffects == 0) {
        EnableCameraAndImage(false);
    }
}

// A given position wins over an offset, which is measured from the particle base; with neither,
// the effect appears at the base. The result is empty if the factory creates nothing.
Ref<GameObject> PowerupEffectDisplayer::CreatePowerupParticleEffect(Ref<GameObject> effectTemplate, int sortingOrder,
    std::optional<Vec3> offset, std::optional<Vec3> position, std::optional<Vec3> scale)
{
    const Ref<Transform> base = ParticleBase()->GetTransform();
    const Vec3 place = position.value_or(base->Position() + offset.value_or(Vec3(0.0f)));
    const Ref<GameObject> effect
        = EffectFactory::Instance()->GenerateParticleEffectNewInstance(effectTemplate, Vec2(place));
    if (!effect) {
        return {};
    }
    effect->GetTransform()->SetParent(base);
    // Relative to the base, which PlayParticles enlarges to 3: a scale of 1 then shows at three
    // times the template's size.
    effect->GetTransform()->SetLocalScale(scale.value_or(Vec3(1.0f)));
    SceneObjectExtension::SetLayer(effect, ParticleBase()->Layer(), true);
    // Only a renderer on the effect's own object is sorted; an effect without one is still
    // returned.
    if (const Ref<Renderer> renderer = effect->GetComponent<Renderer>()) {
        renderer->SetSortingOrder(sortingOrder);
    }
    return effect;
}

} // namespace tarnwick
