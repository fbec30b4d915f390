/*
 * Runs a boss fight in which two pigs share one ship and one count of hit points. Start leads to
 * DelayInit, which resets the counters and, at the end of the frame, lets SetUp find the blocks,
 * hook up the hits and start the movement and shooting loops. Collisions and the hammer both reach
 * InflictDamage, which lowers the count, hands over to the other pig after enough hits and calls
 * BossDefeat at zero. The loops read m_CurrentState as they run, so a handover redirects them
 * without a restart.
 */
#include "bosses/hitpoints/BossIceFiveLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/classic/BossClaw.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossIceFiveLevelLogic);

namespace {

constexpr std::string_view CharacterSwitchSound = "SFX/Gameplay/IceFiveBoss/CharacterSwitch";
constexpr std::string_view HitMoskelSound = "SFX/Characters/IceFiveBoss/HitMoskel";
constexpr std::string_view HitBrumwaldSound = "SFX/Characters/IceFiveBoss/HitBrumwald";
constexpr std::string_view HitEffectName = "scrapBuff";
constexpr std::string_view ViewName = "View";
// Length of each half of a swap: the leaving pig shrinks for 0.2 seconds, then the other grows for
// 0.2 seconds.
constexpr float PigSwapSeconds = 0.2f;

WaveDefinition Wave(std::initializer_list<std::pair<float, std::string_view>> notes)
{
    WaveDefinition wave;
    // Numbers the notes from 1, in step with the dummy block names, which also start at 1.
    int dummy = 1;
    for (const auto& [rotation, colour] : notes) {
        wave.Notes.push_back({dummy++, rotation, colour});
    }
    return wave;
}

constexpr std::string_view R = "RED";
constexpr std::string_view G = "GREEN";
constexpr std::string_view B = "BLUE";
constexpr std::string_view Y = "YELLOW";

} // namespace

const std::vector<WaveDefinition>& BossIceFiveLevelLogic::PredefinedWaves()
{
    // Note k of each wave flies to dummy block k.
    static const std::vector<WaveDefinition> waves = {
        Wave({{88, Y}, {-80, G}, {-139, B}, {-96, G}, {-32, B}, {38, G}, {144, R}, {53, B}, {-33, Y}, {146, Y},
            {-19, G}, {50, G}, {-66, R}, {53, Y}, {32, Y}, {93, Y}}),
        Wave({{61, B}, {52, Y}, {-117, Y}, {-170, Y}, {-141, Y}, {113, G}, {56, R}, {-156, R}, {-121, Y}, {-93, Y},
            {-116, R}, {-47, G}, {-126, Y}, {17, Y}, {-4, Y}, {125, B}}),
        Wave({{58, R}, {138, Y}, {-69, Y}, {68, R}, {-82, G}, {-2, Y}, {105, R}, {-50, G}, {145, R}, {69, B}, {10, B},
            {-90, G}, {64, Y}, {-162, Y}, {140, B}, {-160, Y}}),
    };
    return waves;
}

std::vector<std::string> BossIceFiveLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names = {std::string(BrumwaldSnouvenName), std::string(MoskelSnouvenName),
        std::string(BossShipName), std::string(MoskelWaypointName), std::string(BirdCageName)};
    for (const std::string_view name : StunGunTargetPositions) {
        names.emplace_back(name);
    }
    for (const std::string_view name : Waypoints) {
        names.emplace_back(name);
    }
    // Each predefined wave holds 16 notes, so the level needs dummy blocks 1 to 16; a longer wave
    // needs a higher bound here.
    for (int n = 1; n <= 16; ++n) {
        names.push_back(fmt::format("{}_{}", DummyNoteBlockPrefix, n));
    }
    return names;
}

std::vector<IBossLevel::RequiredChild> BossIceFiveLevelLogic::RequiredChildren() const
{
    // The pigs ride on the ship's View, which carries the claw itself.
    return {{std::string(BossShipName), std::string(ViewName), "BossClaw"}};
}

std::vector<IBossLevel::RequiredEffect> BossIceFiveLevelLogic::RequiredEffects() const
{
    return {{"", std::string(HitEffectName)}};
}

