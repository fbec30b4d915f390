/*
 * Shoots waves of coloured notes at marker blocks and later lets them drop out of the level.
 * StartWaveSystem runs a routine that waits, then plays the current wave as a routine of its own,
 * and each note it creates gets a further routine that flies it to its marker. m_IsSpawningWave
 * ties these together: clearing it ends a wave at its next note. ClearSpawnedNotes swaps the
 * flights for falls, and AdvanceToNextWave moves on to the next wave. Reset has to supply the
 * owner, settings and hooks first, since the routines run on the owner and call the hooks.
 */
#include "bosses/hitpoints/NoteWaves.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

namespace {

void EnableCollider(const Ref<BlockObject>& note, bool enabled)
{
    if (const Ref<Collider2D> collider = note->BlockCollider()) {
        collider->SetEnabled(enabled);
    }
}

} // namespace

// Numbers start at 1 and the search ends at the first gap: with _1, _2 and _4 in the level, only
// two blocks are returned. Block n therefore sits at index n - 1.
std::vector<Ref<BlockObject>> NoteWaves::FindDummyBlocks(std::string_view prefix)
{
    std::vector<Ref<BlockObject>> dummies;
    for (int n = 1;; ++n) {
        const Ref<BlockObject> dummy = Bosses::FindBlock(fmt::format("{}_{}", prefix, n));
        if (!dummy) {
            return dummies;
        }
        dummies.push_back(dummy);
    }
}

std::string NoteWaves::NoteBlock(std::string_view colour)
{
    return fmt::format("BLOCK_{}_NOTE", colour);
}

// Lists each block id once, in the order of first use, however many notes share a colour.
std::vector<std::string> NoteWaves::NoteBlocks(std::span<const WaveDefinition> waves)
{
    std::vector<std::string> blocks;
    for (const WaveDefinition& wave : waves) {
        for (const WaveNote& note : wave.Notes) {
            std::string block = NoteBlock(note.NoteColor);
            if (std::ranges::find(blocks, block) == blocks.end()) {
                blocks.push_back(std::move(block));
            }
        }
    }
    return blocks;
}

// The waves and the marker blocks are left as they are; only the progress, the note lists and the
// routine handles start anew.
void NoteWaves::Reset(Ref<Component> owner, const NoteWaveSettings& settings, Hooks hooks)
{
    m_owner = owner;
    m_settings = settings;
    m_hooks = std::move(hooks);
    m_CurrentWaveIndex = 0;
    m_IsSpawningWave = false;
    m_SpawnedNotes.clear();
    m_NoteMovementRoutines.clear();
    m_FallRoutines.clear();
    m_waveSystemRoutine = {};
}

void NoteWaves::StartWaveSystem()
{
    if (m_owner) {
        m_waveSystemRoutine = m_owner->StartRoutine(ShootWaveSystem());
    }
}

Routine NoteWaves::ShootWaveSystem()
{
    // In this mode the waiting time already counts as spawning; otherwise the flag goes up only
    // once the delay is over.
    if (m_settings.MarksBeforeDelay) {
        m_IsSpawningWave = true;
    }
    co_await Seconds(m_settings.WaveStartDelay);
    m_IsSpawningWave = true;
    if (!m_waves.empty() && m_CurrentWaveIndex < std::ssize(m_waves)) {
        // The wave runs on its own, so that stopping this routine leaves it to end at its next note.
        const RoutineHandle wave = m_owner->StartRoutine(ShootWave(m_CurrentWaveIndex));
        co_await wave;
    }
    m_IsSpawningWave = false;
    // In this mode the routine steps the index itself, so a plain StartWaveSystem plays the next
    // wave. With three waves, index 2 wraps to 0.
    if (m_settings.MarksBeforeDelay && !m_waves.empty()) {
        m_CurrentWaveIndex = (m_CurrentWaveIndex + 1) % static_cast<int>(m_waves.size());
    }
}

