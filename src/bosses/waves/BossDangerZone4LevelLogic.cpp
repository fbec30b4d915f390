/*
 * Runs the fourth danger-zone boss stage as a chain of routines, tweens and block events. Start
 * resets the state, and a frame later SetUp looks up the stage's blocks, arms the bubble and
 * launches the opening sequence. From there each step hands on to the next: the pigs are created,
 * the large wormhole grows, the end of its tween grows the bubble, and the bubble's pop starts the
 * leaving sequence. m_enemies links the two sequences: SetUp and the opening fill it, and the
 * leaving one goes through it. m_killed lets the pop count only once.
 */
#include "bosses/waves/BossDangerZone4LevelLogic.h"

#include "abilities/laser/LaserRush.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/waves/DangerZoneBubble.h"
#include "bosses/waves/DangerZoneWormholes.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/score/ScoreFields.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone4LevelLogic);

namespace {

constexpr std::string_view QuietMusic = "Music/Core/MirrorWorldsBossFightQuiet";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view BlackholeAppear = "SFX/Gameplay/BlackholeAppear";
constexpr std::string_view TeleportExit = "SFX/Characters/DangerZoneBoss/TeleportExit";
constexpr std::string_view BubblePop = "SFX/Characters/DangerZoneBoss/BubblePop";
constexpr std::string_view BubblePopped = "BubblePopped";
/// Real seconds of the opening.
constexpr float ReplaceDelay = 1.25f;
constexpr float ArrivalDelay = 0.3f;
/// Game seconds.
constexpr float WormholeDelay = 0.5f;
// Counted from the moment the large wormhole starts to grow. The wormhole takes 1.0 s and the
// bubble another 1.0 s after it, so at 1.5 s the bar changes about half-way through the bubble's
// growth time.
constexpr float ShowHealthDelay = 1.5f;
constexpr float GrowTime = 0.75f;
constexpr float WormholeGrowTime = 1.0f;
constexpr float WormholeScale = 0.75f;
constexpr float BubbleGrowTime = 1.0f;
constexpr float WormholeShrinkTime = 0.5f;
// The percent of full strength dealt to each new pig, not the percent left: 75 takes three
// quarters and leaves one.
constexpr float LeftDamage = 75.0f;
constexpr float ShownHealth = 0.5f;
constexpr float HealthAfterPop = 0.25f;
/// Real seconds of the leave sequence.
constexpr float AfterPop = 0.2f;
constexpr float AfterExitWormhole = 0.5f;
constexpr float ZoomOut = 0.5f;
// The leave sequence waits one random gap per entry of m_enemies, so five entries take between
// 0.25 and 0.75 s.
constexpr float MinLeaveGap = 0.05f;
constexpr float MaxLeaveGap = 0.15f;

// Gives 0 for a missing block or one without a circle, so ReplacePosition then treats that block
// as a point.
float CircleRadius(const Ref<BlockObject>& block)
{
    const Ref<CircleCollider2D> circle = block ? block->GetComponent<CircleCollider2D>() : nullptr;
    return circle ? circle->Radius() : 0.0f;
}

Vec2 CircleOffset(const Ref<BlockObject>& block)
{
    const Ref<CircleCollider2D> circle = block ? block->GetComponent<CircleCollider2D>() : nullptr;
    return circle ? circle->Offset() : Vec2(0.0f);
}

} // namespace

void BossDangerZone4LevelLogic::Describe(Fields& fields)
{
    fields.Add("m_wormholeEffect", m_wormholeEffect);
    fields.Add("smokeEffect", smokeEffect);
}

std::vector<std::string> BossDangerZone4LevelLogic::RequiredBlockNames() const
{
    return {std::string(EagleToReplaceName1), std::string(EagleToReplaceName2), std::string(Eagle3Name),
        std::string(Eagle4Name), std::string(Eagle5Name), std::string(WormholeBubbleName), std::string(LargeWormhole)};
}

