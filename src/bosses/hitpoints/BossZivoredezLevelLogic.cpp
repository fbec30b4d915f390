/*
 * Runs a boss fight in which a machine block loses whole hit points instead of ordinary block
 * damage. Start launches DelayInit, which resets the fight state and the note waves, waits for the
 * end of the frame and then calls SetUp to find the blocks and start the waves. Collisions and the
 * hammer both end in InflictDamage, which lowers the count, updates health and pictures, and may
 * move on to the next wave. The eagle attack takes a shortcut straight to BossDefeat. m_CurrentHP
 * below 1 marks the fight as over for both paths.
 */
#include "bosses/hitpoints/BossZivoredezLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/ParticleSystemAutoDestroy.h"

#include <limits>
#include <tuple>

namespace tarnwick {

REGISTER_COMPONENT(BossZivoredezLevelLogic);

namespace {

constexpr std::string_view R = "RED";
constexpr std::string_view G = "GREEN";
constexpr std::string_view B = "BLUE";
constexpr std::string_view Y = "YELLOW";

WaveDefinition Wave(std::initializer_list<std::tuple<int, float, std::string_view>> notes)
{
    WaveDefinition wave;
    for (const auto& [dummy, rotation, colour] : notes) {
        wave.Notes.push_back({dummy, rotation, colour});
    }
    return wave;
}

} // namespace

// The table is built on the first call and then shared by reference. A wave may leave points out:
// the first one has no notes for 9, 14, 16, 21, 33 and 34, while the second fills all 36.
const std::vector<WaveDefinition>& BossZivoredezLevelLogic::PredefinedWaves()
{
    // Each row: the dummy block, the note's turn in degrees and its colour.
    static const std::vector<WaveDefinition> waves = {
        Wave({{1, -110, G}, {2, -118, G}, {3, -80, G}, {4, 160, G}, {5, -2, G}, {6, -141, G}, {7, -160, G}, {8, -25, G},
            {10, -130, G}, {11, -170, G}, {12, 87, G}, {13, 151, G}, {15, 0, G}, {17, -80, G}, {18, -44, G}, {19, 0, G},
            {20, 0, G}, {22, -33, G}, {23, 164, G}, {24, 51, G}, {25, 16, G}, {26, 116, G}, {27, -33, G}, {28, 107, G},
            {29, -131, G}, {30, 124, G}, {31, 38, G}, {32, 80, G}, {35, 29, G}, {36, 6, G}}),
        Wave({{1, 22, G}, {2, 36, R}, {3, -56, G}, {4, 20, G}, {5, -95, G}, {6, -117, G}, {7, 83, R}, {8, 74, G},
            {9, 179, G}, {10, -76, G}, {11, 88, R}, {12, -30, G}, {13, -86, G}, {14, 71, G}, {15, 123, G}, {16, -14, G},
            {17, 101, R}, {18, -94, G}, {19, -179, G}, {20, 124, G}, {21, 17, G}, {22, 73, R}, {23, -110, G},
            {24, -69, G}, {25, 33, G}, {26, 10, R}, {27, -74, G}, {28, 73, G}, {29, -49, G}, {30, 132, R},
            {31, -162, G}, {32, -60, G}, {33, 140, G}, {34, 79, G}, {35, 56, R}, {36, 152, G}}),
        Wave({{1, -159, G}, {2, -14, G}, {3, -64, R}, {4, 14, G}, {5, -123, G}, {6, -90, B}, {7, -143, G}, {8, -145, R},
            {9, -134, G}, {10, -42, Y}, {11, 124, G}, {12, -159, G}, {13, -156, B}, {14, -59, G}, {15, -110, R},
            {16, 32, G}, {17, 36, G}, {18, -39, G}, {19, -33, Y}, {20, -42, G}, {21, -104, B}, {22, 137, G},
            {23, -165, G}, {24, -104, R}, {25, -172, G}, {26, -53, G}, {27, 148, Y}, {28, -19, G}, {29, -84, R},
            {30, -150, G}, {31, -104, B}, {32, -75, G}, {33, -84, R}, {34, -133, G}, {35, -111, G}, {36, -98, G}}),
        Wave({{1, -118, G}, {2, -89, G}, {3, -156, G}, {4, -72, G}, {5, -88, R}, {6, -144, G}, {7, 53, G}, {8, -89, G},
            {9, -102, G}, {10, -152, G}, {11, -61, G}, {12, 120, B}, {13, -73, G}, {14, 67, G}, {15, -73, G},
            {16, 63, G}, {17, -16, G}, {18, -140, R}, {19, -50, G}, {20, 96, G}, {21, -90, G}, {22, -138, G},
            {23, -173, G}, {24, -20, G}, {25, -48, G}, {26, 25, G}, {27, -162, G}, {28, -143, G}, {29, -151, G},
            {30, -66, Y}, {31, -155, G}, {32, -55, G}, {33, -43, G}, {34, 96, G}, {35, 108, G}, {36, -175, G}}),
        Wave({{1, -48, G}, {2, -144, G}, {3, -160, G}, {4, -50, G}, {5, -76, G}, {6, -85, G}, {7, -177, G}, {8, -72, G},
            {9, 108, Y}, {10, 114, G}, {11, 5, G}, {12, -49, G}, {13, -179, G}, {14, -99, G}, {15, -98, G},
            {16, -146, Y}, {17, -49, G}, {18, -132, G}, {19, -153, G}, {20, -53, R}, {21, -159, G}, {22, -83, G},
            {23, 20, G}, {24, -18, G}, {25, 149, G}, {26, -1, Y}, {27, 0, B}, {28, 37, G}, {29, -143, G}, {30, -176, G},
            {31, -124, G}, {32, -139, G}, {33, -100, G}, {34, -105, Y}, {35, -93, G}, {36, 61, G}}),
        Wave(
            {{1, -94, G}, {2, -143, G}, {3, -164, G}, {4, -141, G}, {5, -44, G}, {6, 115, G}, {7, 112, G}, {8, -125, G},
                {9, 67, G}, {10, -96, G}, {11, -79, G}, {12, 151, G}, {13, -155, G}, {14, -84, G}, {15, -93, G},
                {16, -135, G}, {17, -70, G}, {18, -114, G}, {19, 104, G}, {20, -153, G}, {21, -66, G}, {22, -116, G},
                {23, -102, G}, {24, -46, G}, {25, 129, G}, {26, 127, G}, {27, -86, G}, {28, -149, G}, {29, -85, G},
                {30, 132, G}, {31, -29, G}, {32, -162, G}, {33, 180, G}, {34, -40, G}, {35, -70, G}, {36, -135, G}})};
    return waves;
}

void BossZivoredezLevelLogic::Describe(Fields& fields)
{
    fields.Add("MaxHitpoints", m_MaxHitpoints);
    fields.Add("Pig1HealthySprite", m_Pig1HealthySprite);
    fields.Add("Pig1DamagedSprite", m_Pig1DamagedSprite);
    fields.Add("Pig2HealthySprite", m_Pig2HealthySprite);
    fields.Add("Pig2DamagedSprite", m_Pig2DamagedSprite);
    // Only these wave settings come from the level's data. DelayInit adds the remaining ones from
    // constants.
    fields.Add("NoteMovingDuration", m_waveSettings.NoteMovingDuration);
    fields.Add("NoteMovingRandomVariation", m_waveSettings.NoteMovingRandomVariation);
    fields.Add("WaveStartDelay", m_waveSettings.WaveStartDelay);
    fields.Add("NoteSpawnDelay", m_waveSettings.NoteSpawnDelay);
    fields.Add("NoteFallMaxAngularVelocity", m_waveSettings.NoteFallMaxAngularVelocity);
}

std::vector<std::string> BossZivoredezLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names = {std::string(BossMachineName)};
    for (const std::string_view pig : OtherPigs) {
        names.emplace_back(pig);
    }
    // Numbering starts at 1, giving BOSS_DUMMY_ZIVOREDEZ_1 to BOSS_DUMMY_ZIVOREDEZ_36, the same
    // numbers that the wave tables use for their dummy blocks.
    for (int n = 1; n <= DummyCount; ++n) {
        names.push_back(fmt::format("{}_{}", DummyBlockPrefix, n));
    }
    return names;
}

