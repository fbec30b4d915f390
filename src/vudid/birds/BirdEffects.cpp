// A bird's particles: feathers and smoke at its hits, and the effects that it wears in flight.

#include "framework/components/ParticleManualStart.h"
#include "model/blocks/BlockDefinition.h"
#include "model/effects/SpriteLooper.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/SpriteInterpolator.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

namespace {

constexpr float CollisionSoundSpeed = 5.0f;
/// A softer hit loses no feathers.
constexpr float CollisionParticleThreshold = 10.0f;
const Vec2 SmokeParticleAmounts(1.0f, 3.0f);
constexpr int FeatherBuffCount = 5;
constexpr float FeatherBuffRadius = 0.5f;

} // namespace

// A missing particle is no error: nothing is made and the result is null, so callers can pass
// optional particles unchecked.
Ref<GameObject> Bird::Emit(Ref<GameObject> particle, Vec2 amounts) const
{
    if (!particle) {
        return nullptr;
    }
    return EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
        particle, GetPosition(), {.particleAmounts = amounts});
}

void Bird::MakeSmokePuff()
{
    Emit(m_primaryCollisionParticle, SmokeParticleAmounts);
    Emit(m_secondaryCollisionParticle, JsonDef()->ParticleAmounts());
}

// The sound depends on the bird's speed, the particles on the force of the hit, so a fast touch
// with little force can be heard without showing anything.
void Bird::OnHit(float force, float velocity)
{
    if (velocity > CollisionSoundSpeed) {
        PlaySound("Collision");
    }
    if (force <= CollisionParticleThreshold || JsonDef()->Particles().empty()) {
        return;
    }
    MakeSmokePuff();
    const Vec2 amounts = JsonDef()->ParticleAmounts();
    // The cooldown starts just for a particle with a SpriteLooper and lasts for one life of it, so
    // that its effect is not started over while it still plays. Without a looper it is made at
    // each strong enough hit. CountDownTimers runs the cooldown down.
    if (m_tertiaryCollisionParticle && m_particleCooldownTimer <= 0.0f) {
        Emit(m_tertiaryCollisionParticle, amounts);
        if (const auto looper = m_tertiaryCollisionParticle->GetComponent<SpriteLooper>()) {
            m_particleCooldownTimer = looper->lifeTime;
        }
    }
    if (const Ref<GameObject> extra = Emit(m_extraCollisionParticle, amounts)) {
        // Turned against the flight: a bird that moves right throws this effect to the left.
        extra->GetTransform()->SetAngle(AngleOf(-GetVelocity()));
    }
}

void Bird::FeatherBuff(Vec2 position)
{
    const std::vector<Ref<GameObject>>& particles = JsonDef()->Particles();
    // The test for an empty list belongs to the loop condition because front() must not be called
    // on an empty vector.
    for (int i = 0; i < FeatherBuffCount && !particles.empty(); ++i) {
        EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
            particles.front(), position + Random::Cosmetic().InsideUnitCircle() * FeatherBuffRadius);
    }
}

void Bird::ApplySlingSpecialty(Ref<SlingshotBase> slingshot, GameModelTarnwick&)
{
    ApplySlingSpecialty(slingshot->BirdExtraCollisionParticle(),
        {slingshot->BirdFlightParticle(), slingshot->BirdExtraFlightParticle()});
}

// The collision particle replaces the earlier one, even with null, while the flight particles are
// added to those the bird has. Null entries among them are skipped by AddExtraFlightParticle.
void Bird::ApplySlingSpecialty(Ref<GameObject> collisionParticle, const std::vector<Ref<GameObject>>& flightParticles)
{
    m_extraCollisionParticle = collisionParticle;
    for (const Ref<GameObject>& particle : flightParticles) {
        AddExtraFlightParticle(particle);
    }
}

void Bird::CloneSlingSpecialty(Ref<Bird> source, GameModelTarnwick&)
{
    // Gathers what this bird lacks first, by name and without regard to case, so that
    // AddExtraFlightParticle is not asked for effects already worn.
    std::vector<Ref<GameObject>> lacking;
    for (const Ref<GameObject>& particle : source->m_flightParticleDefinitions) {
        const auto isSame
            = [&](Ref<GameObject> own) { return own && Strings::EqualsIgnoreCase(own->Name(), particle->Name()); };
        if (particle && std::ranges::none_of(m_flightParticleDefinitions, isSame)) {
            lacking.push_back(particle);
        }
    }
    ApplySlingSpecialty(source->m_extraCollisionParticle, lacking);
}