Routine NoteWaves::ShootWave(int waveIndex)
{
    const WaveDefinition& wave = m_waves[static_cast<std::size_t>(waveIndex)];
    if (wave.Notes.empty()) {
        co_return;
    }
    // Either the start is asked for once and shared by the whole wave, or it is asked for again at
    // each note, so that notes leave from wherever the shooter is by then. The zero vector is not
    // used in the second case.
    const Vec2 waveStart = m_settings.StartPerNote ? Vec2(0.0f) : m_hooks.startPosition();
    for (const WaveNote& note : wave.Notes) {
        // Checked before each note, because StopCurrentWave stops only the outer routine; this is
        // where the wave itself notices and ends.
        if (!m_IsSpawningWave || !m_hooks.canShoot()) {
            co_return;
        }
        // Notes count markers from 1: DummyObjectIndex 3 means m_dummyBlocks[2]. A note with an
        // index of 0, one past the end or an empty marker is skipped without the spawn delay.
        const int index = note.DummyObjectIndex - 1;
        if (index < 0 || index >= std::ssize(m_dummyBlocks) || !m_dummyBlocks[static_cast<std::size_t>(index)]) {
            continue;
        }
        // Taken once at launch, so a note does not follow a marker that moves later.
        const Vec2 target = m_dummyBlocks[static_cast<std::size_t>(index)]->Position();
        const Vec2 start = m_settings.StartPerNote ? m_hooks.startPosition() : waveStart;
        if (const Ref<BlockObject> block = CreateNote(note, start)) {
            m_SpawnedNotes.push_back(block);
            AudioWrapper::Instance()->PostEvent(m_settings.NoteShootSound, m_hooks.soundObject());
            const RoutineHandle flight = m_owner->StartRoutine(MoveNoteToDummy(block, start, target));
            m_NoteMovementRoutines.emplace_back(block, flight);
        }
        // Also waits after the last note, so a wave ends one spawn delay after its final shot.
        co_await Seconds(m_settings.NoteSpawnDelay);
    }
}

Ref<BlockObject> NoteWaves::CreateNote(const WaveNote& note, Vec2 at) const
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(NoteBlock(note.NoteColor), at);
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!block) {
        return {};
    }
    object->GetTransform()->SetPosition(Vec3(at, 0.0f));
    object->GetTransform()->SetAngle(note.Rotation);
    object->SetActive(true);
    block->SetUseCustomLinearDrag(true);
    if (const Ref<Rigidbody2D> body = block->Body()) {
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetGravityScale(0.0f);
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
    // Notes pay nothing, whether they are damaged or destroyed, so the notes that get removed
    // after a wave do not raise the score.
    block->SetDamageScore(0);
    block->SetDestroyedScore(0);
    const Ref<SpriteRenderer> renderer = m_settings.OnFixedTicks
        ? block->GetSpriteRenderer()
        : object->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (renderer) {
        renderer->SetSortingOrder(NoteSortingOrder);
    }
    // The note starts without a collider so that it does not bump into anything where it appears;
    // MoveNoteToDummy turns the collider on later.
    EnableCollider(block, false);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().AddBlock(block);
    }
    return block;
}

// TickSeconds follows the same setting. The two must agree, or a flight would add up time that
// does not match its waits.
Wait NoteWaves::NextTick() const
{
    return m_settings.OnFixedTicks ? FixedTick() : NextFrame();
}

float NoteWaves::TickSeconds() const
{
    return m_settings.OnFixedTicks ? Time::FixedDeltaTime : Time::DeltaTime();
}

// Eases the note to its target while tracking the position itself instead of reading it from the
// body, so a push from a collision does not change the path. A duration of 2 s with a variation of
// 0.5 s gives flights based on 1.5 to 2.5 s.
Routine NoteWaves::MoveNoteToDummy(Ref<BlockObject> note, Vec2 startPos, Vec2 targetPos)
{
    const float flight = m_settings.NoteMovingDuration
        + Random::Range(-m_settings.NoteMovingRandomVariation, m_settings.NoteMovingRandomVariation);
    float elapsed = 0.0f;
    Vec2 position = startPos;
    Vec2 velocity(0.0f);
    bool colliding = false;
    while (note && note->IsAlive()) {
        const float dt = TickSeconds();
        elapsed += dt;
        if (!colliding && elapsed >= m_settings.NoteCollisionDelay) {
            EnableCollider(note, true);
            colliding = true;
        }
        position = SmoothDamp(position, targetPos, velocity, SmoothingShare * flight, Infinity, dt);
        if (const Ref<Rigidbody2D> body = note->Body()) {
            if (m_settings.OnFixedTicks) {
                body->MovePosition(position);
            } else {
                body->SetPosition(position);
            }
        }
        // Smoothing slows down as it nears the target, so the time limit makes sure that the
        // flight ends even if the note never gets close enough.
        if (Distance(position, targetPos) < ArrivalDistance || elapsed > TimeoutShare * flight) {
            break;
        }
        Wait tick = NextTick();
        co_await tick;
    }
    // Puts the note exactly on its target, also after a timeout, and turns the collider on for a
    // flight that ended before the collision delay was over.
    if (note && note->IsAlive()) {
        EnableCollider(note, true);
        if (const Ref<Rigidbody2D> body = note->Body()) {
            body->SetPosition(targetPos);
        }
    }
}

