/*
 * Draws the aim and the thrust of one bird, driven by calls in a fixed order: StartAiming,
 * UpdateAiming while the aim lasts, HideAiming, StartThrusting, StopThrusting. A thrust without an
 * aim begins at StartThrusting. UpdateAiming casts the bird's circle along its path, and the end
 * it finds places the reticle, bounds the dots and becomes the point that the release aims at.
 * Update only advances the clocks behind the vortex's pulse and the uncovering of the dots.
 */
#include "abilities/thrust/SpaceQuennaEffects.h"

#include "model/factory/SlingshotFactory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float VortexRotation = -4.0f;
constexpr float VortexScaleInitial = 0.7f;
constexpr float VortexScaleAmplitude = 0.15f;
constexpr float VortexScaleFrequency = 2.0f;
constexpr float DotSpacing = 2.0f;
constexpr float DotAnimSpeed = 2.0f;
constexpr float DotScaleMin = 0.5f;
constexpr float DotScaleMax = 1.0f;
constexpr float DotScaleSteps = 2.0f;
/// Units a real second.
constexpr float DotRevealSpeed = 150.0f;
constexpr float TrajectoryDotsAlpha = 1.0f;
constexpr float DotFadeDistance = 6.0f;
// Hits nearer than this belong to things the bird already touches, and they do not stop the line.
constexpr float MinimumHitDistance = 0.1f;
constexpr Color DotColor{0.9f, 0.95f, 1.0f, 1.0f};

} // namespace

REGISTER_COMPONENT(SpaceQuennaEffects);

void SpaceQuennaEffects::Describe(Fields& fields)
{
    fields.Add("m_DotSprite", m_dotSprite);
    fields.Add("m_Vortex", m_vortex);
    fields.Add("m_Reticle", m_reticle);
    fields.Add("m_Effect", m_effect);
    fields.Add("m_ThrustingEffect", m_thrustingEffect);
}

void SpaceQuennaEffects::StartAiming(Bird& bird, Vec2 target, float abilityDistance)
{
    m_time = 0.0f;
    m_revealDistance = 0.0f;
    m_abilityDistance = abilityDistance;
    if (!m_layerMaskBuilt) {
        // The mask is inverted: the cast passes through the named layers and can hit the others.
        // It is built once, at the first aim.
        m_layerMask = ~LayerMask::Of({"WorldInput", "Vudid", "QueueVudid", "FlockBird"});
        m_layerMaskBuilt = true;
    }
    if (m_vortex) {
        m_vortex->GetTransform()->SetPosition(bird.GetPosition());
        m_vortex->GetTransform()->SetLocalScale(VortexScaleInitial);
        m_vortex->SetActive(true);
    }
    // Gives a release that comes before the first UpdateAiming a point to fly at.
    m_hitPoint = target;
    if (m_reticle) {
        m_reticle->SetActive(false);
    }
    BuildDots();
}

// The dots are made once and reused. A later aim only shows their container again and resets the
// colour, whose alpha LayDots changes. With neither an own sprite nor the slingshot's, the list
// stays empty and no line is drawn.
void SpaceQuennaEffects::BuildDots()
{
    if (m_dotContainer) {
        m_dotContainer->SetActive(true);
        for (const Ref<SpriteRenderer>& dot : m_dots) {
            dot->SetColor(DotColor);
        }
        return;
    }
    Asset<Sprite> sprite = m_dotSprite;
    if (!sprite) {
        const Ref<SlingshotFactory> factory = SlingshotFactory::Instance();
        sprite = factory ? factory->GetBasicAnimDot() : Asset<Sprite>();
    }
    if (!sprite) {
        return;
    }
    m_dotContainer = GameObject::Create("SpaceQuennaTrail_Dots", GetTransform());
    for (int i = 0; i < MaxDots; ++i) {
        const Ref<GameObject> object = GameObject::Create(fmt::format("Dot_{}", i), m_dotContainer->GetTransform());
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetColor(DotColor);
        renderer->SetSortingOrder(1);
        renderer->SetEnabled(false);
        m_dots.push_back(renderer);
    }
}

// `direction` must have length 1, since it is multiplied by the distance. If nothing is in the
// way, the line ends at the full reach; otherwise the nearest solid hit counts, whatever the order
// of the results.
void SpaceQuennaEffects::UpdateAiming(Vec2 birdPosition, Vec2 direction, float birdRadius, bool quickTap)
{
    Vec2 end = birdPosition + direction * m_abilityDistance;
    std::optional<float> nearest;
    for (const RaycastHit2D& hit :
        Physics2D::CircleCastAll(birdPosition, birdRadius, direction, m_abilityDistance, m_layerMask)) {
        if (hit.collider && !hit.collider->IsTrigger() && hit.distance >= MinimumHitDistance
            && (!nearest || hit.distance < *nearest)) {
            nearest = hit.distance;
            // Backs off from the surface by the radius, to where the bird's centre would be on
            // contact: a wall at x = 10 and a radius of 0.5 give 9.5.
            end = hit.point + hit.normal * birdRadius;
        }
    }
    m_hitPoint = end;
    LayDots(birdPosition, end);
    if (m_reticle) {
        m_reticle->GetTransform()->SetPosition(end);
        m_reticle->SetActive(!quickTap);
    }
}