std::vector<std::string> BossIceFiveLevelLogic::SpawnedBlockKinds() const
{
    std::vector<std::string> kinds = NoteWaves::NoteBlocks(PredefinedWaves());
    kinds.emplace_back(BossClaw::ExplosionBlockId);
    return kinds;
}

void BossIceFiveLevelLogic::Start()
{
    Initialize();
    // Setting this after Initialize is early enough, since SetUp runs only once DelayInit has
    // waited for the end of the frame.
    m_BlockSelf = GetComponent<BlockObject>();
}

void BossIceFiveLevelLogic::OnEnable()
{
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossIceFiveLevelLogic::ZephrokAttacked);
}

void BossIceFiveLevelLogic::OnDisable()
{
    GameEvents::GamePlay::ZephrokHitGround.Remove(this, &BossIceFiveLevelLogic::ZephrokAttacked);
    SetMusicVolume(1.0f);
    AudioWrapper::Instance()->StopEvent(BossMusicEventBrumwald);
    AudioWrapper::Instance()->StopEvent(BossMusicEventMoskel);
}

// Initialize and HandOver pass 0 for Brumwald and 1 for Moskel. Both music events are posted
// together at the start and run side by side, so a handover changes only this parameter.
void BossIceFiveLevelLogic::SetMusicVolume(float value) const
{
    AudioWrapper::Instance()->SetParameter(BossMusicParameter, value);
}

void BossIceFiveLevelLogic::Initialize()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    Bosses::BeginFight();
    SetMusicVolume(0.0f);
    AudioWrapper::Instance()->PostEvent(BossMusicEventBrumwald);
    AudioWrapper::Instance()->PostEvent(BossMusicEventMoskel);
    // Stopping the old routines first keeps a repeated call from leaving a second movement or
    // shooting loop running beside the new one.
    StopAllRoutines();
    StartRoutine(DelayInit());
}

Routine BossIceFiveLevelLogic::DelayInit()
{
    m_DamageSinceStateChange = 0;
    m_CurrentStunGunTargetIndex = 0;
    m_CurrentHP = MaxHitpoints;
    m_CurrentWaypointIndex = 0;
    m_CurrentState = BossState::Brumwald;
    m_moveVelocity = Vec2(0.0f);
    NoteWaveSettings settings;
    settings.WaveStartDelay = 2.0f;
    settings.NoteCollisionDelay = 0.75f;
    settings.NoteShootSound = NoteShootSound;
    // The callbacks read the members when they are called, not now, so they can be handed over
    // before SetUp has found the ship and the claw. The first one holds only while the ship is
    // alive and Moskel is in charge.
    m_notes.Reset(this, settings,
        {[this] { return CanShoot() && m_CurrentState == BossState::Moskel; },
            [this] { return m_Claw ? m_Claw->GetTransform()->Position2D() : m_BossShip->Position(); },
            [this] { return m_BossShip ? m_BossShip->GetGameObject() : nullptr; }});
    co_await EndOfFrame();
    SetUp();
}

