/*
 * Runs a werepig boss whose strength follows a hit point count instead of ordinary collision
 * damage. Start leads to Initialize, which queues the piglet changes for the next frame and starts
 * DelayInit; that waits for the end of the frame, finds the boss and connects contacts and the
 * hammer. Both of these lead to InflictDamage, which reports the health and calls BossDefeat on
 * the last point. The eagle's strike skips the count and goes to the defeat directly. Everything
 * tests m_CurrentHP first, so a beaten boss takes no more hits.
 */
#include "bosses/hitpoints/BossMoonlightPhase2LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "world/pigs/Werepig.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossMoonlightPhase2LevelLogic);

namespace {

constexpr int PigSquashed = 5000;
constexpr std::string_view Immovable = "immovable";

} // namespace

void BossMoonlightPhase2LevelLogic::Describe(Fields& fields)
{
    fields.Add("_regularPigs", _regularPigs);
}

std::vector<std::string> BossMoonlightPhase2LevelLogic::RequiredBlockNames() const
{
    // The boss comes first, then whatever piglet names the field holds, so changing that field
    // changes the required blocks too.
    std::vector<std::string> names = {std::string(DrumletName)};
    names.insert(names.end(), _regularPigs.begin(), _regularPigs.end());
    return names;
}

std::vector<IBossLevel::RequiredChild> BossMoonlightPhase2LevelLogic::RequiredChildren() const
{
    return {{std::string(DrumletName), "", "Werepig"}};
}

void BossMoonlightPhase2LevelLogic::Start()
{
    // Initialize may run before m_BlockSelf is set, because the code it defers does not use that
    // member; only the hit and eagle handlers do.
    Initialize();
    m_BlockSelf = GetComponent<BlockObject>();
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossMoonlightPhase2LevelLogic::ZephrokAttacked);
}

void BossMoonlightPhase2LevelLogic::OnDestroy()
{
    // The subscription lasts until destruction, not just while enabled, which is why
    // ZephrokAttacked checks for itself that the block is active.
    GameEvents::GamePlay::ZephrokHitGround.RemoveAll(this);
}

void BossMoonlightPhase2LevelLogic::Initialize()
{
    // Without a running model no fight begins: the hit points stay at 0, and OnBossHit and
    // InflictDamage turn everything away.
    if (!Bosses::RunningModel()) {
        return;
    }
    Bosses::BeginFight();
    RoutineRunner::DoNextFrame(this, [this] { ClearPigletGoals(); });
    // Stops a setup still waiting from an earlier call, so that two of them do not both connect
    // the boss.
    StopAllRoutines();
    StartRoutine(DelayInit());
}

void BossMoonlightPhase2LevelLogic::ClearPigletGoals() const
{
    // Piglets stop being level goals but still score when destroyed. A name with no block in the
    // scene is skipped.
    for (const std::string& name : _regularPigs) {
        if (const Ref<BlockObject> piglet = FindBlock(name)) {
            piglet->SetIsLevelGoal(false);
            piglet->SetDestroyedScore(PigSquashed);
        }
    }
}

Ref<BlockObject> BossMoonlightPhase2LevelLogic::FindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

Routine BossMoonlightPhase2LevelLogic::DelayInit()
{
    // Set before the wait, so CurrentHP reads 20 at once; until the pig is found, InflictDamage
    // returns without taking a point.
    m_CurrentHP = MaxHitpoints;
    co_await EndOfFrame();
    m_BossPig = FindBlock(DrumletName);
    if (!m_BossPig) {
        co_return;
    }
    m_WerePigBoss = m_BossPig->GetGameObject();
    // Ordinary damage is switched off because InflictDamage sets the strength from the hit points;
    // both together would let the two drift apart.
    m_BossPig->SetTakeDamage(false);
    m_BossPig->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnBossHit(contact); });
    if (const Ref<Werepig> werepig = m_BossPig->GetComponent<Werepig>()) {
        werepig->SetAsBossLevelWerepig();
    }
    const Ref<BossMoonlightPhase2LevelLogic> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2 point) {
            // A hammer hit passes false and so makes no smoke, but it costs one hit point like a
            // touch does.
            if (self) {
                self->InflictDamage(point, false);
            }
        });
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

