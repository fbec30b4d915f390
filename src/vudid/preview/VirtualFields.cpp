/*
 * Applies gravity and water in the preview through the static functions of the real field classes.
 * CopyField builds a trigger from the field's shape, StartSimulation lists the bodies already
 * inside, and the trigger events keep that list up to date. OnPhysicsStep then hands each awake
 * body to the derived class's Push.
 */
#include "vudid/preview/VirtualFields.h"

#include "framework/helpers/PhysicsCopy.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/preview/VirtualBird.h"
#include "world/fields/GravityField.h"
#include "world/fields/WaterField.h"

namespace tarnwick {

void VirtualField::CopyField(const ForceField& field, const FieldShape& shape)
{
    m_Shape = shape;
    m_minGravity = field.MinGravity();
    m_maxGravity = field.MaxGravity();
    PhysicsCopy::CopyValuesField(GetGameObject()->AddComponent<Rigidbody2D>(), field.GetComponent<Rigidbody2D>());
    if (shape.IsRound()) {
        const Ref<CircleCollider2D> circle = GetGameObject()->AddComponent<CircleCollider2D>();
        circle->SetRadius(shape.Radius);
        m_trigger = circle;
    } else {
        const Ref<BoxCollider2D> box = GetGameObject()->AddComponent<BoxCollider2D>();
        box->SetSize({shape.Width, shape.Height});
        m_trigger = box;
    }
    // A trigger reports bodies without stopping them, so the virtual bird can fly through.
    m_trigger->SetIsTrigger(true);
}

void VirtualField::StartSimulation()
{
    // The list may still hold a body from the run before. Overlap then finds a bird that starts
    // its flight inside the field.
    m_Bodies.clear();
    for (const Ref<Collider2D>& collider : m_trigger->Overlap()) {
        OnTriggerEnter2D(collider);
    }
}

void VirtualField::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    // A body found by StartSimulation may be reported again by an enter event, and listing it
    // twice would double its push.
    if (body && body->IsDynamic() && std::ranges::find(m_Bodies, body) == m_Bodies.end()) {
        m_Bodies.push_back(body);
    }
}

void VirtualField::OnTriggerExit2D(Ref<Collider2D> other)
{
    std::erase(m_Bodies, other->AttachedRigidbody());
}

void VirtualField::OnPhysicsStep()
{
    for (const Ref<Rigidbody2D>& body : m_Bodies) {
        if (body->IsAwake()) {
            const Ref<VirtualBird> standIn = body->GetComponent<VirtualBird>();
            Push(*body, standIn ? standIn->OriginalBird : nullptr);
        }
    }
}

void VirtualGravityField::Initialize(Ref<GravityField> field)
{
    m_parent = field;
    // Read once, like the shape and the gravity limits; Sync follows only the pose and whether the
    // field is on.
    m_gravityMultiplier = field->GravityMultiplier();
    CopyField(*field, field->Description());
}

bool VirtualGravityField::Sync()
{
    const bool enabled = m_parent && m_parent->Collider() && m_parent->Collider()->IsActiveAndEnabled();
    // Switching off is reported once: the first Sync after it returns true, the next one false.
    // The pose is not followed while the field is off, and is caught up when it comes on again.
    const bool switched = std::exchange(m_Enabled, enabled) != enabled;
    if (!enabled) {
        return switched;
    }
    const Ref<Transform> real = m_parent->GetTransform();
    // Compared before the copy is moved, or the two would always be equal. A move from x = 2 to x
    // = 3 gives true once.
    const bool moved = real->Position2D() != GetTransform()->Position2D() || real->Angle() != GetTransform()->Angle();
    GetTransform()->SetPositionAndAngle(real->Position2D(), real->Angle());
    return switched || moved;
}

void VirtualGravityField::Push(Rigidbody2D& body, Ref<Bird> bird)
{
    if (m_Enabled) {
        GravityField::ApplyGravity(
            *GetTransform(), m_Shape, body, m_minGravity, m_maxGravity, m_gravityMultiplier, bird);
    }
}

void VirtualWaterField::Initialize(Ref<WaterField> field)
{
    m_waterMultiplier = field->WaterMultiplier();
    m_waterDensityZeroLevel = field->WaterDensityZeroLevel();
    const Ref<BoxCollider2D> box = field->GetComponent<BoxCollider2D>();
    // A box collider's size goes before the field's own description: 6 by 4 gives radius 0, width
    // 6 and height 4.
    CopyField(*field, box ? FieldShape{0.0f, box->Size().x, box->Size().y} : field->Description());
}

void VirtualWaterField::Push(Rigidbody2D& body, Ref<Bird> bird)
{
    WaterField::ApplyPhysics(*GetTransform(), m_minGravity, m_maxGravity, m_Shape.Radius, m_waterDensityZeroLevel,
        m_waterMultiplier, body, bird, nullptr, m_Shape.Height);
}

} // namespace tarnwick
