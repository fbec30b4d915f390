/*
 * Sends the virtual bird from one portal copy to its pair with the real portals' formulas.
 * Initialize builds the trigger line, Link or UpdateLink sets the pair, and OnTriggerEnter2D moves
 * the bird and flags the jump. Without a pair the bird flies on.
 */
#include "vudid/preview/VirtualPortal.h"

#include "abilities/portals/Portal.h"
#include "framework/helpers/PhysicsCopy.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/preview/VirtualBird.h"
#include "world/portals/ClamPortal.h"

namespace tarnwick {

void VirtualPortal::Initialize(Ref<Portal> portal)
{
    m_Parent = portal;
    m_Definition = portal->GetComponent<BlockObject>()->Definition();
    PhysicsCopy::CopyValuesField(GetGameObject()->AddComponent<Rigidbody2D>(), portal->GetComponent<Rigidbody2D>());

    // For a box of 1 by 4 the line runs from (0, -2) to (0, 2) and is shifted to x = -0.5, one
    // side of the box in local space.
    const Vec2 half = portal->GetComponent<BoxCollider2D>()->Size() / 2.0f;
    const Ref<EdgeCollider2D> front = GetGameObject()->AddComponent<EdgeCollider2D>();
    front->SetPoints({{0.0f, -half.y}, {0.0f, half.y}});
    front->SetOffset({-half.x, 0.0f});
    front->SetIsTrigger(true);
}

void VirtualPortal::UpdateLink(const std::vector<std::pair<Ref<Portal>, Ref<VirtualPortal>>>& copies)
{
    // Cleared first, so that each early return leaves the copy without a pair.
    m_Pair = {};
    if (!m_Parent) {
        return;
    }
    const Ref<ClamPortalEntrance> entrance = m_Parent->GetComponent<ClamPortalEntrance>();
    const Ref<ClamPortalExit> exit = m_Parent->GetComponent<ClamPortalExit>();
    if ((entrance && !entrance->IsActive()) || (exit && !exit->IsActive())) {
        return;
    }
    const Ref<Portal> pair = m_Parent->Pair();
    const auto copy = std::ranges::find(copies, pair, &std::pair<Ref<Portal>, Ref<VirtualPortal>>::first);
    // A null pair could match an entry whose real portal is empty, so finding one is not enough.
    if (pair && copy != copies.end()) {
        m_Pair = copy->second;
    }
}

void VirtualPortal::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<VirtualBird> bird = other->GetComponent<VirtualBird>();
    const Transform& from = *GetTransform();
    // Going in through the front means moving towards local +x. A bird that comes out moves the
    // other way and must not be sent straight back.
    if (!m_Pair || !bird || from.InverseTransformDirection(bird->CachedVelocity).x < 0.0f) {
        return;
    }
    const Transform& to = *m_Pair->GetTransform();
    bird->GetTransform()->SetPosition(Portal::CalculateTeleportedPosition(from, to, *bird));
    bird->Body()->SetLinearVelocity(
        Portal::CalculateTeleportedVelocity(from, to, bird->CachedVelocity, true, Portal::MinimumExitSpeed));
    bird->DidTeleport = true;
}

} // namespace tarnwick