// Stops the outer routine, while the cleared flag ends the wave at its next note. Notes already in
// flight carry on until ClearSpawnedNotes drops them.
void NoteWaves::StopCurrentWave()
{
    m_IsSpawningWave = false;
    m_waveSystemRoutine.Stop();
    m_waveSystemRoutine = {};
}

void NoteWaves::ClearSpawnedNotes()
{
    // Dead notes go first, so the loop below starts no new fall for them.
    std::erase_if(m_FallRoutines, [](const auto& fall) { return !fall.first || !fall.first->IsAlive(); });
    if (!m_owner) {
        m_SpawnedNotes.clear();
        return;
    }
    // A living note whose fall is no longer running was cut off on the way, so its fall is started
    // again.
    for (auto& [note, fall] : m_FallRoutines) {
        if (!fall.IsRunning()) {
            fall = m_owner->StartRoutine(DropNote(note));
        }
    }
    // Emptying the member while taking its contents means a second call cannot start another fall
    // for the same notes.
    for (const Ref<BlockObject>& note : std::exchange(m_SpawnedNotes, {})) {
        if (note && note->IsAlive()) {
            m_FallRoutines.emplace_back(note, m_owner->StartRoutine(DropNote(note)));
        }
    }
}

std::vector<Ref<BlockObject>> NoteWaves::FallingNotes() const
{
    std::vector<Ref<BlockObject>> notes;
    for (const auto& [note, fall] : m_FallRoutines) {
        if (note && note->IsAlive()) {
            notes.push_back(note);
        }
    }
    return notes;
}

void NoteWaves::StopFlight(const Ref<BlockObject>& note)
{
    const auto found
        = std::ranges::find(m_NoteMovementRoutines, note, &std::pair<Ref<BlockObject>, RoutineHandle>::first);
    if (found != m_NoteMovementRoutines.end()) {
        found->second.Stop();
        m_NoteMovementRoutines.erase(found);
    }
}

Routine NoteWaves::DropNote(Ref<BlockObject> note)
{
    if (!note || !note->IsAlive()) {
        co_return;
    }
    // Has to come first: a flight still running would keep pulling the note to its target and
    // could turn its collider on again.
    StopFlight(note);
    if (const Ref<Rigidbody2D> body = note->Body()) {
        body->SetGravityScale(1.0f);
        body->SetCollisionDetectionMode(CollisionDetectionMode2D::Discrete);
        body->SetAngularVelocity(
            Random::Range(-m_settings.NoteFallMaxAngularVelocity, m_settings.NoteFallMaxAngularVelocity));
    }
    // Without a collider the note falls through everything below it until it reaches the destroy
    // height.
    EnableCollider(note, false);
    while (note && note->IsAlive()) {
        // At or below this height the note is destroyed by a hit of its full strength.
        if (note->Position().y <= m_settings.NoteDestroyPosition) {
            note->OnHit(note->MaxStrength());
            co_return;
        }
        Wait tick = NextTick();
        co_await tick;
    }
}

// Steps the index with a wrap, so after the last of four waves 3 becomes 0, and then starts the
// system, whose start delay applies again. Without waves the index stays, as a remainder by zero
// is undefined.
void NoteWaves::AdvanceToNextWave()
{
    if (!m_waves.empty()) {
        m_CurrentWaveIndex = (m_CurrentWaveIndex + 1) % static_cast<int>(m_waves.size());
    }
    StartWaveSystem();
}

} // namespace tarnwick