// Finds the blocks by name and prepares the fight. Without the ship or either pig it logs an error
// and returns early, so no hit handler is attached and no loop starts; the claw, the view and the
// waypoints may be absent.
void BossIceFiveLevelLogic::SetUp()
{
    m_BrumwaldSnouven = Bosses::FindBlock(BrumwaldSnouvenName);
    m_MoskelSnouven = Bosses::FindBlock(MoskelSnouvenName);
    m_BossShip = Bosses::FindBlock(BossShipName);
    m_MoskelWaypoint = Bosses::FindBlock(MoskelWaypointName);
    m_BirdCage = GameObject::Find(BirdCageName);
    m_StunGunTargetWaypoints.clear();
    for (const Ref<BlockObject>& block : Bosses::FindBlocks(StunGunTargetPositions)) {
        // Blocks that were not found are left out, so the list can be shorter than the list of
        // names and its users must go by its size.
        if (block) {
            m_StunGunTargetWaypoints.push_back(block);
        }
    }
    m_Waypoints.clear();
    for (const Ref<BlockObject>& block : Bosses::FindBlocks(Waypoints)) {
        if (block) {
            m_Waypoints.push_back(block);
        }
    }
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    m_LevelPigs = model ? model->LevelManager().Pigs() : std::vector<Ref<BlockObject>>();
    m_notes.SetDummyBlocks(NoteWaves::FindDummyBlocks(DummyNoteBlockPrefix));
    if (!m_BossShip || !m_BrumwaldSnouven || !m_MoskelSnouven) {
        Log::Error("Could not find boss block '{}'",
            !m_BossShip ? BossShipName : (!m_BrumwaldSnouven ? BrumwaldSnouvenName : MoskelSnouvenName));
        return;
    }
    HitPoints::MakeKinematic(m_BossShip);
    // OnBossHit returns false on every path; the damage is done by its call to InflictDamage, not
    // by its result.
    m_BossShip->AddCollisionResolver(this, [this](const Collision2D& collision) { return OnBossHit(collision); });
    const std::vector<DamageSprite>& damageSprites = m_BossShip->DamageSprites();
    // Remembers the sprite whose range starts lowest, as the fallback for SetDamageState. With
    // minimums of 67, 34 and 0 the index ends at 2.
    for (std::size_t i = 0; i < damageSprites.size(); ++i) {
        if (m_LowestDamageStateIndex < 0
            || damageSprites[i].min < damageSprites[static_cast<std::size_t>(m_LowestDamageStateIndex)].min) {
            m_LowestDamageStateIndex = static_cast<int>(i);
        }
    }
    const Ref<Transform> view = m_BossShip->GetTransform()->Find(ViewName);
    for (const Ref<BlockObject>& pig : {m_BrumwaldSnouven, m_MoskelSnouven}) {
        // The pigs take no damage of their own; InflictDamage sets their strength from the shared
        // hit points instead.
        pig->SetTakeDamage(false);
        HitPoints::MakeKinematic(pig);
        if (view) {
            pig->GetTransform()->SetParent(view);
        }
    }
    // BossDefeat takes the strength of both pigs to zero, but only Brumwald is the level goal and
    // Moskel's score is zero.
    m_BrumwaldSnouven->SetIsLevelGoal(true);
    m_MoskelSnouven->SetIsLevelGoal(false);
    m_MoskelSnouven->SetDestroyedScore(0);
    // The scales must be read before the first swap, because TransitionPigState shrinks the pigs
    // to zero and relies on these values to restore them.
    m_BrumwaldOriginalScale = m_BrumwaldSnouven->GetTransform()->LocalScale();
    m_MoskelOriginalScale = m_MoskelSnouven->GetTransform()->LocalScale();
    m_BrumwaldSnouven->GetGameObject()->SetActive(true);
    m_MoskelSnouven->GetGameObject()->SetActive(false);
    HitPoints::DemotePigs(m_LevelPigs, {m_BrumwaldSnouven, m_MoskelSnouven});
    m_Claw = m_BossShip->GetComponentInChildren<BossClaw>(Inactive::Include);
    if (m_Claw) {
        m_Claw->SetCageReference(m_BirdCage);
        m_Claw->SetBrumwaldMode();
    }
    const Ref<BossIceFiveLevelLogic> self = this;
    // A hammer hit goes straight to InflictDamage, so the speed threshold and the cooldown in
    // OnBossHit do not apply to it. Once the logic is gone, the distance is infinite and a hit
    // does nothing.
    HitPoints::AttachHammer(
        this, {m_BossShip},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2 point) {
            if (self) {
                self->InflictDamage(point);
            }
        });
    // Starts the cooldown now, so a collision right after the setup does no damage.
    m_LastHit = Time::Now();
    SetDamageState(100.0f);
    StartRoutine(MoveBetweenWaypoints());
    StartRoutine(BrumwaldShootingRoutine());
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

bool BossIceFiveLevelLogic::CanShoot() const
{
    return m_BossShip && m_BossShip->IsAlive();
}

