#include "world/machines/Hover.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(Hover);

void Hover::Describe(Fields& fields)
{
    fields.Add("Body", m_body);
    fields.Add("Speed", m_speed);
    fields.Add("Range", m_range);
}

void Hover::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    m_time += dt;
    const float offset = m_range * std::sin(m_time * m_speed * 2.0f * Pi);
    if (m_body) {
        // A kinematic platform is swept there, so that what stands on it rides along instead of being jolted.
        const Vec2 target = m_body->Position() + Vec2(0.0f, offset - m_previousOffset);
        if (m_body->BodyType() == RigidbodyType2D::Kinematic) {
            m_body->MovePosition(target);
        } else {
            m_body->SetPosition(target);
        }
    }
    m_previousOffset = offset;
}

void Hover::OnDelete(GameModelTarnwick&)
{
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->DestroyBehaviour(this);
    }
}

} // namespace tarnwick
