// How BirdGravitySimulation copies the level's fields and portals into its own world, and keeps the copies in step.

#include "abilities/portals/Portal.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsScene2D.h"
#include "vudid/preview/BirdGravitySimulation.h"
#include "vudid/preview/VirtualFields.h"
#include "vudid/preview/VirtualPortal.h"
#include "vudid/preview/VirtualTube.h"
#include "world/fields/GravityField.h"
#include "world/fields/WaterField.h"
#include "world/portals/ClamPortal.h"
#include "world/tubes/TubeMotor.h"

namespace tarnwick {
namespace {

// The pose and scale are set before Initialize, so the copy is already in place when it builds its
// colliders. `Copy` needs an Initialize that takes the real component.
template <class Copy, class Real>
Ref<Copy> CopyInto(const PhysicsScene2D& scene, Ref<Real> real)
{
    const Ref<Transform> source = real->GetTransform();
    const Ref<GameObject> object = GameObject::Create(real->ObjectName(), scene.GetTransform());
    object->GetTransform()->SetPositionAndAngle(source->Position2D(), source->Angle());
    object->GetTransform()->SetLocalScale(source->LocalScale());
    const Ref<Copy> copy = object->AddComponent<Copy>();
    copy->Initialize(real);
    return copy;
}

// A clam portal's pair is looked up anew in each running Update, so LinkPortals leaves it out. The
// others are linked once.
bool IsDynamic(const VirtualPortal& portal)
{
    return portal.Parent() && portal.Parent()->PortalType() == Portal::Type::Clam;
}

} // namespace

// A block gives at most one copy, of the first kind that matches: one with both a gravity field
// and a portal is copied as a gravity field only.
void BirdGravitySimulation::CopyLevel()
{
    for (const Ref<BlockObject>& block : GameController::Instance()->GameModel()->Blocks()) {
        if (!block) {
            continue;
        }
        if (const auto gravity = block->GetComponent<GravityField>()) {
            CreateVirtualGravityField(gravity);
        } else if (const auto water = block->GetComponent<WaterField>()) {
            m_virtualWaterFields.push_back(CopyInto<VirtualWaterField>(*m_physicsScene, water));
        } else if (const auto portal = block->GetComponent<Portal>()) {
            m_virtualPortals.push_back(CopyInto<VirtualPortal>(*m_physicsScene, portal));
        } else if (const auto tube = block->GetComponent<TubeMotor>()) {
            CreateVirtualTube(tube);
        }
    }
    // A portal's pair may stand later in the block list, so linking waits until all the copies
    // exist.
    LinkPortals();
    // Gravity fields can come and go while the level runs. OnDisable has to remove the same two
    // handlers, or the events would go on calling this object.
    GravityField::OnCreatedAtRuntime.Add(this, &BirdGravitySimulation::CreateVirtualGravityField);
    GravityField::OnRemoved.Add(this, &BirdGravitySimulation::DisableVirtualGravityField);
}

void BirdGravitySimulation::CreateVirtualTube(Ref<TubeMotor> tube)
{
    m_virtualTubes.push_back(CopyInto<VirtualTube>(*m_physicsScene, tube));
}

void BirdGravitySimulation::CreateVirtualGravityField(Ref<GravityField> field)
{
    m_virtualGravityFields.push_back(CopyInto<VirtualGravityField>(*m_physicsScene, field));
    // The recorded flight knows nothing of the new field, so the next GetTrajectory has to
    // simulate again.
    m_invalidate = true;
}

// A field without a copy is no error; the flight is then only marked as out of date.
void BirdGravitySimulation::DisableVirtualGravityField(Ref<GravityField> field)
{
    const auto copy = std::ranges::find(m_virtualGravityFields, field, &VirtualGravityField::Parent);
    if (copy != m_virtualGravityFields.end()) {
        // Destroyed at once, so that a simulation later in the same frame no longer meets the
        // copy. It comes before the erase, which makes the iterator invalid.
        DestroyImmediate((*copy)->GetGameObject());
        m_virtualGravityFields.erase(copy);
    }
    m_invalidate = true;
}

void BirdGravitySimulation::LinkPortals()
{
    for (const Ref<VirtualPortal>& portal : m_virtualPortals) {
        if (IsDynamic(*portal)) {
            continue;
        }
        // Portals of the same definition belong together, and the first other one in the list
        // wins. Of three alike, A links to B, B to A and C to A. A portal without a match is
        // logged and keeps no pair, so the virtual bird flies through its copy.
        const auto pair = std::ranges::find_if(m_virtualPortals,
            [&portal](const auto& other) { return other != portal && other->Definition() == portal->Definition(); });
        if (pair == m_virtualPortals.end()) {
            Log::Error("Failed to find (virtual) portal pair for {}", portal->ObjectName());
        } else {
            portal->Link(*pair);
        }
    }
    m_portalMapping.clear();
    // Clam portals are listed too, since UpdateLink uses the list to turn a real pair into its
    // copy.
    for (const Ref<VirtualPortal>& portal : m_virtualPortals) {
        m_portalMapping.emplace_back(portal->Parent(), portal);
    }
}

void BirdGravitySimulation::Update()
{
    // While the game is paused the copies stay as they are. A gravity field that moved meanwhile
    // still differs from its copy, so the next running Update notices it.
    if (GameController::IsGamePaused() || GameController::IsGameFinished()) {
        return;
    }
    for (const Ref<VirtualGravityField>& field : m_virtualGravityFields) {
        // `|=` calls Sync even when the flag is already set. A short-circuiting `||` would leave
        // the later copies behind.
        m_invalidate |= field->Sync();
    }
    for (const Ref<VirtualTube>& tube : m_virtualTubes) {
        m_invalidate |= tube->Sync();
    }
    for (const Ref<VirtualPortal>& portal : m_virtualPortals) {
        if (IsDynamic(*portal)) {
            portal->UpdateLink(m_portalMapping);
        }
    }
}

void BirdGravitySimulation::OnDisable()
{
    GravityField::OnCreatedAtRuntime.Remove(this, &BirdGravitySimulation::CreateVirtualGravityField);
    GravityField::OnRemoved.Remove(this, &BirdGravitySimulation::DisableVirtualGravityField);
    ClamPortalMechanic::Clear();
}

// Portal copies are no fields: they act from their own trigger, so Simulate does not have to call
// them.
std::vector<Ref<VirtualField>> BirdGravitySimulation::VirtualFields() const
{
    std::vector<Ref<VirtualField>> fields(m_virtualGravityFields.begin(), m_virtualGravityFields.end());
    fields.insert(fields.end(), m_virtualWaterFields.begin(), m_virtualWaterFields.end());
    return fields;
}

} // namespace tarnwick