Ref<GameObject> Bird::AddExtraFlightParticle(Ref<GameObject> particle)
{
    if (!particle) {
        return nullptr;
    }
    const std::string name = Strings::ToLower(particle->Name());
    // A new name counts as present if it is contained in the name of a worn effect. With
    // "StarTrail" worn, "star" is refused; with "Star" worn, "StarTrail" is accepted.
    const auto isSame
        = [&](Ref<GameObject> effect) { return effect && Strings::Contains(Strings::ToLower(effect->Name()), name); };
    if (std::ranges::any_of(m_flightParticleEffects, isSame)) {
        Log::Warning("Calling AddExtraFlightParticle, but it already exists: returning.");
        return nullptr;
    }
    const Ref<GameObject> effect = MakeFlightEffect(particle);
    // On a bird that still waits, the effect stays hidden until Launch calls
    // EnableExtraFlightParticles.
    effect->SetActive(IsFlying());
    // The two lists run in parallel: the definition at an index is what the effect at that index
    // was made from. PauseTrail and RemoveExtraFlightParticle rely on this, so both must grow and
    // shrink together.
    m_flightParticleDefinitions.push_back(particle);
    m_flightParticleEffects.push_back(effect);
    return effect;
}

void Bird::RemoveExtraFlightParticle(Ref<GameObject> effect)
{
    // For an unknown effect the index equals the size of the list and nothing is removed. A null
    // effect is refused separately, as the search could match an empty slot.
    const auto index = std::ranges::find(m_flightParticleEffects, effect) - m_flightParticleEffects.begin();
    if (effect && index < std::ssize(m_flightParticleEffects)) {
        m_flightParticleEffects.erase(m_flightParticleEffects.begin() + index);
        m_flightParticleDefinitions.erase(m_flightParticleDefinitions.begin() + index);
        Destroy(effect);
    }
}

Ref<GameObject> Bird::MakeFlightEffect(Ref<GameObject> particle)
{
    const Ref<GameObject> effect
        = EffectFactory::Instance()->GenerateParticleEffectNewInstance(particle, GetPosition());
    effect->GetTransform()->SetParent(GetTransform());
    // Set after the parent, so that the angle of zero is relative to the bird and not to the
    // world.
    effect->GetTransform()->SetLocalAngle(0.0f);
    // The instance takes its definition's name because the duplicate check in
    // AddExtraFlightParticle compares names.
    effect->SetName(particle->Name());
    return effect;
}

void Bird::EnableExtraFlightParticles(float scale)
{
    for (const Ref<GameObject>& effect : m_flightParticleEffects) {
        if (!effect) {
            continue;
        }
        // Effects added before the launch are inactive, so the search must include inactive
        // children. The scale multiplies the present size, so calls add up: 0.5 twice leaves a
        // quarter.
        if (const auto system = effect->GetComponentInChildren<ParticleSystem>(Inactive::Include)) {
            system->main.startSize = system->main.startSize.Scaled(scale);
        }
        effect->SetActive(true);
    }
}

// Stops the emission but keeps the effects in their lists.
void Bird::StopExtraFlightParticles()
{
    for (const Ref<GameObject>& effect : m_flightParticleEffects) {
        if (!effect) {
            continue;
        }
        for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>()) {
            if (const auto manualStart = system->GetComponent<ParticleManualStart>()) {
                manualStart->Stop();
            }
            system->Stop();
        }
    }
}

void Bird::PauseTrail(bool pause)
{
    if (const Ref<TrailParticles> trail = GetBirdAnimator()->GetTrailParticles()) {
        trail->PauseEmitting(pause);
    }
    for (std::size_t i = 0; i < m_flightParticleEffects.size(); ++i) {
        Ref<GameObject>& effect = m_flightParticleEffects[i];
        if (!effect) {
            continue;
        }
        const auto ribbon = effect->GetComponentInChildren<TrailRenderer>();
        const auto system = effect->GetComponentInChildren<ParticleSystem>();
        // An effect with both a ribbon and a particle system is handled by its ribbon alone.
        if (ribbon && pause) {
            ribbon->SetEmitting(false);
        } else if (ribbon) {
            // The old ribbon would draw a line across the gap.
            effect = MakeFlightEffect(m_flightParticleDefinitions[i]);
        } else if (system && pause) {
            system->Pause();
        } else if (system) {
            system->Play();
        }
    }
    if (m_interpolator) {
        m_interpolator->ResetPositionHistory();
    }
}

} // namespace tarnwick