// Both blocks must exist. With radii 3 and 2 and a new offset of (0.5, 0.25), the shift is (-0.5,
// -1.25); the new circle's centre then lies 1 below the old position and its bottom 3 below, the
// same as the old circle's. The replaced block's own offset plays no part.
Vec2 BossDangerZone4LevelLogic::ReplacePosition(const Ref<BlockObject>& replaced, const Ref<BlockObject>& newBlock)
{
    const float r1 = CircleRadius(replaced);
    const float r2 = CircleRadius(newBlock);
    const Vec2 offset = CircleOffset(newBlock);
    return replaced->Position() + Vec2(-offset.x, -(r1 - r2 + offset.y));
}

void BossDangerZone4LevelLogic::SetDamageLevel(const Ref<BlockObject>& block, float percentage)
{
    DangerZoneWormholes::SetDamageLevel(block, percentage);
}

void BossDangerZone4LevelLogic::Start()
{
    Initialize();
    GameEvents::ScoreEvents::ScoreDisplayedToBird.Add(this, &BossDangerZone4LevelLogic::DisplayWormholeToBird);
    m_blockObj = GetComponent<BlockObject>();
}

void BossDangerZone4LevelLogic::OnDestroy()
{
    GameEvents::ScoreEvents::ScoreDisplayedToBird.RemoveAll(this);
    StopAllTweens();
}

// Cancelling keeps a completion callback from acting on a stage that is being reset or destroyed.
// Finished tweens stay in the list until this call, so Cancel also reaches tweens that have
// already run out.
void BossDangerZone4LevelLogic::StopAllTweens()
{
    for (const Tween& tween : _tweens) {
        tween.Cancel();
    }
    _tweens.clear();
}

// Without a running model or a level manager the stage stays idle, because SetUp is not scheduled.
// That is why ComeOutOfWormhole can use m_levelManager without checking it.
void BossDangerZone4LevelLogic::Initialize()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    m_levelManager = model ? model->GetLevelManager() : nullptr;
    if (!m_levelManager) {
        return;
    }
    m_killed = false;
    StopAllRoutines();
    StopAllTweens();
    AudioWrapper::Instance()->PlayMusic(QuietMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossDangerZone4LevelLogic::SetUp()
{
    m_eagleToReplace1 = Bosses::FindBlock(EagleToReplaceName1);
    m_eagleToReplace2 = Bosses::FindBlock(EagleToReplaceName2);
    m_eagle3 = Bosses::FindBlock(Eagle3Name);
    m_eagle4 = Bosses::FindBlock(Eagle4Name);
    m_eagle5 = Bosses::FindBlock(Eagle5Name);
    m_wormholeBubble = Bosses::FindBlock(WormholeBubbleName);
    m_largeWormhole = Bosses::FindBlock(LargeWormhole);

    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        // Only birds in the model's list at this moment get the boost; one added later is not
        // touched here.
        for (const Ref<Bird>& bird : model->Vudid()) {
            const Ref<LaserRush> rush
                = bird && bird->GetBirdType() == BirdType::SpaceZesk ? bird->GetComponent<LaserRush>() : nullptr;
            if (rush) {
                rush->SetBoostForce(LaserRushBoost);
            }
        }
    }

    if (m_wormholeBubble) {
        DangerZoneWormholes::MapDestroyEvent(m_wormholeBubble, BubblePopped);
        // The handler ignores the event name, so the first event this subscription delivers counts
        // as the pop.
        m_wormholeBubble->SubscribeTo(this, [this](const std::string& name) { OnBubblePopped(name); });
        // At scale zero the bubble is in the level but unseen until OnWormholeAppeared grows it.
        m_wormholeBubble->GetTransform()->SetLocalScale(0.0f);
        Ref<BossHammerHandler> hammer = GetComponent<BossHammerHandler>();
        if (!hammer) {
            hammer = GetGameObject()->AddComponent<BossHammerHandler>();
        }
        hammer->Initialize(
            {},
            [this](Vec2 point) {
                // An infinite distance puts the bubble beyond any finite reach, so a bubble that
                // is gone, or whose collider is off, is no target.
                const Ref<Collider2D> collider = m_wormholeBubble ? m_wormholeBubble->BlockCollider() : nullptr;
                if (!Bosses::IsInWorld(m_wormholeBubble) || !collider || !collider->Enabled()) {
                    return std::numeric_limits<float>::infinity();
                }
                return Length(point - collider->ClosestPoint(point));
            },
            [this](Vec2) {
                if (Bosses::IsInWorld(m_wormholeBubble)) {
                    // The hammer deals the bubble's full strength and leaves the rest to the
                    // bubble's own event, so OnBubblePopped is not called from here.
                    m_wormholeBubble->OnHit(m_wormholeBubble->MaxStrength());
                }
            });
    }
    // Filled before SetWormholeEffects, which marks the blocks it finds in this list. The two pigs
    // do not exist yet; the opening sequence marks and appends them itself.
    m_enemies = {m_eagle3, m_eagle4, m_eagle5};
    SetWormholeEffects();
    StartRoutine(Phase4StartingSequence());
}

