/*
 * Shows a scream's path with a pool of dots, a target marker and a projectile, driven by the
 * segment lists the caller passes in. StartAiming resets the fade and builds or reuses the dots;
 * UpdateTrajectory then spreads them over the latest path, and ShootProjectile copies a path that
 * Update walks over later frames. UpdateTrajectory does nothing until StartAiming has built the
 * dots, which needs a trail sprite.
 */
#include "abilities/scream/MivoEffects.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace tarnwick {
namespace {

/// Scroll cycles a second.
constexpr float TrailAnimSpeed = 2.5f;
constexpr float TrailScale = 3.0f;
/// Degrees.
constexpr float TrailRotationOffset = 1.5f;
/// Real seconds.
constexpr float TrajectoryFadeInDuration = 0.5f;
/// The dots keep off the bird and the end of the path by so many units, and fade in over four.
constexpr float StartGap = 2.0f;
constexpr float EndGap = 1.0f;
constexpr float EdgeFade = 0.25f;

void SetAlpha(SpriteRenderer& renderer, float alpha)
{
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

} // namespace

REGISTER_COMPONENT(MivoEffects);

void MivoEffects::Describe(Fields& fields)
{
    fields.Add("m_TrailSprite", m_trailSprite);
    fields.Add("m_Target", m_target);
    fields.Add("m_Projectile", m_projectile);
    fields.Add("m_projectileSpeed", m_projectileSpeed);
}

void MivoEffects::StartAiming()
{
    m_trajectoryFadeTimer = 0.0f;
    BuildDots();
    if (m_target) {
        // The marker may already be inactive from an earlier aim, so the search has to include
        // inactive objects. It stays hidden until UpdateTarget places it.
        m_targetRenderer = m_target->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
        m_target->SetActive(false);
    }
    if (m_projectile) {
        m_projectile->SetActive(false);
    }
    m_isActive = true;
}

// The pool is built once and kept between aims. It holds either no dots or exactly MaxDots, which
// UpdateTrajectory relies on when it indexes up to that count.
void MivoEffects::BuildDots()
{
    if (m_trajectoryContainer && !m_trajectoryDots.empty()) {
        m_trajectoryContainer->SetActive(true);
        return;
    }
    if (!m_trailSprite) {
        return;
    }
    m_trajectoryContainer = GameObject::Create("MivoSoundwave_Container", GetTransform());
    m_trajectoryContainer->SetActive(false);
    for (int i = 0; i < MaxDots; ++i) {
        const Ref<GameObject> dot
            = GameObject::Create(fmt::format("TrajectoryDot_{}", i), m_trajectoryContainer->GetTransform());
        const Ref<SpriteRenderer> renderer = dot->AddComponent<SpriteRenderer>();
        renderer->SetSprite(m_trailSprite);
        renderer->SetSortingLayerName("SlingBetween");
        renderer->SetSortingOrder(0);
        renderer->SetEnabled(false);
        dot->GetTransform()->SetLocalScale(TrailScale);
        dot->GetTransform()->SetAngle(TrailRotationOffset);
        m_trajectoryDots.push_back(renderer);
    }
}

void MivoEffects::UpdateTrajectory(const std::vector<TrajectorySegment>& segments)
{
    if (!m_trajectoryContainer || m_trajectoryDots.empty()) {
        return;
    }
    m_trajectoryContainer->SetActive(true);
    float total = 0.0f;
    for (const TrajectorySegment& segment : segments) {
        total += Distance(segment.Start, segment.End);
    }
    const float fade = Clamp01(m_trajectoryFadeTimer / TrajectoryFadeInDuration);
    const int count = total > 0.0f ? static_cast<int>(std::floor(total / TrailSpacing)) : 0;
    // A path of 60 units gives 11 dots, since 60 / 5.31 is 11.3, spread evenly about 5.45 apart.
    // Past 40 dots, roughly 212 units, the gaps widen instead.
    const int shown = std::min(count, MaxDots);
    // The whole row shifts by 2.5 * 5.31, about 13.3 units a second, and wraps at the path's end,
    // so dots leaving there come back in at the start.
    const float offset = total > 0.0f
        ? Clamp(std::fmod(Time::UnscaledTime() * TrailAnimSpeed * TrailSpacing, total), 0.0f, total)
        : 0.0f;
    for (int i = 0; i < shown; ++i) {
        const Ref<SpriteRenderer>& dot = m_trajectoryDots[i];
        const float d
            = Clamp(std::fmod(offset + total * static_cast<float>(i) / static_cast<float>(shown), total), 0.0f, total);
        if (d < StartGap || total - d < EndGap) {
            dot->SetEnabled(false);
            continue;
        }
        // Walks the segments to find the one holding distance d, with the length already passed in
        // before. For d = 35 over lengths of 30 and 20, the dot sits a quarter of the way along
        // the second.
        float before = 0.0f;
        for (const TrajectorySegment& segment : segments) {
            const float length = Distance(segment.Start, segment.End);
            if (before + length >= d) {
                const float along = length > 0.0f ? Clamp01((d - before) / length) : 0.0f;
                dot->GetTransform()->SetPositionAndAngle(
                    Lerp(segment.Start, segment.End, along), AngleOf(segment.Direction) + TrailRotationOffset);
                break;
            }
            before += length;
        }
        // The dimmer of the two ends decides the alpha. On a 60-unit path, d = 4 gives (4 - 2) *
        // 0.25 = 0.5 from the start and 1 from the end, so half of the overall fade.
        SetAlpha(*dot, fade * std::min(Clamp01((d - StartGap) * EdgeFade), Clamp01((total - d - EndGap) * EdgeFade)));
        dot->SetEnabled(true);
    }
    // The path can be shorter than it was last frame, so dots beyond the new count must be
    // switched off.
    for (int i = shown; i < MaxDots; ++i) {
        m_trajectoryDots[i]->SetEnabled(false);
    }
}

// This reads only the renderers' own flags, so dots lit before HideTrajectory still count after
// it.
int MivoEffects::ShownDots() const
{
    return static_cast<int>(
        std::ranges::count_if(m_trajectoryDots, [](const Ref<SpriteRenderer>& dot) { return dot->Enabled(); }));
}

void MivoEffects::UpdateTarget(Vec2 point)
{
    if (!m_target) {
        return;
    }
    m_target->GetTransform()->SetPosition(point);
    m_target->SetActive(true);
    if (m_targetRenderer) {
        SetAlpha(*m_targetRenderer, Clamp01(m_trajectoryFadeTimer * 2.0f));
    }
}

void MivoEffects::HideTrajectory()
{
    if (m_trajectoryContainer) {
        m_trajectoryContainer->SetActive(false);
    }
    if (m_target) {
        m_target->SetActive(false);
    }
}

void MivoEffects::ShootProjectile(const std::vector<TrajectorySegment>& segments)
{
    if (!m_projectile || segments.empty()) {
        return;
    }
    m_projectileSegments = segments;
    m_currentSegmentIndex = 0;
    m_projectileActive = true;
    m_projectile->SetActive(true);
    PlaceProjectile(segments.front().Start, segments.front().Direction);
    if (const Ref<ParticleSystem> system = m_projectile->GetComponentInChildren<ParticleSystem>()) {
        system->Play();
    }
}

void MivoEffects::PlaceProjectile(Vec2 position, Vec2 direction)
{
    m_projectile->GetTransform()->SetPosition(position);
    if (const Ref<ParticleSystem> system = m_projectile->GetComponentInChildren<ParticleSystem>()) {
        system->main.startRotation = -(AngleOf(direction) + 180.0f);
    }
}

void MivoEffects::StopProjectileEmission()
{
    if (const Ref<ParticleSystem> system
        = m_projectile ? m_projectile->GetComponentInChildren<ParticleSystem>() : nullptr) {
        system->Stop();
    }
}

void MivoEffects::Update()
{
    const float delta = Time::UnscaledDeltaTime();
    if (m_isActive) {
        m_trajectoryFadeTimer += delta;
    }
    if (!m_projectileActive) {
        return;
    }
    const float step = m_projectileSpeed * delta;
    const TrajectorySegment& segment = m_projectileSegments[m_currentSegmentIndex];
    const Vec2 position = m_projectile->GetTransform()->Position2D();
    // A frame crosses at most one segment boundary, and what is left of the step is dropped there.
    // With a step of 4 and 3 units to go, the projectile is put at the next segment's Start, which
    // need not be this one's End.
    if (Distance(position, segment.End) > step) {
        m_projectile->GetTransform()->SetPosition(position + segment.Direction * step);
        return;
    }
    if (++m_currentSegmentIndex < m_projectileSegments.size()) {
        const TrajectorySegment& next = m_projectileSegments[m_currentSegmentIndex];
        PlaceProjectile(next.Start, next.Direction);
        return;
    }
    // The index now equals the segment count, but segment still refers to the last one. Clearing
    // m_projectileActive keeps the next Update from indexing past the end.
    m_projectile->GetTransform()->SetPosition(segment.End);
    m_projectileActive = false;
    StopProjectileEmission();
}

void MivoEffects::Stop()
{
    m_isActive = false;
    m_projectileActive = false;
    HideTrajectory();
    StopProjectileEmission();
}

void MivoEffects::OnDestroy()
{
    Destroy(std::exchange(m_trajectoryContainer, nullptr));
    m_trajectoryDots.clear();
}

} // namespace tarnwick