bool BossIceFiveLevelLogic::OnBossHit(const Collision2D& collision)
{
    if (m_Claw && collision.gameObject) {
        if (const Ref<Bird> bird = collision.gameObject->GetComponent<Bird>()) {
            // Birds held in the claw's cage travel close to the ship, and their contact must not
            // count as a hit.
            if (std::ranges::find(m_Claw->CagedVudid(), bird) != m_Claw->CagedVudid().end()) {
                return false;
            }
        }
    }
    if (!HitPoints::CooledDown(m_LastHit, DamageCooldown)) {
        return false;
    }
    if (Length(collision.relativeVelocity) >= DamageThreshold) {
        InflictDamage(collision.point);
        // Only a hit that does damage restarts the cooldown; a slow touch leaves it as it was.
        m_LastHit = Time::Now();
    }
    return false;
}

// Takes one hit point whatever the force of the hit. The order matters: old notes are cleared
// first, then the pigs may swap, and what follows uses the new state.
void BossIceFiveLevelLogic::InflictDamage(Vec2 at)
{
    // Hits after the defeat are ignored, so BossDefeat does not run a second time from here.
    if (m_CurrentHP < 1) {
        return;
    }
    const BossState before = m_CurrentState;
    --m_CurrentHP;
    ++m_DamageSinceStateChange;
    // Once a wave is fully spawned, a hit on Moskel wipes its remaining notes, and the end of this
    // method starts a new wave. A wave still being spawned is left to go on.
    if (before == BossState::Moskel && !m_notes.IsSpawningWave() && !m_notes.SpawnedNotes().empty()) {
        m_notes.StopCurrentWave();
        m_notes.ClearSpawnedNotes();
    }
    if (m_DamageSinceStateChange >= AmountToChangeState) {
        HandOver(before);
    }
    // The casts avoid an integer division, which would give 0 for anything below full health. With
    // half the points left the fraction is 0.5: the pigs get half their strength and the ship the
    // sprite for 50 percent.
    const float fraction = static_cast<float>(m_CurrentHP) / static_cast<float>(MaxHitpoints);
    Bosses::ReportHealth(fraction);
    for (const Ref<BlockObject>& pig : {m_BrumwaldSnouven, m_MoskelSnouven}) {
        if (pig) {
            pig->SetStrength(fraction * pig->MaxStrength());
        }
    }
    SetDamageState(fraction * 100.0f);
    // Returning here skips the hit effects and, above all, the start of a new wave after the fight
    // is over.
    if (m_CurrentHP < 1) {
        BossDefeat();
        return;
    }
    HitPoints::SpawnNamedEffect(m_BlockSelf, HitEffectName, at, m_BossShip ? m_BossShip->GetTransform() : nullptr);
    const Ref<GameObject> ship = m_BossShip ? m_BossShip->GetGameObject() : nullptr;
    AudioWrapper::Instance()->PostEvent(BossHitSound, ship);
    // The state is read after a possible handover, so the hit that causes a swap plays the sound
    // of the pig that comes in.
    AudioWrapper::Instance()->PostEvent(m_CurrentState == BossState::Moskel ? HitMoskelSound : HitBrumwaldSound, ship);
    if (m_CurrentState == BossState::Moskel && !m_notes.IsSpawningWave()) {
        m_notes.StartWaveSystem();
    }
}

// Swaps the pig in charge, where the argument is the one that leaves. The running transition is
// stopped before a new one starts, so that two of them never scale the same pigs at once.
void BossIceFiveLevelLogic::HandOver(BossState before)
{
    AudioWrapper::Instance()->PostEvent(CharacterSwitchSound, m_BossShip ? m_BossShip->GetGameObject() : nullptr);
    if (before == BossState::Moskel) {
        m_CurrentState = BossState::Brumwald;
        m_transition.Stop();
        m_transition = StartRoutine(TransitionPigState(m_BrumwaldSnouven, m_MoskelSnouven));
        if (m_Claw) {
            m_Claw->SetBrumwaldMode();
            SetMusicVolume(0.0f);
        }
        // The notes belong to Moskel's turn, so they go with him, even when the wave was still
        // being spawned.
        m_notes.StopCurrentWave();
        m_notes.ClearSpawnedNotes();
    } else {
        m_CurrentState = BossState::Moskel;
        m_transition.Stop();
        m_transition = StartRoutine(TransitionPigState(m_MoskelSnouven, m_BrumwaldSnouven));
        if (m_Claw) {
            m_Claw->SetMoskelMode();
            SetMusicVolume(1.0f);
        }
    }
    // The pig that comes in must take the full number of hits before the next swap.
    m_DamageSinceStateChange = 0;
}