void BossDangerZone4LevelLogic::SetWormholeEffects()
{
    DangerZoneWormholes::MarkLeavers(m_enemies, m_wormholeEffect);
    if (m_wormholeBubble && m_wormholeBubble->JsonDef()) {
        m_wormholeBubble->JsonDef()->Data().scoreGradient = GradientType::Teleport;
    }
    DangerZoneWormholes::MarkLeaver(m_eagleToReplace1, m_wormholeEffect);
    DangerZoneWormholes::MarkLeaver(m_eagleToReplace2, m_wormholeEffect);
}

// Returns an empty reference when the factory gives no block, and the caller skips that pig.
// Without a replaced block the new one stands at the origin.
Ref<BlockObject> BossDangerZone4LevelLogic::ComeOutOfWormhole(std::string_view kind, const Ref<BlockObject>& replaced)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(kind, Vec2(0.0f));
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!block) {
        return {};
    }
    const Vec2 at = replaced ? ReplacePosition(replaced, block) : Vec2(0.0f);
    object->GetTransform()->SetPosition(Vec3(at, 0.0f));
    object->GetTransform()->SetLocalScale(0.0f);
    object->SetActive(true);
    const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>();
    // The body is placed as well as the transform, so that physics and picture agree on the spot.
    // Gravity is off because the pig would otherwise fall while still growing.
    if (body) {
        body->SetPosition(at);
        body->SetGravityScale(0.0f);
    }
    m_levelManager->AddBlock(block);
    return block;
}

// The first two waits run on real time and the later ones on game time. Counted in game seconds
// from the pigs' first growth, the pigs are full-sized at 0.75, the wormhole starts at 0.5 and is
// open at 1.5, the bar changes at 2.0 and the bubble is full-sized at 2.5.
Routine BossDangerZone4LevelLogic::Phase4StartingSequence()
{
    co_await RealSeconds(ReplaceDelay);
    for (const Ref<BlockObject>& marked : {m_eagleToReplace1, m_eagleToReplace2}) {
        if (Bosses::IsInWorld(marked)) {
            marked->OnHit(marked->MaxStrength());
        }
    }
    co_await RealSeconds(ArrivalDelay);

    m_gorlothPig = ComeOutOfWormhole(GorlothKind, m_eagleToReplace1);
    m_brumwaldSnouven = ComeOutOfWormhole(BrumwaldSnouvenKind, m_eagleToReplace2);
    co_await EndOfFrame();

    for (const auto& [pig, scale] : {std::pair{m_gorlothPig, GorlothScale}, std::pair{m_brumwaldSnouven, Vec3(1.0f)}}) {
        if (!pig) {
            continue;
        }
        // The damage is dealt before the growth starts, so the pig is already broken when it comes
        // into view.
        SetDamageLevel(pig, LeftDamage);
        const Ref<Rigidbody2D> body = pig->GetComponent<Rigidbody2D>();
        // Weight returns only when the growth is complete. If the tween is cancelled before that,
        // the pig stays weightless.
        AddTween(Tweens::Scale(pig->GetTransform(), scale, GrowTime).SetEase(Ease::InCubic).OnComplete(pig, [body] {
            if (body) {
                body->SetGravityScale(1.0f);
            }
        }));
        DangerZoneWormholes::MarkLeaver(pig, m_wormholeEffect);
        m_enemies.push_back(pig);
    }
    co_await Seconds(WormholeDelay);

    if (m_largeWormhole) {
        AddTween(Tweens::Scale(m_largeWormhole->GetTransform(), WormholeScale, WormholeGrowTime)
                     .SetEase(Ease::OutCubic)
                     .OnComplete(this, &BossDangerZone4LevelLogic::OnWormholeAppeared));
        AudioWrapper::Instance()->PostEvent(BlackholeAppear, m_largeWormhole->GetGameObject());
    }
    co_await Seconds(ShowHealthDelay);

    if (const Ref<ScoreFields> score = PopupHost::Get<ScoreFields>()) {
        score->ChangeScoreToBossHealth(ShownHealth);
    }
}