bool BossMoonlightPhase2LevelLogic::OnBossHit(const Collision2D& contact)
{
    if (m_CurrentHP < 1 || !contact.gameObject) {
        return false;
    }
    const Ref<BlockObject> block = contact.gameObject->GetComponent<BlockObject>();
    // The test looks for the word anywhere in the material name. Such a block costs nothing and is
    // left whole.
    if (block && block->Enabled() && block->MaterialName().find(Immovable) != std::string::npos) {
        return false;
    }
    // The damage comes before the removal, as the hitter's position is needed for the smoke.
    InflictDamage(contact.gameObject->GetTransform()->Position2D(), true);
    if (block && block->Enabled()) {
        block->OnHit(block->MaxStrength());
    } else if (const Ref<Bird> bird = contact.gameObject->GetComponent<Bird>()) {
        bird->OnDelete(false);
    }
    return false;
}

void BossMoonlightPhase2LevelLogic::InflictDamage(Vec2 at, bool showSmokeBuff)
{
    if (m_CurrentHP <= 0 || !m_BossPig) {
        return;
    }
    --m_CurrentHP;
    // The first hit leaves 19 of 20, so 0.95 is reported and the pig keeps 95 percent of its full
    // strength.
    const float fraction = static_cast<float>(m_CurrentHP) / static_cast<float>(MaxHitpoints);
    Bosses::ReportHealth(fraction);
    m_BossPig->SetStrength(fraction * m_BossPig->MaxStrength());
    if (m_CurrentHP < 1) {
        BossDefeat();
        return;
    }
    if (showSmokeBuff) {
        const Ref<BlockDefinition> definition = m_BlockSelf ? m_BlockSelf->JsonDef() : nullptr;
        // Without a definition the loop gets an empty list. The conditional yields a vector of its
        // own, which the loop keeps alive while it runs.
        for (const Ref<GameObject>& effect : definition ? definition->Particles() : std::vector<Ref<GameObject>>{}) {
            if (effect && effect->Name() == "smokeBuff" && EffectFactory::Find()) {
                const Ref<GameObject> smoke = EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, at);
                if (smoke) {
                    // As a child of the pig, the smoke moves along with it.
                    smoke->GetTransform()->SetParent(m_BossPig->GetTransform());
                }
                break;
            }
        }
    }
    AudioWrapper::Instance()->PostEvent("SFX/Characters/MoonlightMayhamBoss/Hit", m_WerePigBoss);
}

void BossMoonlightPhase2LevelLogic::BossDefeat()
{
    ++m_DefeatCount;
    if (m_BossPig) {
        m_BossPig->SetStrength(0.0f);
    }
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->PlayMusic("Music/Stingers/LevelEndBoss");
    audio->PostEvent("SFX/Characters/MoonlightMayhamBoss/Defeat", m_WerePigBoss);
}

void BossMoonlightPhase2LevelLogic::ZephrokAttacked()
{
    // A second eagle attack, or one after the last hit, changes nothing: the defeat runs once.
    if (!m_BlockSelf || !m_BlockSelf->IsActiveAndEnabled() || m_CurrentHP <= 0) {
        return;
    }
    // Zeroed before the defeat runs, so any hit that follows is turned away.
    m_CurrentHP = 0;
    BossDefeat();
    Bosses::ReportHealth(0.0f);
}

float BossMoonlightPhase2LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_BossPig) {
        return std::numeric_limits<float>::infinity();
    }
    const Ref<Collider2D> collider = m_BossPig->BlockCollider();
    if (!collider || !collider->Enabled()) {
        return Length(point - m_BossPig->Position());
    }
    // Measured to the collider's edge, not the centre: a point 5 units from the middle of a pig
    // whose edge is 2 units out is 3 away.
    return Length(point - collider->ClosestPoint(point));
}

} // namespace tarnwick
