/*
 * Runs a fight against a helicopter that flies a looping route and freezes after set numbers of
 * bird hits. Start leads to DelayInit, which resets the counters, finds the blocks, wires the
 * collisions and then starts the flight routine. Bird contacts and hammer blows both end in
 * InflictDamage, which lowers m_CurrentHP, reports the health and updates the picture. The ice is
 * simply the helicopter's armour: while it is above zero, bird contacts do no damage here. A
 * hit-point count of zero marks the fight as over for both ways of losing it, by damage or by the
 * eagle's strike.
 */
#include "bosses/hitpoints/BossSilentFlightLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/classic/BossSilentFlightHelicopter.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(BossSilentFlightLevelLogic);

namespace {

constexpr std::string_view HitSound = "SFX/Gameplay/SilentFlightBoss/Hit";
constexpr std::string_view NoDamageSound = "SFX/Gameplay/SilentFlightBoss/BirdHitNoDamage";
constexpr std::string_view FreezeSound = "SFX/Gameplay/SilentFlightBoss/Freeze";
constexpr std::string_view UnfreezeSound = "SFX/Gameplay/SilentFlightBoss/Unfreeze";
constexpr std::string_view DefeatSound = "SFX/Gameplay/SilentFlightBoss/Defeat";
constexpr std::string_view ScrapEffect = "scrapBuff";
constexpr std::string_view IceEffect = "quarnHelicopterIceBuff";
/// The pig's strength at full health; his template's maximum is the same.
constexpr float QuarnFullStrength = 100.0f;
/// Units beyond which a waypoint lies to one side of the helicopter.
constexpr float FacingMargin = 0.1f;
/// Scale units a second of a turn from one side to the other.
constexpr float TurnSpeed = 5.0f;

void DisableCollider(const Ref<BlockObject>& block)
{
    if (block && block->BlockCollider()) {
        block->BlockCollider()->SetEnabled(false);
    }
}

} // namespace

void BossSilentFlightLevelLogic::Describe(Fields& fields)
{
    fields.Add("m_HitSequence", m_HitSequence);
}

std::vector<IBossLevel::RequiredEffect> BossSilentFlightLevelLogic::RequiredEffects() const
{
    // The two effects are spawned from different blocks: the scrap from this component's own block
    // in InflictDamage, the ice from the helicopter in SpawnIceEffect.
    return {{"", std::string(ScrapEffect)}, {std::string(HelicopterName), std::string(IceEffect)}};
}

std::vector<IBossLevel::RequiredChild> BossSilentFlightLevelLogic::RequiredChildren() const
{
    // Without its own component the helicopter neither flies nor takes a hit.
    return {{std::string(HelicopterName), "", "BossSilentFlightHelicopter"}};
}

std::vector<std::string> BossSilentFlightLevelLogic::ArmouredBlocks() const
{
    // The ice it freezes in is its armour, filled after each stage of hits.
    return {std::string(HelicopterName)};
}

std::vector<std::string> BossSilentFlightLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names = {std::string(QuarnName), std::string(HelicopterName), std::string(PropellerName)};
    names.insert(names.end(), Bells.begin(), Bells.end());
    names.insert(names.end(), Eagles.begin(), Eagles.end());
    for (const std::string_view stop : WaypointPath) {
        // The route may pass a stop more than once, or use a block that is already listed, so a
        // name is added only if it is new.
        if (std::ranges::find(names, stop) == names.end()) {
            names.emplace_back(stop);
        }
    }
    return names;
}

void BossSilentFlightLevelLogic::Start()
{
    Initialize();
    // This can follow Initialize because the part of DelayInit before its wait does not read
    // m_BlockSelf.
    m_BlockSelf = GetComponent<BlockObject>();
}

void BossSilentFlightLevelLogic::OnEnable()
{
    // Each subscription here needs its matching Remove in OnDisable, or the event would keep
    // calling a disabled component.
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossSilentFlightLevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossSilentFlightLevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossSilentFlightLevelLogic::ZephrokAttacked);
    GameEvents::GamePlay::LevelFailed.Add(this, &BossSilentFlightLevelLogic::OnLevelFailed);
}

