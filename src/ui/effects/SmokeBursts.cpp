/*
 * Plays a burst of smoke, either with a particle system or with a set of images. Each class does
 * its work in one PlayParticles call.
 */
#include "ui/effects/SmokeBursts.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(SmokeBuffParticles);
REGISTER_COMPONENT(UISmokeBuff);

namespace {

constexpr Vec2 BoxSize{5.0f, 5.0f};
constexpr float SwellSeconds = 1.0f;
constexpr float FadeSeconds = 0.5f;

} // namespace

void SmokeBuffParticles::Describe(Fields& fields)
{
    fields.Add("m_burstEffect", m_burstEffect);
}

void SmokeBuffParticles::PlayParticles(bool box, float speed)
{
    if (box) {
        // This is the system on the component's own object, reached separately from m_burstEffect.
        // Nothing sets the shape back, so the box stays for later calls.
        ParticleShape& shape = GetComponent<ParticleSystem>()->shape;
        shape.type = ParticleShapeType::Box;
        shape.scale = BoxSize;
    }
    m_burstEffect->main.simulationSpeed = speed;
    m_burstEffect->Play();
}

void UISmokeBuff::Describe(Fields& fields)
{
    fields.Add("m_particles", m_particles);
}

void UISmokeBuff::PlayParticles(bool)
{
    for (const Ref<Image>& puff : m_particles) {
        // An earlier burst has faded the image to 0.
        puff->SetAlpha(1.0f);
        Tweens::Scale(puff, Vec2(1.0f), SwellSeconds);
        // The fade takes half as long as the swelling, so the puff vanishes while it is still
        // growing.
        Tweens::Alpha(puff, 0.0f, FadeSeconds);
    }
}

} // namespace tarnwick