Vec3 BossIceFiveLevelLogic::OriginalScaleOf(const Ref<BlockObject>& pig) const
{
    return pig == m_BrumwaldSnouven ? m_BrumwaldOriginalScale : m_MoskelOriginalScale;
}

// Shrinks one pig away, then grows the other. The references are taken by value because the
// routine lives on after the call that started it.
Routine BossIceFiveLevelLogic::TransitionPigState(Ref<BlockObject> enablePig, Ref<BlockObject> disablePig)
{
    if (disablePig && disablePig->IsAlive()) {
        Tweens::Scale(disablePig->GetTransform(), Vec3(0.0f), PigSwapSeconds).SetEase(Ease::InBack);
        co_await Seconds(PigSwapSeconds);
        // The pig may have been destroyed during the wait, so it is checked again. Its scale is
        // put back only once it is hidden.
        if (disablePig) {
            disablePig->GetGameObject()->SetActive(false);
            disablePig->GetTransform()->SetLocalScale(OriginalScaleOf(disablePig));
        }
    }
    if (enablePig) {
        enablePig->GetGameObject()->SetActive(true);
        enablePig->GetTransform()->SetLocalScale(Vec3(0.0f));
        Tweens::Scale(enablePig->GetTransform(), OriginalScaleOf(enablePig), PigSwapSeconds).SetEase(Ease::OutBack);
    }
}

// Picks the first sprite whose range holds the percentage, both ends included. A value that no
// range covers, such as 33.3 between ranges of 0 to 33 and 34 to 66, gets the sprite with the
// lowest minimum.
void BossIceFiveLevelLogic::SetDamageState(float hpPercent)
{
    if (!m_BossShip) {
        return;
    }
    const std::vector<DamageSprite>& sprites = m_BossShip->DamageSprites();
    const auto match = std::ranges::find_if(sprites, [&](const DamageSprite& sprite) {
        return static_cast<float>(sprite.min) <= hpPercent && hpPercent <= static_cast<float>(sprite.max);
    });
    const DamageSprite* chosen = match != sprites.end() ? &*match : nullptr;
    if (!chosen && m_LowestDamageStateIndex >= 0) {
        chosen = &sprites[static_cast<std::size_t>(m_LowestDamageStateIndex)];
    }
    if (const Ref<SpriteRenderer> renderer = chosen ? m_BossShip->GetSpriteRenderer() : nullptr) {
        renderer->SetSprite(chosen->sprite);
    }
}

// Both callers have brought m_CurrentHP to zero before this, which is what turns later hits away.
// Stopping all routines ends the movement, the shooting and any swap under way.
void BossIceFiveLevelLogic::BossDefeat()
{
    StopAllRoutines();
    m_notes.StopCurrentWave();
    m_notes.ClearSpawnedNotes();
    for (const Ref<BlockObject>& block : {m_BossShip, m_BrumwaldSnouven, m_MoskelSnouven}) {
        if (block) {
            block->SetStrength(0.0f);
        }
    }
    AudioWrapper::Instance()->PostEvent(BossDefeatSound, m_BossShip ? m_BossShip->GetGameObject() : nullptr);
    AudioWrapper::Instance()->PlayMusic("Music/Stingers/LevelEndBoss");
}

void BossIceFiveLevelLogic::ZephrokAttacked()
{
    if (!m_BlockSelf || !m_BlockSelf->IsActiveAndEnabled() || m_CurrentHP <= 0) {
        return;
    }
    // Ends the fight in one blow, whatever is left. Zeroing the count first makes a repeated event
    // or a later hit return early.
    m_CurrentHP = 0;
    BossDefeat();
    Bosses::ReportHealth(0.0f);
}

float BossIceFiveLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return HitPoints::DistanceTo(m_BossShip, point);
}

