/*
 * Keeps a trigger box aligned with the tube's sensor and moves a virtual bird that enters it to
 * the eject point of the tube's last block. Initialize must run first, because it creates the
 * trigger that Configure writes to. From then on Sync compares the number of blocks with the
 * recorded one and configures again when they differ.
 */
#include "vudid/preview/VirtualTube.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/preview/VirtualBird.h"
#include "world/tubes/TubeMotor.h"

namespace tarnwick {

void VirtualTube::Initialize(Ref<TubeMotor> tube)
{
    m_Parent = tube;
    m_Trigger = GetGameObject()->AddComponent<BoxCollider2D>();
    m_Trigger->SetIsTrigger(true);
    Configure();
}

void VirtualTube::Configure()
{
    // Recorded before the early return, so an empty tube counts as configured too and Sync does
    // not repeat the work.
    m_LastChainLength = m_Parent ? static_cast<std::int32_t>(m_Parent->Blocks().size()) : 0;
    const bool open = m_LastChainLength > 0 && m_Parent->Sensor();
    m_Trigger->SetEnabled(open);
    if (!open) {
        return;
    }
    const Ref<Transform> sensor = m_Parent->Sensor()->GetTransform();
    GetTransform()->SetPositionAndAngle(sensor->Position2D(), sensor->Angle());
    GetTransform()->SetLocalScale(sensor->LocalScale());
    if (const Ref<BoxCollider2D> box = m_Parent->Sensor()->GetComponent<BoxCollider2D>()) {
        m_Trigger->SetSize(box->Size());
    }
}

bool VirtualTube::Sync()
{
    const std::int32_t length = m_Parent ? static_cast<std::int32_t>(m_Parent->Blocks().size()) : 0;
    if (length == m_LastChainLength) {
        return false;
    }
    Configure();
    return true;
}

void VirtualTube::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<VirtualBird> bird = other ? other->GetComponent<VirtualBird>() : nullptr;
    if (!bird || !m_Parent || m_Parent->Blocks().empty()) {
        return;
    }
    const Ref<BlockObject> exit = m_Parent->Blocks().back();
    const Vec2 direction = m_Parent->EjectDirection(exit);
    const Vec2 position = TubeMotor::EjectPosition(*bird->GetTransform(), other, exit, direction);
    bird->GetTransform()->SetPosition(Vec3(position, 0.0f));
    // The body gets the same place as the transform, so that physics carries on from the exit and
    // not from the mouth.
    bird->Body()->SetPosition(position);
    bird->Body()->SetLinearVelocity(direction * m_Parent->ExitSpeed());
    bird->DidTeleport = true;
}

} // namespace tarnwick
