/*
 * Lets several vortices share one block's gravity and damping. The first Register saves the body's
 * values and makes it weightless, UpdateDamping records what each vortex wants, and Hold imposes
 * the largest of these. When the last vortex unregisters or the block is deleted, Release puts the
 * saved values back. A filled m_sources means that the effect is running, so a newly added
 * component must be registered before On can find it.
 */
#include "abilities/gravity/GravityVortexEffect.h"

#include "abilities/gravity/GravityVortex.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick {

REGISTER_COMPONENT(GravityVortexEffect);

Ref<GravityVortexEffect> GravityVortexEffect::On(const BlockObject& block)
{
    for (const Ref<GravityVortexEffect>& effect : block.GetComponents<GravityVortexEffect>()) {
        if (!effect->m_sources.empty()) {
            return effect;
        }
    }
    return {};
}

void GravityVortexEffect::Register(Ref<GravityVortex> vortex)
{
    if (std::ranges::count(m_sources, vortex, &Source::vortex) > 0) {
        return;
    }
    // Only the first vortex saves the values. A later one would read the zero gravity and the
    // damping imposed here.
    if (m_sources.empty()) {
        m_rb = GetComponent<BlockObject>()->Body();
        m_originalGravity = m_rb->GravityScale();
        m_originalDamping = {m_rb->LinearDamping(), m_rb->AngularDamping()};
        m_rb->SetGravityScale(0.0f);
    }
    // Until its first UpdateDamping a vortex asks for the block's own damping.
    m_sources.push_back({vortex, m_originalDamping});
}

void GravityVortexEffect::Unregister(Ref<GravityVortex> vortex)
{
    // A vortex that is not registered changes nothing, so Release cannot run again on an effect
    // that has ended.
    if (std::erase_if(m_sources, [vortex](const Source& source) { return source.vortex == vortex; }) == 0) {
        return;
    }
    if (m_sources.empty()) {
        Release();
    } else {
        Hold();
    }
}

void GravityVortexEffect::UpdateDamping(Ref<GravityVortex> vortex, Damping damping)
{
    if (const auto source = std::ranges::find(m_sources, vortex, &Source::vortex); source != m_sources.end()) {
        source->damping = damping;
        Hold();
    }
}

void GravityVortexEffect::OnPhysicsStep(float, GameModelTarnwick&)
{
    if (!m_sources.empty()) {
        // Repeated each step, so values set from elsewhere are overwritten and not remembered.
        Hold();
    }
}

void GravityVortexEffect::OnDelete(GameModelTarnwick&)
{
    if (m_sources.empty()) {
        return;
    }
    // The list is emptied first, so the effect already counts as ended while the vortices are
    // told. They only erase the block from their lists and do not call Unregister.
    for (const Source& source : std::exchange(m_sources, {})) {
        if (source.vortex) {
            source.vortex->NotifyBlockDestroyed(GetComponent<BlockObject>());
        }
    }
    Release();
}

void GravityVortexEffect::Hold() const
{
    // Linear and angular are compared separately: 0.1 and 0 from one vortex with 0 and 0.3 from
    // another give 0.1 and 0.3.
    Damping strongest;
    for (const Source& source : m_sources) {
        strongest.linear = std::max(strongest.linear, source.damping.linear);
        strongest.angular = std::max(strongest.angular, source.damping.angular);
    }
    Impose(0.0f, strongest);
}

void GravityVortexEffect::Impose(float gravityScale, Damping damping) const
{
    if (m_rb->GravityScale() != gravityScale) {
        m_rb->SetGravityScale(gravityScale);
    }
    if (m_rb->LinearDamping() != damping.linear || m_rb->AngularDamping() != damping.angular) {
        m_rb->SetLinearDamping(damping.linear);
        m_rb->SetAngularDamping(damping.angular);
    }
}

void GravityVortexEffect::Release()
{
    Impose(m_originalGravity, m_originalDamping);
    // Or it would sleep on in mid-air.
    m_rb->WakeUp();
    GetComponent<BlockObject>()->DestroyBehaviour(this);
}

} // namespace tarnwick
