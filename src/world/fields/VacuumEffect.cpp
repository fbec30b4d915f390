/*
 * Freezes or thaws a pig by comparing what protects it with whether it is freezing now. Gravity
 * fields report through ApplyGravity, bubbles are taken from the pig's joints in the first
 * LateUpdate that finds a level, and UpdateFreeze weighs both lists. Reset has to run first, since
 * it binds the block that the rest works on.
 */
#include "world/fields/VacuumEffect.h"

#include "abilities/explosives/PigFreezing.h"
#include "model/GameController.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(VacuumEffect);

namespace {

constexpr float SecondsToDissolve = 2.0f;

} // namespace

bool VacuumEffect::IsBubble(const BlockObject& block)
{
    return block.MaterialName() == "bubble";
}

void VacuumEffect::Reset()
{
    m_Self = GetComponent<BlockObject>();
    m_Initialized = false;
    m_Fields.clear();
    m_Bubbles.clear();
    m_FreezeRoutine.reset();
}

void VacuumEffect::ApplyGravity(Ref<GravityField> field, bool enable)
{
    // Erasing first keeps a field that reports entry twice from being listed twice, so one exit is
    // enough to drop it.
    std::erase(m_Fields, field);
    if (enable) {
        m_Fields.push_back(field);
    }
    // Until the first LateUpdate the bubbles are unknown, and a pig inside one would look
    // unprotected and start to freeze.
    if (m_Initialized) {
        UpdateFreeze();
    } else {
        Log::Info("{} not yet initialized, (un)freezing delayed", ObjectName());
    }
}

void VacuumEffect::UpdateFreeze()
{
    // A pig that dies leaves its fields too.
    if (!m_Self->IsAlive() || m_Self->IsDoomed()) {
        return;
    }
    const auto isAlive = [](Ref<BlockObject> bubble) { return bubble && bubble->IsAlive(); };
    const bool isProtected = !m_Fields.empty() || std::ranges::any_of(m_Bubbles, isAlive);
    if (isProtected && IsFreezing()) {
        Thaw();
    } else if (!isProtected && !IsFreezing() && PigFreezing::Freeze(*m_Self)) {
        // The handle doubles as the freezing flag. If Freeze returns false it stays unset, and the
        // next update tries again.
        m_FreezeRoutine = m_Self->StartGradualSelfDestroying(SecondsToDissolve);
    }
}

void VacuumEffect::PopBubble()
{
    for (const Ref<BlockObject>& bubble : m_Bubbles) {
        if (bubble) {
            bubble->SetStrength(0.0f);
        }
    }
}

void VacuumEffect::LateUpdate()
{
    if (!m_Self || !GameController::Instance()->GameModel()) {
        return;
    }
    if (!std::exchange(m_Initialized, true)) {
        CollectBubbles();
    }
    UpdateFreeze();
}

void VacuumEffect::CollectBubbles()
{
    for (const BlockObject::JointConnection& connection : m_Self->JointConnections()) {
        const Ref<BlockObject> farEnd = connection.GetOther(m_Self);
        if (farEnd && IsBubble(*farEnd)) {
            m_Bubbles.push_back(farEnd);
        }
    }
}

void VacuumEffect::Thaw()
{
    PigFreezing::Thaw(*m_Self);
    m_FreezeRoutine->Stop();
    m_FreezeRoutine.reset();
}

} // namespace tarnwick