bool BossIceFiveLevelLogic::ReachedWaypoint(const Ref<BlockObject>& waypoint) const
{
    // The depth counts too, while MoveTowards steers only x and y, so a waypoint must lie closer
    // to the ship in z than WaypointThreshold.
    const Vec3 d = waypoint->GetTransform()->Position() - m_BossShip->GetTransform()->Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < WaypointThreshold;
}

Routine BossIceFiveLevelLogic::MoveTowards(Ref<BlockObject> target, bool stopOnMoskel)
{
    // The smoothing time grows with the distance, so long and short trips have a similar pace: 20
    // units at a speed of 5 give 4 seconds. It is fixed at the start of the trip.
    const float smoothing = Distance(m_BossShip->Position(), target->Position()) / MovementSpeed;
    while (m_BossShip && target && !ReachedWaypoint(target)) {
        // Lets a handover break off Brumwald's trip; the trip to Moskel's own waypoint passes
        // false and runs to its end.
        if (stopOnMoskel && m_CurrentState == BossState::Moskel) {
            co_return;
        }
        // m_moveVelocity outlives the call, so the ship carries its speed into the next trip
        // instead of starting from rest.
        const Vec2 next = SmoothDamp(
            m_BossShip->Position(), target->Position(), m_moveVelocity, smoothing, Infinity, Time::FixedDeltaTime);
        if (const Ref<Rigidbody2D> body = m_BossShip->Body()) {
            body->MovePosition(next);
        }
        co_await FixedTick();
    }
}

// Each branch must wait somewhere, since a pass without a wait would keep the endless loop from
// ever giving control back. After a trip broken off by a handover, the usual waypoint pause still
// passes before the ship heads for Moskel's waypoint.
Routine BossIceFiveLevelLogic::MoveBetweenWaypoints()
{
    if (!m_Waypoints.empty()) {
        m_CurrentWaypointIndex = Random::Range(0, static_cast<int>(m_Waypoints.size()));
    }
    while (true) {
        if (m_CurrentState == BossState::Moskel && m_MoskelWaypoint) {
            if (!ReachedWaypoint(m_MoskelWaypoint)) {
                co_await MoveTowards(m_MoskelWaypoint, false);
            }
            co_await Seconds(MoskelIdleWait);
        } else if (!m_Waypoints.empty()) {
            co_await MoveTowards(m_Waypoints[static_cast<std::size_t>(m_CurrentWaypointIndex)], true);
            co_await Seconds(WaypointWaitTime);
            // Draws again until the waypoint differs from the current one. With a single waypoint
            // that loop would never end, hence the check on the size.
            if (m_Waypoints.size() > 1) {
                int next = m_CurrentWaypointIndex;
                while (next == m_CurrentWaypointIndex) {
                    next = Random::Range(0, static_cast<int>(m_Waypoints.size()));
                }
                m_CurrentWaypointIndex = next;
            }
        } else {
            co_await FixedTick();
        }
    }
}

Routine BossIceFiveLevelLogic::BrumwaldShootingRoutine()
{
    while (true) {
        // The wait comes first, so the first shot falls one interval after the setup.
        co_await Seconds(StunGunShootInterval);
        if (m_CurrentState == BossState::Brumwald && m_Claw && m_CurrentHP > 0 && !m_StunGunTargetWaypoints.empty()) {
            const Ref<BlockObject>& target
                = m_StunGunTargetWaypoints[static_cast<std::size_t>(m_CurrentStunGunTargetIndex)];
            if (target) {
                m_Claw->ShootStunProjectile(target->GetTransform()->Position());
            }
            AudioWrapper::Instance()->PostEvent(StunShootSound, m_BossShip->GetGameObject());
            // Takes the targets in turn and wraps round: with three of them the index runs 0, 1,
            // 2, 0. It stands still while Moskel is in charge, so Brumwald later resumes where he
            // stopped.
            m_CurrentStunGunTargetIndex
                = (m_CurrentStunGunTargetIndex + 1) % static_cast<int>(m_StunGunTargetWaypoints.size());
        }
    }
}

} // namespace tarnwick
