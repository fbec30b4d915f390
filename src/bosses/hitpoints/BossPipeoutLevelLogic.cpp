/*
 * Wears down one heavy pig by counting hard knocks, with its strength set from the count. Start
 * leads through Initialize to DelayInit, which waits for the end of the frame, finds the pig and
 * connects contacts and the hammer. Both spend single points through InflictDamage, while the
 * eagle event, heard only while the component is enabled, takes all that are left.
 */
#include "bosses/hitpoints/BossPipeoutLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarnwick {

REGISTER_COMPONENT(BossPipeoutLevelLogic);

std::vector<std::string> BossPipeoutLevelLogic::RequiredBlockNames() const
{
    return {std::string(DrumletName)};
}

void BossPipeoutLevelLogic::Start()
{
    // Until this is set, an eagle strike is ignored by ZephrokAttacked, which needs the block to
    // be active.
    m_BlockSelf = GetComponent<BlockObject>();
    Initialize();
}

void BossPipeoutLevelLogic::OnEnable()
{
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossPipeoutLevelLogic::ZephrokAttacked);
}

void BossPipeoutLevelLogic::OnDisable()
{
    GameEvents::GamePlay::ZephrokHitGround.Remove(this, &BossPipeoutLevelLogic::ZephrokAttacked);
}

void BossPipeoutLevelLogic::Initialize()
{
    if (!HitPoints::LevelIsRunning()) {
        return;
    }
    Bosses::BeginFight();
    StopAllRoutines();
    StartRoutine(DelayInit());
}

Ref<BlockObject> BossPipeoutLevelLogic::TryFindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

Routine BossPipeoutLevelLogic::DelayInit()
{
    // The count is full again before the wait, while the pig is looked up only after it.
    m_CurrentHP = MaxHitpoints;
    co_await EndOfFrame();
    m_Drumlet = TryFindBlock(DrumletName);
    if (!m_Drumlet) {
        Log::Error("Could not find boss block '{}'", DrumletName);
        co_return;
    }
    m_Drumlet->SetTakeDamage(false);
    m_Drumlet->SetIsLevelGoal(true);
    m_Drumlet->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnBossHit(contact); });
    if (const Ref<Rigidbody2D> body = m_Drumlet->Body()) {
        // Automatic mass goes off first, since it would otherwise derive the mass from the
        // colliders in place of the fixed 400.
        body->SetUseAutoMass(false);
        body->SetMass(DrumletMass);
    }
    HitPoints::DemotePiglettes(m_Drumlet);
    HitPoints::SupportHammer(Ref<BossPipeoutLevelLogic>(this), {m_Drumlet},
        &BossPipeoutLevelLogic::GetBossDistanceFromPoint, &BossPipeoutLevelLogic::HammerHit);
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

bool BossPipeoutLevelLogic::OnBossHit(const Collision2D& contact)
{
    const Ref<BlockObject> hitterBlock = contact.gameObject ? contact.gameObject->GetComponent<BlockObject>() : nullptr;
    const bool staticBlock
        = hitterBlock && hitterBlock->Body() && hitterBlock->Body()->BodyType() == RigidbodyType2D::Static;
    // Exactly 10 units a second counts, 9.9 does not. A hitter that is no block, or a block
    // without a body, is not static and can score.
    if (HitPoints::RelativeSpeed(contact) >= DamageThreshold && !staticBlock) {
        InflictDamage();
        AudioWrapper::Instance()->PostEvent(HitPoints::WhiskrelHit, GetGameObject());
    }
    // Comes last because the speed and body type are read from the hitter, and runs for soft
    // touches too.
    HitPoints::RemoveHitter(contact);
    return false;
}

void BossPipeoutLevelLogic::InflictDamage()
{
    if (m_CurrentHP < 1) {
        return;
    }
    --m_CurrentHP;
    const float fraction = static_cast<float>(m_CurrentHP) / static_cast<float>(MaxHitpoints);
    Bosses::ReportHealth(fraction);
    if (!m_Drumlet) {
        return;
    }
    if (m_CurrentHP > 0) {
        // The floor of 1 keeps a pig with points left from dropping too low: at 1 of 6 with a full
        // strength of 3, the share is 0.5 and is raised to 1. Only the last point gives 0.
        m_Drumlet->SetStrength(std::max(fraction * m_Drumlet->MaxStrength(), 1.0f));
    } else {
        m_Drumlet->SetStrength(0.0f);
    }
}

void BossPipeoutLevelLogic::BossDefeat()
{
    if (m_Drumlet) {
        m_Drumlet->SetStrength(0.0f);
    }
}

void BossPipeoutLevelLogic::ZephrokAttacked()
{
    if (!m_BlockSelf || !m_BlockSelf->IsActiveAndEnabled() || m_CurrentHP <= 0) {
        return;
    }
    // Spending the whole count also makes a second strike, or a later knock, change nothing.
    m_CurrentHP = 0;
    if (m_Drumlet) {
        m_Drumlet->SetStrength(0.0f);
    }
    Bosses::ReportHealth(0.0f);
}

float BossPipeoutLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return HitPoints::DistanceTo(m_Drumlet, point);
}

void BossPipeoutLevelLogic::HammerHit(Vec2 /*point*/)
{
    // The hammer has no speed to pass: each hit costs one point wherever it lands.
    InflictDamage();
}

} // namespace tarnwick
