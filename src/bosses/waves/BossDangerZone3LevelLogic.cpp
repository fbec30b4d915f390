/*
 * Leads a stage through a chain of events. The first pig's break or the launch of a sardine bird
 * calls OpenWormhole, whose tweens grow the wormhole, then the bubble, and then shrink the
 * wormhole again. When the bubble pops, OnBubblePopped puts two boss pigs and the machine where
 * the bubble showed their images and makes them the new level goals. _pigs holds whichever blocks
 * are to leave by wormhole at the time, and _tweens holds the running animations, so that a
 * restart or the end of the component can cancel them.
 */
#include "bosses/waves/BossDangerZone3LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/waves/DangerZoneBubble.h"
#include "bosses/waves/DangerZoneWormholes.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/score/ScoreFields.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone3LevelLogic);

namespace {

constexpr std::string_view QuietMusic = "Music/Core/MirrorWorldsBossFightQuiet";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view TeleportExit = "SFX/Characters/DangerZoneBoss/TeleportExit";
constexpr std::string_view WormholeAppearDelay = "SFX/Characters/DangerZoneBoss/WormholeAppearDelay";
constexpr std::string_view BubbleAppear = "SFX/Characters/DangerZoneBoss/BubbleAppear";
constexpr std::string_view BubblePop = "SFX/Characters/DangerZoneBoss/BubblePop";
constexpr std::string_view PhaseEnd = "SFX/Characters/DangerZoneBoss/PhaseEnd";
constexpr std::string_view PigletPopped = "PigletPopped";
constexpr std::string_view BubblePopped = "BubblePopped";
constexpr std::string_view MachineDestroyed = "WormholeMachineDestroy";
constexpr float PigletOpeningDelay = 1.5f;
constexpr float SardineOpeningDelay = 0.5f;
constexpr float WormholeGrowTime = 1.5f;
constexpr float BubbleGrowTime = 0.75f;
constexpr float WormholeShrinkTime = 0.4f;
// This value goes straight to the score display when the wormhole opens, while the next one is
// reported as boss health when the machine breaks.
constexpr float ShownHealth = 0.75f;
constexpr float HealthAfterMachine = 0.5f;
constexpr float LeftDamage = 75.0f;
constexpr int BossPigScore = 5000;
constexpr float MachineScale = 0.5f;

} // namespace

void BossDangerZone3LevelLogic::Describe(Fields& fields)
{
    fields.Add("wormholeEffect", wormholeEffect);
    fields.Add("smokeEffect", smokeEffect);
}

std::vector<std::string> BossDangerZone3LevelLogic::RequiredBlockNames() const
{
    return {std::string(Pig1Name), std::string(LargeWormhole), std::string(BigSpaceBubble)};
}

// The percentage is on a scale of hundreds, not a fraction: callers here pass 75 and 100.
void BossDangerZone3LevelLogic::SetDamageLevel(const Ref<BlockObject>& block, float percentage)
{
    DangerZoneWormholes::SetDamageLevel(block, percentage);
}

void BossDangerZone3LevelLogic::Start()
{
    GameEvents::ScoreEvents::ScoreDisplayedToBird.Add(this, &BossDangerZone3LevelLogic::DisplayWormholeToBird);
    Initialize();
    // Set after Initialize but before it is needed, since SetUp and the events it subscribes to
    // come a frame later at the earliest.
    _blockObj = GetComponent<BlockObject>();
}

void BossDangerZone3LevelLogic::OnEnable()
{
    // These two last while the component is enabled, unlike the score event, which is held from
    // Start to OnDestroy. That is why DisplayWormholeToBird has to test for an inactive object
    // itself.
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossDangerZone3LevelLogic::OnZephrokHit);
    GameEvents::GamePlay::BirdLaunched.Add(this, &BossDangerZone3LevelLogic::OnBirdLaunched);
}

void BossDangerZone3LevelLogic::OnDisable()
{
    GameEvents::GamePlay::ZephrokHitGround.RemoveAll(this);
    GameEvents::GamePlay::BirdLaunched.RemoveAll(this);
}

void BossDangerZone3LevelLogic::OnDestroy()
{
    GameEvents::ScoreEvents::ScoreDisplayedToBird.RemoveAll(this);
    // The tweens call back into this component when they complete, so none may outlive it.
    StopAllTweens();
}