std::vector<IBossLevel::RequiredChild> BossZivoredezLevelLogic::RequiredChildren() const
{
    // The riders' pictures change from half health.
    return {{std::string(BossMachineName), std::string(Pig1Name), "SpriteRenderer"},
        {std::string(BossMachineName), std::string(Pig2Name), "SpriteRenderer"}};
}

std::vector<std::string> BossZivoredezLevelLogic::SpawnedBlockKinds() const
{
    // Taken from the wave tables themselves, so there is no second list to keep in step when a
    // wave changes.
    return NoteWaves::NoteBlocks(PredefinedWaves());
}

void BossZivoredezLevelLogic::Start()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    // Stopping earlier routines first means a repeated start can't leave two DelayInit runs
    // setting up the same fight.
    StopAllRoutines();
    StartRoutine(DelayInit());
}

void BossZivoredezLevelLogic::OnEnable()
{
    // Paired with the removal in OnDisable, so the eagle attack reaches this component only while
    // it is enabled.
    GameEvents::GamePlay::ZephrokHitGround.Add(this, &BossZivoredezLevelLogic::ZephrokAttacked);
}

void BossZivoredezLevelLogic::OnDisable()
{
    GameEvents::GamePlay::ZephrokHitGround.Remove(this, &BossZivoredezLevelLogic::ZephrokAttacked);
}