// The dots flow by an offset that grows 4 units a second and wraps at the spacing of 2, where each
// dot has reached its neighbour's old place, so the jump does not show. A line of 15 units gets 7
// dots, the last between 12 and 14. At length 0 the count is 0, and the loop never comes to the
// divisions by `length`.
void SpaceQuennaEffects::LayDots(Vec2 from, Vec2 to)
{
    const float length = Distance(from, to);
    const Vec2 direction = length > 0.0f ? (to - from) / length : Vec2();
    const float cycle = Time::UnscaledTime() * DotAnimSpeed * DotSpacing;
    const float offset = Clamp(std::fmod(cycle, DotSpacing), 0.0f, DotSpacing);
    const int count = std::min(static_cast<int>(std::floor(length / DotSpacing)), MaxDots);
    for (int i = 0; i < static_cast<int>(m_dots.size()); ++i) {
        const Ref<SpriteRenderer>& dot = m_dots[i];
        const float at = DotSpacing * static_cast<float>(i);
        if (i >= count || m_revealDistance < at) {
            dot->SetEnabled(false);
            continue;
        }
        dot->GetTransform()->SetPosition(from + direction * (offset + at));
        // True from the middle of the line on: of 15 units, the dots at 0 to 6 are full size and
        // those from 8 on half size.
        const bool far = std::floor(DotScaleSteps * at / length) > 0.0f;
        dot->GetTransform()->SetLocalScale(far ? DotScaleMin : DotScaleMax);
        // The dot at 10 starts to show when the reveal passes 10 and is opaque at 16.
        dot->SetColor(DotColor.WithAlpha(TrajectoryDotsAlpha * Clamp01((m_revealDistance - at) / DotFadeDistance)));
        dot->SetEnabled(true);
    }
}

int SpaceQuennaEffects::ShownDots() const
{
    return static_cast<int>(
        std::ranges::count_if(m_dots, [](const Ref<SpriteRenderer>& dot) { return dot->Enabled(); }));
}

void SpaceQuennaEffects::Update()
{
    const float delta = Time::UnscaledDeltaTime();
    m_time += delta;
    m_revealDistance += DotRevealSpeed * delta;
    if (m_vortex && m_vortex->ActiveSelf()) {
        const Ref<Transform> vortex = m_vortex->GetTransform();
        vortex->Rotate(VortexRotation);
        // Swings between 0.55 and 0.85, about once every 3.1 s.
        const float scale = VortexScaleInitial + VortexScaleAmplitude * std::sin(VortexScaleFrequency * m_time);
        vortex->SetLocalScale(Vec3(scale, scale, 1.0f));
    }
}

void SpaceQuennaEffects::HideAiming(Bird& bird)
{
    for (const Ref<GameObject>& part : {m_vortex, m_reticle, m_dotContainer}) {
        if (part) {
            part->SetActive(false);
        }
    }
    if (m_effect) {
        m_effect->GetTransform()->SetPosition(bird.GetPosition());
        m_effect->SetActive(true);
    }
}

void SpaceQuennaEffects::StartThrusting(Bird& bird, float thrustDuration)
{
    // Kept for StopThrusting, which uses it as the delay before destroying.
    m_thrustDuration = thrustDuration;
    if (m_thrustingEffect) {
        // A child of the bird, so the flame flies along but does not go when this object does.
        m_thrustingEffectInstance = Instantiate(m_thrustingEffect, bird.GetTransform());
        m_thrustingEffectInstance->GetTransform()->SetLocalPosition(Vec2());
    }
}

// Stopping ends the emission while live particles fade, so both objects are destroyed only after a
// delay.
void SpaceQuennaEffects::StopThrusting()
{
    if (m_thrustingEffectInstance) {
        if (const Ref<ParticleSystem> system = m_thrustingEffectInstance->GetComponentInChildren<ParticleSystem>()) {
            system->Stop();
        }
        Destroy(m_thrustingEffectInstance, m_thrustDuration);
    }
    Destroy(GetGameObject(), m_thrustDuration);
}

void SpaceQuennaEffects::OnDestroy()
{
    Destroy(std::exchange(m_dotContainer, nullptr));
    m_dots.clear();
}

} // namespace tarnwick