void BossSilentFlightLevelLogic::OnDisable()
{
    GameEvents::GamePlay::GamePauseMenu.Remove(this, &BossSilentFlightLevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Remove(this, &BossSilentFlightLevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::ZephrokHitGround.Remove(this, &BossSilentFlightLevelLogic::ZephrokAttacked);
    GameEvents::GamePlay::LevelFailed.Remove(this, &BossSilentFlightLevelLogic::OnLevelFailed);
    // The pause and failure handlers have just been removed, so the engine loop has to be stopped
    // here or it could play on.
    StopEngineLoop();
}

void BossSilentFlightLevelLogic::Initialize()
{
    if (!HitPoints::LevelIsRunning()) {
        return;
    }
    Bosses::BeginFight();
    // A second call must not leave an earlier setup or flight routine running beside the new one,
    // or two loops would move the helicopter and advance the same waypoint index.
    StopAllRoutines();
    StartRoutine(DelayInit());
}

Ref<BlockObject> BossSilentFlightLevelLogic::TryFindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

Ref<BlockObject> BossSilentFlightLevelLogic::FindBlock(std::string_view name)
{
    const Ref<BlockObject> block = Bosses::FindBlock(name);
    if (!block) {
        Log::Error("Could not find boss block '{}'", name);
    }
    return block;
}

std::vector<Ref<BlockObject>> BossSilentFlightLevelLogic::FindBlocks(std::span<const std::string_view> names)
{
    std::vector<Ref<BlockObject>> blocks;
    for (const std::string_view name : names) {
        // A missing block is logged and left out, so the result can be shorter than the list of
        // names, and a position in it need not match the same position in names.
        if (const Ref<BlockObject> block = FindBlock(name)) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

std::vector<Ref<BlockObject>> BossSilentFlightLevelLogic::FindWaypoints() const
{
    std::vector<Ref<BlockObject>> route;
    for (const std::string_view name : WaypointPath) {
        // Missing stops are skipped without a log entry. A name that occurs twice in the path is
        // added twice, which keeps the order of the route.
        if (const Ref<BlockObject> waypoint = TryFindBlock(name)) {
            route.push_back(waypoint);
        }
    }
    return route;
}

Routine BossSilentFlightLevelLogic::DelayInit()
{
    m_CurrentBirdHits = 0;
    m_CurrentHitStageIndex = 0;
    m_CurrentWaypointIndex = 0;
    m_CurrentHP = MaxHitpoints;
    m_Flight.Reset();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    // The counters are reset before this wait, and the blocks are looked up after it, once the
    // rest of the frame's work is done.
    co_await EndOfFrame();

    m_Quarn = FindBlock(QuarnName);
    m_Helicopter = FindBlock(HelicopterName);
    m_Propeller = FindBlock(PropellerName);
    m_Waypoints = FindWaypoints();
    m_Bells = FindBlocks(Bells);
    m_Eagles = FindBlocks(Eagles);
    m_BossHelicopter = GameObject::Find(HelicopterName);
    const Ref<BossSilentFlightHelicopter> helicopter
        = m_Helicopter ? m_Helicopter->GetComponentInChildren<BossSilentFlightHelicopter>() : nullptr;
    // Without the helicopter's own component the setup ends here: no hits are wired and no flight
    // starts, though the music is already playing.
    if (!helicopter) {
        co_return;
    }
    helicopter->Initialize(this);

    HitPoints::MakeKinematic(m_Helicopter);
    m_Helicopter->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnBossHit(contact); });
    m_Helicopter->GetTransform()->SetLocalScale(Vec3(1.0f));
    // The ice is ready in the helicopter's armour, and it flies in thawed. Its definition has no shatter effect of its
    // own: the boss shows the ice breaking, whether a bell or blows broke it.
    m_Helicopter->SetArmor(0.0f);
    m_Helicopter->OnDamage.Add(this, [this](float) { OnHelicopterDamaged(); });

    const Ref<GameObject> picture = helicopter->HelicopterSpriteObj();
    for (const Ref<BlockObject>& rider : {m_Quarn, m_Propeller}) {
        if (!rider) {
            continue;
        }
        // The riders are pure passengers: they take no damage, touch nothing and hang from the
        // helicopter's picture, so they move and turn with it. The pig's strength is set directly
        // in InflictDamage instead.
        rider->SetTakeDamage(false);
        DisableCollider(rider);
        HitPoints::MakeKinematic(rider);
        if (picture) {
            rider->GetTransform()->SetParent(picture->GetTransform());
        }
    }
    if (m_Quarn) {
        m_Quarn->SetIsLevelGoal(true);
    }
    for (const Ref<BlockObject>& bell : m_Bells) {
        for (const Ref<BlockObject>& part : {m_Helicopter, m_Propeller}) {
            // Bells pass through the helicopter and the propeller. The propeller may be missing,
            // and a block may have no collider, so each pair is checked first.
            if (part && bell->BlockCollider() && part->BlockCollider()) {
                Physics2D::IgnoreCollision(bell->BlockCollider(), part->BlockCollider(), true);
            }
        }
    }
    for (const Ref<BlockObject>& eagle : m_Eagles) {
        // The pig was made a goal above; the eagles are taken out of the goals, so destroying them
        // brings points but does not count towards winning.
        eagle->SetIsLevelGoal(false);
        eagle->SetDestroyedScore(Score::PigSquashed);
    }
    HitPoints::SupportHammer(Ref<BossSilentFlightLevelLogic>(this), {m_Helicopter, m_Quarn},
        &BossSilentFlightLevelLogic::GetBossDistanceFromPoint, &BossSilentFlightLevelLogic::HammerHit);

    // The cool-down starts now, so a contact in the first moments of the fight does not count as a
    // hit.
    m_LastHit = Time::Now();
    SetDamageState(100.0f);
    StartRoutine(MoveBetweenWaypoints());
    AudioWrapper::Instance()->PostEvent(EngineLoop, m_BossHelicopter);
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

void BossSilentFlightLevelLogic::OnHelicopterDamaged()
{
    // Blows re-draw the helicopter's own damage sprite as they wear its ice and hull; the boss's picture stays.
    SetDamageState(m_DamagePercent);
    // Looks for the change from frozen to thawed. If armour goes from 5 to 2, nothing is shown;
    // from 2 to 0 the ice breaks once; a further blow at 0 finds m_WasFrozen already false.
    if (m_WasFrozen && !IsFrozen()) {
        SpawnIceEffect();
    }
    m_WasFrozen = IsFrozen();
}

bool BossSilentFlightLevelLogic::IsFrozen() const
{
    return m_Helicopter && m_Helicopter->Armor() > 0.0f;
}

// Frozen contacts end with a sound and touch neither the cool-down nor the hit counters. Both
// paths return false.
bool BossSilentFlightLevelLogic::OnBossHit(const Collision2D& contact)
{
    if (IsFrozen()) {
        AudioWrapper::Instance()->PostEvent(NoDamageSound, m_BossHelicopter);
        return false;
    }
    // The cool-down restarts only after a hit that counts, so a weak touch does not delay the next
    // strong one.
    if (HitPoints::CooledDown(m_LastHit, DamageCooldown) && HitPoints::RelativeSpeed(contact) >= DamageThreshold) {
        InflictDamage(contact.point, true);
        m_LastHit = Time::Now();
    }
    return false;
}

void BossSilentFlightLevelLogic::InflictDamage(Vec2 at, bool isBirdHit)
{
    // Keeps a blow that lands after the defeat from lowering the count below zero and running
    // BossDefeat again.
    if (m_CurrentHP <= 0) {
        return;
    }
    // The empty check also protects the remainder below, which would divide by zero. Hammer blows
    // skip this block, so they cost a hit point without bringing the next freeze closer.
    if (isBirdHit && !m_HitSequence.empty()) {
        ++m_CurrentBirdHits;
        // With a sequence of {3, 2}, the third bird hit freezes the helicopter, then the second
        // hit after that does, and then the stage wraps round to 3 again.
        const std::size_t stage = static_cast<std::size_t>(m_CurrentHitStageIndex) % m_HitSequence.size();
        if (m_CurrentBirdHits >= m_HitSequence[stage]) {
            FreezeHelicopter();
            m_CurrentBirdHits = 0;
            m_CurrentHitStageIndex = static_cast<int>((stage + 1) % m_HitSequence.size());
        }
    }
    --m_CurrentHP;
    // Each point is worth one eighth: with 7 left the fraction is 0.875, the pig's strength 87.5
    // and the picture that of 87.5 percent. The factor is a literal, so it has to change together
    // with MaxHitpoints.
    const float fraction = static_cast<float>(m_CurrentHP) * 0.125f;
    Bosses::ReportHealth(fraction);
    if (m_Quarn) {
        m_Quarn->SetStrength(fraction * QuarnFullStrength);
    }
    SetDamageState(fraction * 100.0f);
    // The last hit returns early, so it plays the defeat sound and stinger without the ordinary
    // hit sound and scrap.
    if (m_CurrentHP < 1) {
        BossDefeat();
        return;
    }
    HitPoints::SpawnNamedEffect(m_BlockSelf, ScrapEffect, at, m_Helicopter ? m_Helicopter->GetTransform() : nullptr);
    AudioWrapper::Instance()->PostEvent(HitSound, m_BossHelicopter);
}

void BossSilentFlightLevelLogic::FreezeHelicopter()
{
    if (!m_Helicopter) {
        return;
    }
    // Filling the armour is what makes IsFrozen true; there is no separate frozen flag that
    // decides about damage.
    m_Helicopter->SetArmor(m_Helicopter->MaxArmor());
    if (const Ref<BlockDefinition> definition = m_Helicopter->JsonDef()) {
        definition->ShowOverlay();
    }
    // Set by hand because OnHelicopterDamaged needs it to notice the moment when the armour later
    // reaches zero.
    m_WasFrozen = true;
    AudioWrapper::Instance()->PostEvent(FreezeSound, m_BossHelicopter);
    SpawnIceEffect();
}

void BossSilentFlightLevelLogic::SpawnIceEffect()
{
    if (m_Helicopter) {
        HitPoints::SpawnNamedEffect(m_Helicopter, IceEffect, m_Helicopter->Position(), m_Helicopter->GetTransform());
    }
}

void BossSilentFlightLevelLogic::ResetBirdCounter()
{
    // Drops the hits collected in the current stage but keeps the stage itself, so the next freeze
    // still needs that stage's full number.
    m_CurrentBirdHits = 0;
    if (IsFrozen()) {
        AudioWrapper::Instance()->PostEvent(UnfreezeSound, m_BossHelicopter);
        SpawnIceEffect();
    }
    // The shatter takes the ice off itself, just after this.
    m_WasFrozen = false;
}

void BossSilentFlightLevelLogic::SetDamageState(float hpPercent)
{
    // Stored before the early return, so that OnHelicopterDamaged can draw the same picture again
    // after a blow has replaced it.
    m_DamagePercent = hpPercent;
    const Ref<BlockDefinition> definition = m_Helicopter ? m_Helicopter->JsonDef() : nullptr;
    const Ref<SpriteRenderer> renderer = m_Helicopter ? m_Helicopter->GetSpriteRenderer() : nullptr;
    if (!definition || !renderer || definition->DamageSprites().empty()) {
        return;
    }
    const auto& sprites = definition->DamageSprites();
    // Both ends are inclusive, so where two entries share a bound the earlier one in the list
    // wins.
    const auto holds = [hpPercent](const DamageSprite& entry) {
        return static_cast<float>(entry.min) <= hpPercent && hpPercent <= static_cast<float>(entry.max);
    };
    auto chosen = std::ranges::find_if(sprites, holds);
    if (chosen == sprites.end()) {
        // Catches values that no entry covers. With entries 0 to 49 and 50 to 100, a value of 49.5
        // falls between them and gets the sprite with the lowest minimum, 0 to 49. The list is
        // known not to be empty here, so there is an entry to find.
        chosen = std::ranges::min_element(sprites, {}, &DamageSprite::min);
    }
    renderer->SetSprite(chosen->sprite);
}

void BossSilentFlightLevelLogic::BossDefeat()
{
    for (const Ref<BlockObject>& block : {m_Propeller, m_Helicopter, m_Quarn}) {
        if (block) {
            // Zero strength also matters to PauseMenuDeactivated, which does not restart the
            // engine loop for a helicopter without strength.
            block->SetStrength(0.0f);
        }
    }
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->PlayMusic(HitPoints::BossStinger);
    StopEngineLoop();
    audio->PostEvent(DefeatSound, m_BossHelicopter);
}

void BossSilentFlightLevelLogic::ZephrokAttacked()
{
    // The eagle's strike ends the fight once; a later strike finds nothing left to defeat.
    if (!m_BlockSelf || !m_BlockSelf->IsActiveAndEnabled() || m_CurrentHP <= 0) {
        return;
    }
    // Set before BossDefeat, so that damage arriving during or after the defeat stops at the check
    // in InflictDamage.
    m_CurrentHP = 0;
    BossDefeat();
    Bosses::ReportHealth(0.0f);
}

float BossSilentFlightLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return HitPoints::DistanceTo(m_Helicopter, point);
}

void BossSilentFlightLevelLogic::HammerHit(Vec2 point)
{
    // A hammer blow goes straight to the damage, past the ice, the cool-down and the speed
    // threshold that OnBossHit applies.
    InflictDamage(point, false);
}

void BossSilentFlightLevelLogic::StopEngineLoop()
{
    // The component can be disabled before DelayInit has found the helicopter, and then there is
    // no object to stop the sound on.
    if (m_BossHelicopter) {
        AudioWrapper::Instance()->StopEvent(EngineLoop, m_BossHelicopter);
    }
}

void BossSilentFlightLevelLogic::PauseMenuActivated()
{
    StopEngineLoop();
}

void BossSilentFlightLevelLogic::PauseMenuDeactivated()
{
    if (m_Helicopter && m_Helicopter->Strength() > 0.0f && m_BossHelicopter) {
        AudioWrapper::Instance()->PostEvent(EngineLoop, m_BossHelicopter);
    }
}

void BossSilentFlightLevelLogic::OnLevelFailed()
{
    StopEngineLoop();
}

bool BossSilentFlightLevelLogic::ReachedWaypoint(const Ref<BlockObject>& waypoint) const
{
    // The distance includes depth, and a helicopter at exactly the threshold has not arrived yet.
    // A missing waypoint or helicopter counts as not reached.
    return waypoint && m_Helicopter
        && glm::length(waypoint->GetTransform()->Position() - m_Helicopter->GetTransform()->Position())
        < WaypointThreshold;
}

Routine BossSilentFlightLevelLogic::MoveBetweenWaypoints()
{
    // The reference is tested again on every tick, so the flight ends by itself once the
    // helicopter is gone.
    while (m_Helicopter) {
        const Ref<Transform> transform = m_Helicopter->GetTransform();
        const auto choose = [this, &transform]() -> std::optional<Vec3> {
            if (m_Waypoints.empty()) {
                return std::nullopt;
            }
            // Wraps the index before it is used, so it stays valid even if the list is shorter
            // than when the index was set. The empty list is ruled out first, since the remainder
            // needs a size above zero.
            m_CurrentWaypointIndex %= static_cast<int>(m_Waypoints.size());
            const Ref<BlockObject>& waypoint = m_Waypoints[static_cast<std::size_t>(m_CurrentWaypointIndex)];
            if (!waypoint) {
                return std::nullopt;
            }
            const Vec3 target = waypoint->GetTransform()->Position();
            const float ahead = target.x - transform->Position().x;
            // A stop to the right asks for a scale of -1, one to the left for 1. A stop almost
            // straight above or below, say 0.05 units aside, keeps the present scale, so tiny
            // offsets do not make the helicopter flip.
            if (ahead > FacingMargin) {
                m_TargetScaleX = -1.0f;
            } else if (ahead < -FacingMargin) {
                m_TargetScaleX = 1.0f;
            } else {
                m_TargetScaleX = transform->LocalScale().x;
            }
            return target;
        };
        const HitPoints::WaypointFlight::Step step
            = m_Flight.Advance(transform->Position(), WaypointThreshold, MovementSpeed, Time::FixedDeltaTime, choose);
        if (step.reached) {
            // After the last stop the route begins again at the first.
            m_CurrentWaypointIndex = (m_CurrentWaypointIndex + 1) % static_cast<int>(m_Waypoints.size());
        }
        if (step.position) {
            // A physics body is moved through the physics step and in two dimensions, so the
            // target's depth is dropped. Without a body the transform takes the full position.
            if (const Ref<Rigidbody2D> body = m_Helicopter->Body()) {
                body->MovePosition(Vec2(*step.position));
            } else {
                transform->SetPosition(*step.position);
            }
            Vec3 scale = transform->LocalScale();
            // The turn is a gradual mirror: from 1 to -1 is 2 scale units, which at 5 a second
            // takes 0.4 seconds and passes through a flat picture at 0.
            scale.x = MoveTowards(scale.x, m_TargetScaleX, TurnSpeed * Time::FixedDeltaTime);
            transform->SetLocalScale(scale);
        }
        // Movement and turning both use FixedDeltaTime, so the loop has to run once per fixed
        // tick; waiting for a drawn frame instead would tie the speed to the frame rate.
        co_await FixedTick();
    }
}

} // namespace tarnwick
