#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

class BlockObject;
class Component;
class GameObject;

/// One note of a wave: the number (from 1) of the dummy block it flies to, its turn in degrees and its colour.
struct WaveNote {
    int DummyObjectIndex = 0;
    float Rotation = 0.0f;
    std::string_view NoteColor;
};

/// The notes of one wave, in the order in which they are thrown.
struct WaveDefinition {
    std::vector<WaveNote> Notes;
};

/// The two music bosses throw their notes alike but for these.
struct NoteWaveSettings {
    /// Seconds of a note's flight, give or take the variation.
    float NoteMovingDuration = 1.5f;
    float NoteMovingRandomVariation = 0.2f;
    float WaveStartDelay = 2.0f;
    /// Seconds between two notes of a wave.
    float NoteSpawnDelay = 0.15f;
    /// Degrees a second, the most that a dropped note spins.
    float NoteFallMaxAngularVelocity = 360.0f;
    /// Seconds from a note's creation to its collider's.
    float NoteCollisionDelay = 0.75f;
    /// World height at or below which a dropped note is destroyed.
    float NoteDestroyPosition = -20.0f;
    std::string_view NoteShootSound;
    /// Notes fly and fall on the engine's fixed ticks; otherwise on frames, moved straight to each point.
    bool OnFixedTicks = true;
    /// The claw marks a wave as playing before its start delay and moves on to the next wave once it is out; the
    /// machine marks it after the delay and moves on only when it is told to.
    bool MarksBeforeDelay = true;
    /// The claw asks where a note starts for each note, the machine once a wave.
    bool StartPerNote = true;
};

/// A boss's notes: waves of small blocks thrown at numbered dummy blocks, where they hang in the birds' way until the
/// boss drops them. Its routines run on the boss's component and end with it.
class NoteWaves {
public:
    static constexpr float ArrivalDistance = 0.05f;
    /// Shares of the flight time: the smoothing time, and when a flight gives up.
    static constexpr float SmoothingShare = 0.3f;
    static constexpr float TimeoutShare = 1.5f;
    static constexpr int NoteSortingOrder = 150;

    struct Hooks {
        /// Whether the boss may throw the next note.
        std::function<bool()> canShoot;
        std::function<Vec2()> startPosition;
        /// Where the shot is heard.
        std::function<Ref<GameObject>()> soundObject;
    };

    explicit NoteWaves(std::span<const WaveDefinition> waves)
        : m_waves(waves)
    {
    }

    /// The blocks named PREFIX_1, PREFIX_2, ... up to the first number that is missing.
    static std::vector<Ref<BlockObject>> FindDummyBlocks(std::string_view prefix);
    /// "BLOCK_" + colour + "_NOTE".
    static std::string NoteBlock(std::string_view colour);
    /// The note blocks that the waves throw, each once.
    static std::vector<std::string> NoteBlocks(std::span<const WaveDefinition> waves);

    /// Forgets every note and goes back to the first wave.
    void Reset(Ref<Component> owner, const NoteWaveSettings& settings, Hooks hooks);
    void SetDummyBlocks(std::vector<Ref<BlockObject>> dummies) { m_dummyBlocks = std::move(dummies); }

    /// Starts the wave system on the owner and keeps its handle.
    void StartWaveSystem();
    Routine ShootWaveSystem();
    Routine ShootWave(int waveIndex);
    Routine MoveNoteToDummy(Ref<BlockObject> note, Vec2 startPos, Vec2 targetPos);
    void StopCurrentWave();
    /// Lets every live note that is out fall, and forgets them. A note whose fall was stopped with the owner's
    /// routines (as a defeat stops them) falls on, so that none is left hanging in the air.
    void ClearSpawnedNotes();
    Routine DropNote(Ref<BlockObject> note);
    /// The next wave, after the last the first; and starts it.
    void AdvanceToNextWave();

    bool IsSpawningWave() const { return m_IsSpawningWave; }
    /// The dropped notes that are still in the world.
    std::vector<Ref<BlockObject>> FallingNotes() const;
    int CurrentWaveIndex() const { return m_CurrentWaveIndex; }
    const std::vector<Ref<BlockObject>>& SpawnedNotes() const { return m_SpawnedNotes; }
    const std::vector<Ref<BlockObject>>& DummyBlocks() const { return m_dummyBlocks; }
    std::span<const WaveDefinition> Waves() const { return m_waves; }

private:
    Ref<BlockObject> CreateNote(const WaveNote& note, Vec2 at) const;
    void StopFlight(const Ref<BlockObject>& note);
    Wait NextTick() const;
    float TickSeconds() const;

    std::span<const WaveDefinition> m_waves;
    Ref<Component> m_owner;
    NoteWaveSettings m_settings;
    Hooks m_hooks;
    std::vector<Ref<BlockObject>> m_dummyBlocks;
    std::vector<Ref<BlockObject>> m_SpawnedNotes;
    std::vector<std::pair<Ref<BlockObject>, RoutineHandle>> m_NoteMovementRoutines;
    std::vector<std::pair<Ref<BlockObject>, RoutineHandle>> m_FallRoutines;
    RoutineHandle m_waveSystemRoutine;
    bool m_IsSpawningWave = false;
    int m_CurrentWaveIndex = 0;
};

} // namespace tarnwick
