/*
 * Runs a 9-second countdown that sets the ring's scale and the alpha of the renderers found in
 * Awake.
 */
#include "world/fields/GravityAnimation.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(GravityAnimation);

namespace {

constexpr float CycleSeconds = 9.0f;
constexpr float LargestScale = 0.97f;

} // namespace

void GravityAnimation::Describe(Fields& fields)
{
    fields.Add("m_Phase", m_Phase);
    fields.Add("m_AlphaFalloff", m_AlphaFalloff);
    fields.Add("m_Reverse", m_Reverse);
}

void GravityAnimation::Awake()
{
    m_Renderers = GetComponentsInChildren<SpriteRenderer>();
}

void GravityAnimation::Start()
{
    m_Timer = m_Phase * CycleSeconds;
}

void GravityAnimation::Update()
{
    m_Timer = Repeat(m_Timer - Time::DeltaTime(), CycleSeconds);
    const float remaining = m_Timer / CycleSeconds;
    // With 4.5 seconds left the scale is 0.485 either way, and the alpha 0.5 for a falloff of 1.
    // m_Reverse turns only the scale round, so a growing ring still fades.
    GetTransform()->SetLocalScale(Vec2((m_Reverse ? 1.0f - remaining : remaining) * LargestScale));
    for (const Ref<SpriteRenderer>& renderer : m_Renderers) {
        renderer->SetAlpha(std::pow(remaining, m_AlphaFalloff));
    }
}

} // namespace tarnwick