Routine BossZivoredezLevelLogic::DelayInit()
{
    // An effect left from an earlier run of the fight is removed before the new one begins.
    if (m_hitParticles) {
        if (const Ref<ParticleSystemAutoDestroy> effect = m_hitParticles->GetComponent<ParticleSystemAutoDestroy>()) {
            effect->QuickDestroy();
        }
        m_hitParticles = nullptr;
    }
    Bosses::BeginFight();
    m_CurrentHP = m_MaxHitpoints;
    // The cooldown counts from the start of the fight, as if the machine had just been hit.
    m_LastHit = Time::Now();
    // Works on a copy, so the values read through Describe stay as they were and a restart begins
    // from them again.
    NoteWaveSettings settings = m_waveSettings;
    settings.NoteCollisionDelay = NoteCollisionDelay;
    settings.NoteDestroyPosition = NoteDestroyPosition;
    settings.NoteShootSound = NoteShootSound;
    settings.OnFixedTicks = false;
    settings.MarksBeforeDelay = false;
    settings.StartPerNote = false;
    // The callbacks look up m_BossMachine each time they are called. It may still be null here,
    // since SetUp fills it later, which is why each of them checks for it.
    m_notes.Reset(this, settings,
        {[this] { return CanShoot(); }, [this] { return m_BossMachine ? m_BossMachine->Position() : Vec2(0.0f); },
            [this] { return m_BossMachine ? m_BossMachine->GetGameObject() : nullptr; }});
    AudioWrapper::Instance()->PlayMusic(BossMusic);
    co_await EndOfFrame();
    SetUp();
}

void BossZivoredezLevelLogic::SetUp()
{
    m_BossMachine = Bosses::FindBlock(BossMachineName);
    if (!m_BossMachine) {
        Log::Error("Could not find boss block '{}'", BossMachineName);
        return;
    }
    // Ordinary damage is turned off because InflictDamage sets the machine's strength from the hit
    // points.
    m_BossMachine->SetTakeDamage(false);
    m_BossMachine->SetIsLevelGoal(true);
    m_BossMachine->AddCollisionResolver(this, [this](const Collision2D& collision) { return OnBossHit(collision); });
    m_OtherPigs.clear();
    for (const Ref<BlockObject>& pig : Bosses::FindBlocks(OtherPigs)) {
        // Pigs that were not found are left out, so the list holds no null entries.
        if (pig) {
            m_OtherPigs.push_back(pig);
        }
    }
    HitPoints::DemotePigs(m_OtherPigs, {m_BossMachine});
    const Ref<BossZivoredezLevelLogic> self = this;
    HitPoints::AttachHammer(
        this, {m_BossMachine},
        [self](Vec2 point) {
            // If this component is gone, the distance is infinite, so the machine can't pass for a
            // near target.
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self) {
                // A hammer blow goes straight to InflictDamage and so skips the speed threshold
                // and the cooldown that OnBossHit applies.
                self->InflictDamage();
            }
        });
    // The note points are handed over before the wave system starts, because the notes of each
    // wave refer to them by number.
    m_notes.SetDummyBlocks(NoteWaves::FindDummyBlocks(DummyBlockPrefix));
    FindPigRenderers();
    // The renderers must be found first, or this reset to the healthy pictures would have nothing
    // to change.
    UpdatePigSprites(1.0f);
    m_notes.StartWaveSystem();
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

bool BossZivoredezLevelLogic::CanShoot() const
{
    return m_BossMachine && m_BossMachine->IsAlive();
}

void BossZivoredezLevelLogic::FindPigRenderers()
{
    if (!m_BossMachine) {
        return;
    }
    // Inactive children are searched too, so a rider that is hidden at this moment still gets its
    // renderer recorded.
    for (const Ref<SpriteRenderer>& renderer :
        m_BossMachine->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        const std::string& name = renderer->GetGameObject()->Name();
        if (name == Pig1Name) {
            m_Pig1Renderer = renderer;
        } else if (name == Pig2Name) {
            m_Pig2Renderer = renderer;
        }
    }
}

bool BossZivoredezLevelLogic::OnBossHit(const Collision2D& collision)
{
    // Both tests must pass: a speed of 23 counts, 22.9 does not. m_LastHit moves only on a hit
    // that counted, so a stream of weak touches can't keep the machine protected.
    if (HitPoints::CooledDown(m_LastHit, DamageCooldown) && Length(collision.relativeVelocity) >= DamageThreshold) {
        InflictDamage();
        m_LastHit = Time::Now();
    }
    // Runs for weak and cooled-down hits as well, so an object is used up by touching the machine
    // even when it does no harm.
    RemoveObject(collision.gameObject);
    return false;
}

