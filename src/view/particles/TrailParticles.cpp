/*
 * Drops puffs at even distances along the path of a target, which is the parent this object had
 * when emitting started. Starting detaches the object, and each update then measures how far the
 * target has moved and fills that stretch with puffs. Puffs are children of this object and are
 * kept in a list until `Clear` destroys them.
 */
#include "view/particles/TrailParticles.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

namespace {

constexpr float PuffAlpha = 0.45f;

} // namespace

REGISTER_COMPONENT(TrailParticles);

float TrailParticles::Map(float x, float inMin, float inMax, float outMin, float outMax)
{
    // Not clamped: mapping 15 from 0..10 onto 0..100 gives 150. The input range must not be empty,
    // since its width is the divisor.
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

void TrailParticles::Describe(Fields& fields)
{
    fields.Add("m_emitDistance", m_emitDistance);
    fields.Add("m_sprites", m_sprites);
    fields.Add("m_spriteSpecialPuff", m_spriteSpecialPuff);
}

void TrailParticles::OnLoaded()
{
    // An emit distance of zero would keep the loop in `Update` from ending, and an empty sprite
    // list would break the frame lookup.
    if (m_emitDistance <= 0.0f || m_sprites.empty() || !m_spriteSpecialPuff) {
        throw ContentError("A trail needs its sprites and an emit distance above 0");
    }
}

void TrailParticles::StartEmitting()
{
    const Ref<Transform> transform = GetTransform();
    if (!transform->Parent()) {
        return;
    }
    m_target = transform->Parent();
    // The puffs hang below this object, so while it had its parent they would be carried along.
    // The target has to be stored before this.
    transform->SetParent(nullptr);
    transform->SetLocalScale(1.0f);
    PauseEmitting(false);
    DropPuff(m_lastPosition);
}

void TrailParticles::PauseEmitting(bool paused)
{
    if (m_target) {
        m_follow = !paused;
        // Taken on pausing and on resuming alike, so the distance covered in between is never
        // counted.
        m_lastPosition = m_target->Position2D();
    }
}

void TrailParticles::StopEmitting()
{
    m_follow = false;
    m_target = nullptr;
}

void TrailParticles::Clear()
{
    for (const Ref<GameObject>& puff : m_particles) {
        Destroy(puff);
    }
    m_particles.clear();
}

void TrailParticles::EmitBigPuff()
{
    if (m_target) {
        CreateParticle(m_target->Position2D(), m_spriteSpecialPuff, 1);
    }
}

void TrailParticles::Update()
{
    if (!m_follow || !m_target) {
        return;
    }
    const Vec2 position = m_target->Position2D();
    m_distanceSinceLastPlot += Distance(m_lastPosition, position);
    const Vec2 heading = Normalized(position - m_lastPosition);
    // With an emit distance of 1, 0.3 left over and a step of 2, the sum is 2.3. Puffs land 1.3
    // and 0.3 behind the target, and 0.3 is carried into the next frame.
    while (m_distanceSinceLastPlot > m_emitDistance) {
        m_distanceSinceLastPlot -= m_emitDistance;
        DropPuff(position - heading * m_distanceSinceLastPlot);
    }
    m_lastPosition = position;
}

void TrailParticles::DropPuff(Vec2 position)
{
    CreateParticle(position, m_sprites[m_currentSpriteFrame], 0);
    m_currentSpriteFrame = (m_currentSpriteFrame + 1) % m_sprites.size();
}

void TrailParticles::CreateParticle(Vec2 position, const Asset<Sprite>& sprite, int sortingOrder)
{
    const Ref<GameObject> puff = GameObject::Create("Trail Particle " + sprite->Name(), GetTransform());
    puff->GetTransform()->SetPosition(Vec3(position, 0.0f));
    // Sets the puff upright whatever the angle of this object.
    puff->GetTransform()->SetAngle(0.0f);
    const Ref<SpriteRenderer> renderer = puff->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetAlpha(PuffAlpha);
    renderer->SetSortingOrder(sortingOrder);
    m_particles.push_back(puff);
}

} // namespace tarnwick