// Runs at the end of the wormhole's tween. If the bubble has already left the world the chain ends
// here, and the large wormhole is not shrunk.
void BossDangerZone4LevelLogic::OnWormholeAppeared()
{
    if (!Bosses::IsInWorld(m_wormholeBubble)) {
        return;
    }
    AddTween(Tweens::Scale(m_wormholeBubble->GetTransform(), 1.0f, BubbleGrowTime)
                 .SetEase(Ease::OutCubic)
                 .OnComplete(this, [this] {
                     if (const Ref<BossDangerZone4Bubble> bubble
                         = m_wormholeBubble ? m_wormholeBubble->GetComponent<BossDangerZone4Bubble>() : nullptr) {
                         AttachSmoke(bubble->MachineTransform());
                     }
                     OnSpaceBubbleAppeared();
                 }));
}

// The smoke is attached once; while _smoke is set, further calls change nothing.
void BossDangerZone4LevelLogic::AttachSmoke(const Ref<Transform>& root)
{
    if (!_smoke) {
        _smoke = DangerZoneWormholes::AttachSmoke(smokeEffect, root);
    }
}

void BossDangerZone4LevelLogic::OnSpaceBubbleAppeared()
{
    if (m_largeWormhole) {
        AddTween(Tweens::Scale(m_largeWormhole->GetTransform(), 0.0f, WormholeShrinkTime).SetEase(Ease::InCubic));
    }
}

// The flag is set before anything else, so a second event from the bubble neither reports health
// again nor starts a second leaving sequence.
void BossDangerZone4LevelLogic::OnBubblePopped(const std::string&)
{
    if (m_killed) {
        return;
    }
    m_killed = true;
    Bosses::ReportHealth(HealthAfterPop);
    StartRoutine(AfterMachineDestroy());
}

Routine BossDangerZone4LevelLogic::AfterMachineDestroy()
{
    // Read before the first wait, so that the wormhole effect appears where the bubble popped,
    // whatever becomes of the block meanwhile.
    const Vec2 bubbleAt = m_wormholeBubble ? m_wormholeBubble->Position() : Vec2(0.0f);
    AudioWrapper::Instance()->PostEvent(BubblePop, m_wormholeBubble ? m_wormholeBubble->GetGameObject() : nullptr);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    co_await RealSeconds(AfterPop);

    DangerZoneWormholes::SpawnEffect(m_wormholeEffect, bubbleAt);
    AudioWrapper::Instance()->PostEvent(TeleportExit, m_wormholeEffect);
    co_await RealSeconds(AfterExitWormhole);

    if (const Ref<CameraManager> camera = CameraManager::Find()) {
        camera->ZoomAllOut();
    }
    co_await RealSeconds(ZoomOut);

    // Every enemy that is still there leaves, goal or not.
    for (const Ref<BlockObject>& enemy : m_enemies) {
        if (Bosses::IsInWorld(enemy)) {
            enemy->OnHit(enemy->MaxStrength());
            AudioWrapper::Instance()->PostEvent(TeleportExit, enemy->GetGameObject());
        }
        // The wait comes after entries that are already gone too. The loop stays open across it,
        // so nothing may add to or clear m_enemies while this routine runs.
        co_await RealSeconds(Random::Range(MinLeaveGap, MaxLeaveGap));
    }
}

// m_blockObj is the block on this component's own object. Once it has left the world, or the
// object is inactive, birds are no longer sent through a wormhole.
void BossDangerZone4LevelLogic::DisplayWormholeToBird(Ref<Bird> bird)
{
    if (!bird || !Bosses::IsInWorld(m_blockObj) || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    DangerZoneWormholes::SendBirdThrough(*this, bird, m_wormholeEffect);
}

} // namespace tarnwick