void BossZivoredezLevelLogic::RemoveObject(const Ref<GameObject>& hitObject)
{
    // Objects without a BlockObject are left alone.
    if (const Ref<BlockObject> block = hitObject ? hitObject->GetComponent<BlockObject>() : nullptr) {
        block->SetStrength(0.0f);
    }
}

void BossZivoredezLevelLogic::InflictDamage()
{
    // Once the machine is beaten, nothing more counts.
    if (m_CurrentHP < 1) {
        return;
    }
    --m_CurrentHP;
    // With 6 hit points the first hit gives 5/6, about 0.83, and the third gives exactly 0.5. The
    // division is done in floats, since whole numbers would give 0 for every value below the
    // maximum.
    const float fraction = static_cast<float>(m_CurrentHP) / static_cast<float>(m_MaxHitpoints);
    Bosses::ReportHealth(fraction);
    // The last hit goes to BossDefeat and returns, so the hit sound, the hit particles and the
    // picture change are skipped.
    if (m_CurrentHP < 1) {
        BossDefeat();
        return;
    }
    // Keeps the block's own strength in line with the hit points: at 3 of 6 it stands at half its
    // maximum. It stays above zero here because the defeat case has already returned.
    m_BossMachine->SetStrength(fraction * m_BossMachine->MaxStrength());
    SpawnDamageParticles(m_BossMachine);
    UpdatePigSprites(fraction);
    AudioWrapper::Instance()->PostEvent(BossHitSound, m_BossMachine->GetGameObject());
    // While a wave is still being thrown, a hit leaves it running. Once it is out and notes
    // remain, the wave is stopped, its notes are cleared and only then does the next begin, so the
    // clearing can't take notes of the new wave.
    if (!m_notes.IsSpawningWave() && !m_notes.SpawnedNotes().empty()) {
        m_notes.StopCurrentWave();
        m_notes.ClearSpawnedNotes();
        m_notes.AdvanceToNextWave();
    }
}

void BossZivoredezLevelLogic::SpawnDamageParticles(const Ref<BlockObject>& block)
{
    if (!block || !block->IsAlive()) {
        return;
    }
    if (const Ref<GameObject> effect = HitPoints::ParticleNamed(block, "")) {
        // Only the latest effect is remembered, for DelayInit to remove on a restart.
        m_hitParticles = HitPoints::SpawnEffect(effect, block->Position(), block->GetTransform());
    }
}

void BossZivoredezLevelLogic::UpdatePigSprites(float healthPercentage)
{
    // The test is strict, so exactly 0.5 already counts as damaged: with 6 hit points the pictures
    // change on the third hit.
    const bool healthy = healthPercentage > DamagedPigsBelow;
    // A rider needs its renderer and both pictures. If one is missing it keeps what it shows, and
    // the other rider is still updated.
    if (m_Pig1Renderer && m_Pig1HealthySprite && m_Pig1DamagedSprite) {
        m_Pig1Renderer->SetSprite(healthy ? m_Pig1HealthySprite : m_Pig1DamagedSprite);
    }
    if (m_Pig2Renderer && m_Pig2HealthySprite && m_Pig2DamagedSprite) {
        m_Pig2Renderer->SetSprite(healthy ? m_Pig2HealthySprite : m_Pig2DamagedSprite);
    }
}

// Both callers bring m_CurrentHP below 1 before calling, and their own guards then turn later hits
// away, so the defeat music and sound are started once per fight.
void BossZivoredezLevelLogic::BossDefeat()
{
    if (m_BossMachine) {
        m_BossMachine->SetStrength(0.0f);
    }
    AudioWrapper::Instance()->PlayMusic(BossDefeatMusic);
    // The machine is checked again because setting its strength to zero may have ended it.
    AudioWrapper::Instance()->PostEvent(BossDefeatSound, m_BossMachine ? m_BossMachine->GetGameObject() : nullptr);
    m_notes.StopCurrentWave();
    m_notes.ClearSpawnedNotes();
}

void BossZivoredezLevelLogic::ZephrokAttacked()
{
    // A second eagle attack finds the machine beaten and changes nothing.
    if (m_CurrentHP < 1 || !m_BossMachine) {
        return;
    }
    // Set before BossDefeat, so a hit that arrives while the machine breaks is ignored by
    // InflictDamage.
    m_CurrentHP = 0;
    BossDefeat();
    Bosses::ReportHealth(0.0f);
}

float BossZivoredezLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return HitPoints::DistanceTo(m_BossMachine, point);
}

} // namespace tarnwick
