/*
 * Swells a pig to twice its size in a routine stepped by physics ticks. StartFor adds the
 * component and Initiate notes the scale and densities before anything changes, because both the
 * interpolation and Cancel work from those values. When the swelling ends, the pig bursts out of
 * bubble and joints, and its collider becomes lighter.
 */
#include "world/pigs/PigPuff.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "model/blocks/MaterialData.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "world/fields/VacuumEffect.h"

namespace tarnwick {
namespace {

constexpr float PuffedDensityShare = 0.5f;

EngineLocal<Ref<GameObject>> s_particleEffect;

} // namespace

REGISTER_COMPONENT(PigPuff);

void PigPuff::SetParticleEffect(Ref<GameObject> effect)
{
    *s_particleEffect = effect;
}

void PigPuff::StartFor(BlockObject& pig, float initialDelay)
{
    // This class does not remove its component after swelling or cancelling, so its presence also
    // marks a pig that has had its turn.
    if (pig.GetComponent<PigPuff>()) {
        Log::Warning("pig {} already has PigPuff component", pig.Name());
        return;
    }
    pig.GetGameObject()->AddComponent<PigPuff>()->Initiate(initialDelay);
}

void PigPuff::Initiate(float initialDelay)
{
    m_pig = GetComponent<BlockObject>();
    m_initialScale = GetTransform()->LocalScale();
    m_initialWaterDensity = m_pig->DensityInWater();
    m_initialColliderDensity = m_pig->BlockCollider()->Density();
    m_routine = StartRoutine(ScalePig(initialDelay));
}

Routine PigPuff::ScalePig(float initialDelay)
{
    co_await Seconds(initialDelay);
    Log::Info("Inflating pig {}", m_pig->Name());
    // Set before the first change to size or density, so that Cancel can tell from it whether
    // there is anything to undo.
    m_pig->SetAlteredState(AlteredState::Inflated);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/MinionPig/Inflate", GetGameObject());

    const float waterDensity = m_pig->GetMaterialData()->pigPufferDensityInWater;
    for (float elapsed = 0.0f; elapsed < ScaleTime;) {
        elapsed += Time::FixedDeltaTime;
        const float progress = elapsed / ScaleTime;
        // Computed from the initial scale, so steps do not compound: halfway through, at 0.15
        // seconds, the pig is 1.5 times its first size.
        GetTransform()->SetLocalScale(m_initialScale * Lerp(1.0f, ScaleFactor, progress));
        m_pig->SetDensityInWater(Lerp(m_initialWaterDensity, waterDensity, progress));
        if (progress > 0.5f) {
            ShowFace(true);
        }
        co_await FixedTick();
    }
    BreakFree();
    // The collider's density is halved one physics tick after the joints are gone.
    co_await FixedTick();
    m_pig->SetColliderDensity(m_initialColliderDensity * PuffedDensityShare);
}

void PigPuff::ShowFace(bool puffed) const
{
    if (const auto character = GetComponentInChildren<CharacterAnimator>()) {
        character->UpdateSprite();
    }
    if (const auto face = GetComponentInChildren<PigAnimator>()) {
        face->SetPuffState(puffed);
    }
}

void PigPuff::BreakFree() const
{
    if (const Ref<VacuumEffect> vacuum = GetComponent<VacuumEffect>(); vacuum && vacuum->InBubble()) {
        vacuum->PopBubble();
    }
    m_pig->RemoveJoints();
    // A burst is requested at the pig's position, with the shared template.
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        *s_particleEffect, m_pig->Position(), {.useDelayHelper = true});
}

void PigPuff::Cancel(bool restoreVisuals)
{
    // Stopped first, or the next tick would write the swollen values again. During the initial
    // delay this is all that is needed, as the state is not yet Inflated.
    m_routine.Stop();
    if (!m_pig->IsInflated()) {
        return;
    }
    m_pig->SetDensityInWater(m_initialWaterDensity);
    m_pig->SetColliderDensity(m_initialColliderDensity);
    m_pig->SetAlteredState(AlteredState::Normal);
    if (restoreVisuals) {
        GetTransform()->SetLocalScale(m_initialScale);
        ShowFace(false);
    }
}

} // namespace tarnwick
