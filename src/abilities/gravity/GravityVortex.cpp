/*
 * Holds the dynamic blocks inside a circle and pulls them towards its centre until a timer runs
 * out. Initialize sets the circle and activates at once, the trigger events add and drop blocks,
 * and each physics step pulls those in m_affectedBlocks. Gravity and damping are left to the
 * GravityVortexEffect on each block, which several vortices can share. A block in the list has
 * this vortex registered with its effect, and the two must be changed together.
 */
#include "abilities/gravity/GravityVortex.h"

#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(GravityVortex);

void GravityVortex::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_effectRadius", m_effectRadius);
    fields.Add("m_effectInnerRadius", m_effectInnerRadius);
    fields.Add("m_effectDuration", m_effectDuration);
    fields.Add("m_effectForce", m_effectForce);
    fields.Add("m_effectMaxForce", m_effectMaxForce);
    fields.Add("m_innerLinearDamping", m_innerDamping.linear);
    fields.Add("m_outerLinearDamping", m_outerDamping.linear);
    fields.Add("m_innerAngularDamping", m_innerDamping.angular);
    fields.Add("m_outerAngularDamping", m_outerDamping.angular);
}

void GravityVortex::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    // Comes before Activate, which asks this collider for its overlaps.
    GetComponent<CircleCollider2D>()->SetRadius(m_effectRadius);
    Activate(model, nullptr);
}

void GravityVortex::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    m_model = &model;
    m_activated = true;
    m_effectTimer = m_effectDuration;
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/VeduRir/GravityVortex", GetGameObject());
    // Takes in the blocks that are already inside the circle. The model and the active flag must
    // be set by now, as OnTriggerEnter2D uses both.
    for (const Ref<Collider2D>& collider : GetComponent<CircleCollider2D>()->Overlap()) {
        OnTriggerEnter2D(collider);
    }
}

void GravityVortex::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<BlockObject> block = m_activated && other ? other->GetComponent<BlockObject>() : nullptr;
    // The search of the list keeps a block that is reported twice from being entered twice.
    if (!block || !block->IsAlive() || block->GetGameObject() == GetGameObject() || !block->Body()
        || !block->Body()->IsDynamic() || std::ranges::count(m_affectedBlocks, block) > 0) {
        return;
    }
    const Ref<GravityVortexEffect> effect = GravityVortexEffect::On(*block);
    (effect ? effect : block->AddBehaviour<GravityVortexEffect>(*m_model))->Register(this);
    m_affectedBlocks.push_back(block);
}

void GravityVortex::OnTriggerExit2D(Ref<Collider2D> other)
{
    if (other) {
        LetGo(other->GetComponent<BlockObject>());
    }
}

// Takes the block by value, since Clear passes an element of the very list that is erased from
// here. An empty reference is erased too, but has no effect to unregister from.
void GravityVortex::LetGo(Ref<BlockObject> block)
{
    if (std::erase(m_affectedBlocks, block) > 0 && block) {
        GravityVortexEffect::On(*block)->Unregister(this);
    }
}

void GravityVortex::OnPhysicsStep(float dt, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(dt, model);
    m_effectTimer -= dt;
    if (m_effectTimer <= 0.0f) {
        // This empties the list, so the loop below has nothing left to pull. On later steps Clear
        // returns at once.
        Clear();
    }
    for (const Ref<BlockObject>& block : m_affectedBlocks) {
        if (block && block->IsAlive() && block->Body()->IsAwake()) {
            Pull(*block);
        }
    }
}

void GravityVortex::Pull(BlockObject& block)
{
    constexpr float WeakestPull = 0.25f;
    const Vec3 offset = GetTransform()->Position() - block.GetTransform()->Position();
    const float distance = glm::length(offset);
    const bool isInCore = distance <= m_effectInnerRadius;
    GravityVortexEffect::On(block)->UpdateDamping(this, isInCore ? m_innerDamping : m_outerDamping);
    // Blocks in the core get their damping but no force. Leaving here also keeps a distance of
    // zero out of the division below.
    if (isInCore) {
        return;
    }
    // Falls with the square of the distance, up to the cap. With force 1, radius 5 and cap 3, a
    // distance of 1 gives 3 instead of 5, 4 gives 0.3125, and 4.5 gives about 0.247, which is too
    // weak to count. The mass factor below makes heavy and light blocks accelerate alike.
    const float pull = std::min(m_effectMaxForce, m_effectForce * m_effectRadius / (distance * distance));
    if (pull > WeakestPull) {
        block.Body()->AddForce(Vec2(offset) / distance * pull * block.Body()->Mass() * ForceMultiplier);
    }
}

void GravityVortex::Clear()
{
    if (!std::exchange(m_activated, false)) {
        return;
    }
    while (!m_affectedBlocks.empty()) {
        LetGo(m_affectedBlocks.front());
    }
    GetComponent<BlockObject>()->SetStrength(0.0f);
}

} // namespace tarnwick
