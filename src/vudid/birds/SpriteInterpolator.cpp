/*
 * Keeps the body's last two physics positions and places the sprite and its effect between them,
 * by the game time that has passed since the later one. OnPhysicsStep shifts the pair along, and
 * ResetPositionHistory makes both equal.
 */
#include "vudid/birds/SpriteInterpolator.h"

#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(SpriteInterpolator);

void SpriteInterpolator::Describe(Fields& fields)
{
    fields.Add("m_Body", m_Body);
    fields.Add("m_Renderer", m_Renderer);
}

void SpriteInterpolator::Initialize(GameModelTarnwick& model)
{
    m_Model = &model;
    ResetPositionHistory();
}

void SpriteInterpolator::OnEnable()
{
    ResetPositionHistory();
}

void SpriteInterpolator::ResetPositionHistory()
{
    // OnEnable may come before Initialize, when there is no model to ask for the time.
    if (m_Model) {
        m_previousPosition = m_Body->Position();
        m_latestPosition = m_previousPosition;
        m_latestTime = m_Model->PhysicsTime();
    }
}

void SpriteInterpolator::OnPhysicsStep(GameModelTarnwick& model, float step)
{
    m_previousPosition = m_latestPosition;
    m_latestPosition = m_Body->Position();
    m_latestTime = model.PhysicsTime() + TicksFromSeconds(step);
}

void SpriteInterpolator::SetParticleEffect(Ref<Transform> effect)
{
    if (effect) {
        m_ParticleEffect = effect;
        effect->SetPosition(m_Renderer->GetTransform()->Position());
    }
}

void SpriteInterpolator::LateUpdate()
{
    if (!m_Model || !m_Body->IsDynamic()) {
        return;
    }
    // Half a step after m_latestTime the share is 0.5 and the sprite stands midway, so the picture
    // trails the body by up to one step.
    const float share = ToSeconds(m_Model->GameTime() - m_latestTime) / GameModelTarnwick::FixedPhysStep;
    const Vec3 position(Lerp(m_previousPosition, m_latestPosition, share), 0.0f);
    m_Renderer->GetTransform()->SetPosition(position);
    if (m_ParticleEffect) {
        m_ParticleEffect->SetPosition(position);
    }
}

} // namespace tarnwick
