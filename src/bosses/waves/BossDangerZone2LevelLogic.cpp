/*
 * Ends a stage in a timed scene once the wormhole machine breaks. SetUp finds the blocks a frame
 * after Initialize, makes the machine and the two bosses level goals and gathers the pigs in
 * m_pigs. The machine's destroy event sets m_killed and starts AfterMachineDestroy, which moves
 * the camera, opens a wormhole and then breaks the pigs that are goals, one by one. Separately,
 * each bird that the scoring shows is sent through a wormhole while the component's block is still
 * in the world.
 */
#include "bosses/waves/BossDangerZone2LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/waves/DangerZoneWormholes.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "platform/Engine.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone2LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/MirrorWorldsBossFight";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view BlackholeAppear = "SFX/Gameplay/BlackholeAppear";
constexpr std::string_view TeleportExit = "SFX/Characters/DangerZoneBoss/TeleportExit";
constexpr std::string_view MachineDestroyed = "WormholeMachineDestroy";
constexpr float HealthAfterMachine = 0.75f;
/// Real seconds of the leave sequence.
constexpr float LookAtMachine = 0.2f;
constexpr float WormholeOpens = 1.0f;
constexpr float ZoomOut = 0.5f;
constexpr float MinLeaveGap = 0.05f;
constexpr float MaxLeaveGap = 0.15f;

} // namespace

void BossDangerZone2LevelLogic::Describe(Fields& fields)
{
    fields.Add("m_wormholeEffect", m_wormholeEffect);
}

std::vector<std::string> BossDangerZone2LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{
        std::string(WormholeMachineName), std::string(GorlothName), std::string(BrumwaldSnouvenName)};
    names.insert(names.end(), PigletNames.begin(), PigletNames.end());
    return names;
}

void BossDangerZone2LevelLogic::Start()
{
    Initialize();
    GameEvents::ScoreEvents::ScoreDisplayedToBird.Add(this, &BossDangerZone2LevelLogic::DisplayWormholeToBird);
    m_blockObj = GetComponent<BlockObject>();
}

void BossDangerZone2LevelLogic::OnDestroy()
{
    GameEvents::ScoreEvents::ScoreDisplayedToBird.RemoveAll(this);
}

void BossDangerZone2LevelLogic::Initialize()
{
    m_killed = false;
    StopAllRoutines();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossDangerZone2LevelLogic::SetUp()
{
    m_wormholeMachine = Bosses::FindBlock(WormholeMachineName);
    m_gorlothPig = Bosses::FindBlock(GorlothName);
    m_brumwaldSnouven = Bosses::FindBlock(BrumwaldSnouvenName);
    if (m_wormholeMachine) {
        // The destroy event needs its name before the machine breaks, as that name is what the
        // subscription below receives.
        DangerZoneWormholes::MapDestroyEvent(m_wormholeMachine, MachineDestroyed);
        m_wormholeMachine->SubscribeTo(this, [this](const std::string& name) { WormholeMachineDestroy(name); });
        m_wormholeMachine->SetTakeDamage(true);
        m_wormholeMachine->SetIsLevelGoal(true);
    }
    for (const Ref<BlockObject>& boss : {m_gorlothPig, m_brumwaldSnouven}) {
        if (boss) {
            boss->SetIsLevelGoal(true);
        }
    }
    // This order is also the order of leaving: the two bosses, then the piglets. A boss that was
    // not found stays in the list as null, so the loops over it test each entry.
    m_pigs = {m_gorlothPig, m_brumwaldSnouven};
    for (const Ref<BlockObject>& piglet : Bosses::FindBlocks(PigletNames)) {
        m_pigs.push_back(piglet);
    }
    // Has to follow the goal flags set above, because it marks only pigs that are goals. Piglets
    // get no flag here, so they are marked and leave only if they are goals already.
    SetWormholeEffects();
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

void BossDangerZone2LevelLogic::SetWormholeEffects()
{
    for (const Ref<BlockObject>& pig : m_pigs) {
        if (pig && pig->IsLevelGoal()) {
            DangerZoneWormholes::MarkLeaver(pig, m_wormholeEffect);
            AudioWrapper::Instance()->PostEvent(BlackholeAppear, pig->GetGameObject());
        }
    }
    if (m_wormholeMachine && m_wormholeMachine->JsonDef()) {
        m_wormholeMachine->JsonDef()->Data().scoreGradient = GradientType::Teleport;
    }
}

void BossDangerZone2LevelLogic::WormholeMachineDestroy(const std::string&)
{
    // The scene must run once: a second event would start a second routine over the same pigs.
    if (m_killed) {
        return;
    }
    m_killed = true;
    Bosses::ReportHealth(HealthAfterMachine);
    StartRoutine(AfterMachineDestroy());
}

Routine BossDangerZone2LevelLogic::AfterMachineDestroy()
{
    // Read once before the waits, so that the camera and the wormhole use the same point. Without
    // a machine it is the origin.
    const Vec2 machineAt = m_wormholeMachine ? m_wormholeMachine->Position() : Vec2(0.0f);
    const Ref<CameraManager> camera = CameraManager::Find();
    if (camera) {
        // The running camera movement is stopped first, so that it does not compete with the new
        // target.
        camera->StopMovingAndZooming();
        camera->SetTargetPosition(machineAt);
    }
    co_await RealSeconds(LookAtMachine);

    DangerZoneWormholes::SpawnEffect(m_wormholeEffect, machineAt);
    AudioWrapper::Instance()->PostEvent(BlackholeAppear, m_wormholeEffect);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    co_await RealSeconds(WormholeOpens);

    // The camera is looked up again because 1.2 seconds have passed since the first look, and it
    // may have been replaced or removed.
    if (const Ref<CameraManager> later = CameraManager::Find()) {
        later->ZoomAllOut();
    }
    co_await RealSeconds(ZoomOut);

    // The first pig goes 1.7 seconds after the routine starts (0.2 + 1.0 + 0.5). With seven pigs
    // there are six gaps before the last one, which goes between 2.0 and 2.6 seconds.
    for (const Ref<BlockObject>& pig : m_pigs) {
        // Tested at each pig's turn and not beforehand, since a pig can be beaten during the
        // waits.
        if (Bosses::IsInWorld(pig) && pig->IsLevelGoal()) {
            pig->OnHit(pig->MaxStrength());
            AudioWrapper::Instance()->PostEvent(TeleportExit, pig->GetGameObject());
        }
        // A pig that has gone already still costs its pause: the line keeps its pace.
        co_await RealSeconds(Random::Range(MinLeaveGap, MaxLeaveGap));
    }
}

void BossDangerZone2LevelLogic::DisplayWormholeToBird(Ref<Bird> bird)
{
    // The score event is global and can arrive after the stage's block is gone or while the object
    // is inactive; the bird is then left alone.
    if (!bird || !Bosses::IsInWorld(m_blockObj) || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    DangerZoneWormholes::SendBirdThrough(*this, bird, m_wormholeEffect);
}

} // namespace tarnwick