void BossDangerZone3LevelLogic::StopAllTweens()
{
    for (const Tween& tween : _tweens) {
        tween.Cancel();
    }
    _tweens.clear();
}

void BossDangerZone3LevelLogic::Initialize()
{
    StopAllRoutines();
    StopAllTweens();
    // Without a running model neither the music nor the setup starts.
    if (!Bosses::RunningModel()) {
        return;
    }
    AudioWrapper::Instance()->PlayMusic(QuietMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossDangerZone3LevelLogic::SetUp()
{
    _pig1 = Bosses::FindBlock(Pig1Name);
    _largeWormhole = Bosses::FindBlock(LargeWormhole);
    _bigSpaceBubble = Bosses::FindBlock(BigSpaceBubble);
    _pigs = {_pig1};
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    const bool eagleMode = model && model->Options() && model->Options()->IsMultiStageEagleMode;
    // In eagle mode the pig's break does not open the wormhole; the launch of a sardine still
    // does.
    if (_pig1 && !eagleMode) {
        DangerZoneWormholes::MapDestroyEvent(_pig1, PigletPopped);
        _pig1->SubscribeTo(this, [this](const std::string& name) { OnPigletPopped(name); });
    }
    SetWormholeEffects();
    if (_bigSpaceBubble) {
        DangerZoneWormholes::MapDestroyEvent(_bigSpaceBubble, BubblePopped);
        _bigSpaceBubble->SubscribeTo(this, [this](const std::string& name) { OnBubblePopped(name); });
        if (const Ref<BossDangerZone3BubbleAi> ai = _bigSpaceBubble->GetComponent<BossDangerZone3BubbleAi>()) {
            ai->Initialize();
        }
        if (const Ref<Collider2D> collider = _bigSpaceBubble->BlockCollider()) {
            // The bubble cannot be touched until OnWormholeAppeared turns the collider on. The
            // hammer's distance test below reads the same flag, so it ignores the bubble until
            // then too.
            collider->SetEnabled(false);
        }
    }
    if (_largeWormhole) {
        // Scaled to nothing so that OpenWormhole can grow it to full size.
        _largeWormhole->GetTransform()->SetLocalScale(0.0f);
    }
    // An existing handler is used again, so a repeated setup does not add a second one.
    Ref<BossHammerHandler> hammer = GetComponent<BossHammerHandler>();
    if (!hammer) {
        hammer = GetGameObject()->AddComponent<BossHammerHandler>();
    }
    hammer->Initialize(
        {},
        [this](Vec2 point) {
            const Ref<Collider2D> collider = _bigSpaceBubble ? _bigSpaceBubble->BlockCollider() : nullptr;
            if (!Bosses::IsInWorld(_bigSpaceBubble) || !collider || !collider->Enabled()) {
                return std::numeric_limits<float>::infinity();
            }
            // The distance runs to the nearest point of the bubble and not to its centre: from (0,
            // 0) with the nearest point at (3, 4) it is 5.
            return Length(point - collider->ClosestPoint(point));
        },
        [this](Vec2) {
            if (Bosses::IsInWorld(_bigSpaceBubble)) {
                // Breaks the bubble through an ordinary hit, so its destroy event leads to
                // OnBubblePopped just as a bird's hit would.
                _bigSpaceBubble->OnHit(_bigSpaceBubble->MaxStrength());
            }
        });
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

void BossDangerZone3LevelLogic::SetWormholeEffects()
{
    for (const Ref<BlockObject>& pig : _pigs) {
        DangerZoneWormholes::MarkLeaver(pig, wormholeEffect);
    }
}

void BossDangerZone3LevelLogic::OnPigletPopped(const std::string&)
{
    OpenWormhole(PigletOpeningDelay);
}

void BossDangerZone3LevelLogic::OnBirdLaunched(Ref<IBird> bird)
{
    if (bird && bird->GetBirdType() == BirdType::ZephrokSardine) {
        OpenWormhole(SardineOpeningDelay);
    }
}

// For the pig's delay of 1.5 the wormhole is full at 3.0, the bubble at 3.75, and the wormhole is
// gone at 4.15. For the sardine's 0.5 these are 2.0, 2.75 and 3.15.
void BossDangerZone3LevelLogic::OpenWormhole(float delay)
{
    if (_bigSpaceBubble) {
        AudioWrapper::Instance()->PostEvent(TeleportExit, _bigSpaceBubble->GetGameObject());
        if (const Ref<BossDangerZone3BubbleAi> ai = _bigSpaceBubble->GetComponent<BossDangerZone3BubbleAi>()) {
            // The smoke hangs on the bubble's image of the machine for now; ReattachSmoke moves it
            // to the real machine after the pop.
            AttachSmoke(ai->TransformMachine());
        }
    }
    AudioWrapper::Instance()->PostEvent(WormholeAppearDelay);
    if (_largeWormhole) {
        // The completion of this tween is what brings the bubble, so cancelling it holds back the
        // rest of the chain as well.
        AddTween(Tweens::Scale(_largeWormhole->GetTransform(), 1.0f, WormholeGrowTime)
                     .SetDelay(delay)
                     .SetEase(Ease::OutCubic)
                     .OnComplete(this, &BossDangerZone3LevelLogic::OnWormholeAppeared));
    }
    if (const Ref<ScoreFields> score = PopupHost::Get<ScoreFields>()) {
        score->ChangeScoreToBossHealth(ShownHealth);
    }
}

void BossDangerZone3LevelLogic::OnWormholeAppeared()
{
    // The bubble can leave the world while the wormhole is still growing; nothing is left to show
    // then.
    if (!Bosses::IsInWorld(_bigSpaceBubble)) {
        return;
    }
    if (const Ref<Collider2D> collider = _bigSpaceBubble->BlockCollider()) {
        // Turned on before the growth starts, so the bubble can be hit while it is still small.
        collider->SetEnabled(true);
    }
    AddTween(Tweens::Scale(_bigSpaceBubble->GetTransform(), 1.0f, BubbleGrowTime)
                 .SetEase(Ease::OutCubic)
                 .OnComplete(this, &BossDangerZone3LevelLogic::OnSpaceBubbleAppeared));
    if (_largeWormhole) {
        AudioWrapper::Instance()->PostEvent(BubbleAppear, _largeWormhole->GetGameObject());
    }
}

void BossDangerZone3LevelLogic::OnSpaceBubbleAppeared()
{
    if (_largeWormhole) {
        AddTween(Tweens::Scale(_largeWormhole->GetTransform(), 0.0f, WormholeShrinkTime).SetEase(Ease::InCubic));
    }
}

void BossDangerZone3LevelLogic::OnZephrokHit()
{
    if (Bosses::IsInWorld(_bigSpaceBubble)) {
        SetDamageLevel(_bigSpaceBubble, 100.0f);
    }
}

void BossDangerZone3LevelLogic::AttachSmoke(const Ref<Transform>& root)
{
    _smoke = DangerZoneWormholes::AttachSmoke(smokeEffect, root);
}

// Moves the smoke to a new parent and keeps its size on screen. It does nothing if no smoke was
// attached or there is no new root.
void BossDangerZone3LevelLogic::ReattachSmoke(const Ref<Transform>& newRoot)
{
    if (!_smoke || !newRoot) {
        return;
    }
    const Ref<Transform> smoke = _smoke->GetTransform();
    // Must be read before SetParent, because the world scale changes with the parent.
    const Vec3 worldScale = smoke->LossyScale();
    const Vec3 parentScale = newRoot->LossyScale();
    smoke->SetParent(newRoot);
    smoke->SetLocalPosition(Vec3(0.0f));
    // World scale is local times parent scale, so the local scale is the quotient: smoke of world
    // scale 1.0 under a parent of 0.5 gets 2.0. A parent scale of 0 would divide by zero, so the
    // world scale is used as it is.
    const auto share = [](float world, float parent) { return parent == 0.0f ? world : world / parent; };
    smoke->SetLocalScale(Vec3(
        share(worldScale.x, parentScale.x), share(worldScale.y, parentScale.y), share(worldScale.z, parentScale.z)));
}

// Finds a spawned block by name and moves it onto its image in the bubble. Without an image the
// block stays where it was spawned; without a block the result is empty.
Ref<BlockObject> BossDangerZone3LevelLogic::TakeImagePlace(std::string_view name, const Ref<Transform>& image)
{
    const Ref<BlockObject> block = Bosses::FindBlock(name);
    if (!block) {
        return {};
    }
    if (image) {
        if (const Ref<Rigidbody2D> body = block->GetComponent<Rigidbody2D>()) {
            // Body and transform are both set, so that physics and picture agree at once and
            // neither pulls the block back to its spawn point.
            body->SetPosition(image->Position2D());
            body->SetRotation(image->Angle());
        }
        block->GetTransform()->SetPositionAndAngle(image->Position2D(), image->Angle());
    }
    return block;
}

void BossDangerZone3LevelLogic::OnBubblePopped(const std::string&)
{
    // The first pig's part is over; the list is filled again below with the blocks that were
    // spawned.
    _pigs.clear();
    AudioWrapper::Instance()->PostEvent(BubblePop, _bigSpaceBubble ? _bigSpaceBubble->GetGameObject() : nullptr);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    AudioWrapper::Instance()->PostEvent(PhaseEnd);
    if (_blockObj) {
        // The component's own block hands its part as goal over to the spawned blocks, which
        // become goals below.
        _blockObj->SetIsLevelGoal(false);
    }
    const Ref<BossDangerZone3BubbleAi> ai
        = _bigSpaceBubble ? _bigSpaceBubble->GetComponent<BossDangerZone3BubbleAi>() : nullptr;
    // Calls the given getter on the bubble's component, or gives an empty transform when there is
    // none, which TakeImagePlace accepts.
    const auto image = [&ai](Ref<Transform> (BossDangerZone3BubbleAi::*get)() const) {
        return ai ? ((*ai).*get)() : Ref<Transform>();
    };
    // A spawned block that is missing is left out; the others still come. The bubble's kind spawns them through the
    // factory, which makes no block a goal and gives it no level bounds: they take both here, as they are now what is
    // left to beat.
    const auto makeTarget = [this](const Ref<BlockObject>& block) {
        if (_blockObj) {
            block->SetSettings(_blockObj->Settings());
        }
        block->SetIsLevelGoal(true);
    };
    for (const auto& [name, get] : {std::pair{GorlothName, &BossDangerZone3BubbleAi::TransformGorloth},
             std::pair{BrumwaldSnouvenName, &BossDangerZone3BubbleAi::TransformBrumwald}}) {
        if (const Ref<BlockObject> pig = TakeImagePlace(name, image(get))) {
            makeTarget(pig);
            pig->SetDestroyedScore(BossPigScore);
            SetDamageLevel(pig, LeftDamage);
            _pigs.push_back(pig);
        }
    }
    if (const Ref<BlockObject> machine
        = TakeImagePlace(WormholeMachineName, image(&BossDangerZone3BubbleAi::TransformMachine))) {
        makeTarget(machine);
        // The scale must be set before ReattachSmoke, which divides by the machine's scale at that
        // moment; the other way round the smoke would shrink with the machine.
        machine->GetTransform()->SetLocalScale(MachineScale);
        SetDamageLevel(machine, LeftDamage);
        ReattachSmoke(machine->GetTransform());
        // The machine joins the pigs in the list so that it is marked as a leaver too.
        _pigs.push_back(machine);
        DangerZoneWormholes::MapDestroyEvent(machine, MachineDestroyed);
        machine->SubscribeTo(this, &BossDangerZone3LevelLogic::WormholeMachineDestroy);
    }
    // Runs after the list is filled, so the new blocks get the mark that the first pig got in
    // SetUp.
    SetWormholeEffects();
}

void BossDangerZone3LevelLogic::WormholeMachineDestroy(const std::string&)
{
    // Only the health changes here; the machine is one goal among the spawned ones, and the pigs
    // still have to be beaten.
    Bosses::ReportHealth(HealthAfterMachine);
}

void BossDangerZone3LevelLogic::DisplayWormholeToBird(Ref<Bird> bird)
{
    // After the pop the component's block is no longer a goal, but it still has to be in the world
    // for birds to be sent through.
    if (!bird || !Bosses::IsInWorld(_blockObj) || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    DangerZoneWormholes::SendBirdThrough(*this, bird, wormholeEffect);
}

} // namespace tarnwick
