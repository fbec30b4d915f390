#pragma once

#include "platform/core/Random.h"
#include "platform/particles/ParticleModules.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace tarnwick {

enum class WithChildren { No, Yes };
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Overrides for particles emitted by hand.
struct EmitParams {
    /// In the system's simulation space.
    std::optional<Vec2> position;
    bool applyShapeToPosition = false;
    std::optional<Vec2> velocity;
    std::optional<float> size;
    std::optional<float> lifetime;
    std::optional<Color> color;
};

/// Emits, moves and draws particles; it is its own renderer. Its settings may be changed while it runs. The object's
/// scale applies to shape, speed and size. It draws on random numbers of its own, so play never depends on it.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 motion; ///< The velocity with everything that was added to it in the last step.
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        float rotation = 0.0f;
        Color color;
        std::uint32_t seed = 0;
    };

    /// The members of `main` and `sheet` are keys of the component itself; the other modules are objects.
    /// Offers the methods "Play" and "Stop".
    void Describe(Fields& fields) override;

    /// Resumes a paused system and starts a stopped one anew; one that has more to emit goes on.
    void Play(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    void Stop(ParticleStop how = ParticleStop::StopEmitting, WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    /// Emits at once, playing or not.
    void Emit(int count, const EmitParams& overrides = {});
    /// Runs this system ahead.
    void Simulate(float seconds);

    /// Emitting, or still moving its particles.
    bool IsPlaying() const { return !m_paused && IsAlive(WithChildren::No); }
    bool IsEmitting() const { return m_emitting && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return !m_paused && !IsPlaying(); }
    /// It has particles, or will emit some.
    bool IsAlive(WithChildren children = WithChildren::Yes) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// For a run that takes no picture: particles are born, age and die as ever, but only those that a boundary
    /// may end are moved, since nothing else shows where they are.
    static void MoveOnlyWhereItCounts(bool leaveUnseenAlone);
    std::span<const Particle> Particles() const { return m_particles; }

    Rect Bounds() const override;
    int BatchingKey() const override;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleVelocity velocityOverLifetime;
    ParticleSpeedLimit limitVelocity;
    Vec2 force; ///< A world acceleration, such as wind.
    ParticleValue sizeOverLifetime = 1.0f; ///< A factor.
    ParticleValue rotationOverLifetime; ///< Degrees a second.
    ParticleValue alphaOverLifetime = 1.0f; ///< A factor.
    std::optional<Gradient> colorOverLifetime;
    ParticleNoise noise;
    ParticleSheet sheet;
    ParticleLimits limits;

private:
    struct Frame;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    int ExecutionOrder() const override;
    void LateUpdate() override;
    Rect LocalBounds() const override;
    void DrawGeometry(Painter& painter) override;

    void ForSystems(WithChildren children, const std::function<void(ParticleSystem&)>& visit);
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void Restart();
    void Step(float seconds);
    void RunEmission(float seconds);
    bool IsStillToEmit() const;
    void EmitBursts(float from, float to);
    void EmitOverDistance();
    void Spawn(const EmitParams& overrides, Vec2 worldOffset = {});
    void MoveParticles(float seconds);
    void Move(Particle& particle, float seconds, const Frame& frame) const;
    bool HasLeftItsLimits(const Particle& particle, const Frame& frame) const;
    void Finish();
    Frame CurrentFrame() const;
    std::array<Vertex, 4> CornersOf(const Particle& particle, const Sprite& sprite) const;
    const Sprite& SpriteOf(const Particle& particle) const;

    std::vector<Particle> m_particles;
    RandomSource m_random;
    bool m_emitting = false;
    bool m_paused = false;
    bool m_needsPrewarm = false;
    float m_time = 0.0f; ///< Within the current loop; negative during the start delay.
    float m_noiseTime = 0.0f;
    float m_dueOverTime = 0.0f;
    float m_dueOverDistance = 0.0f;
    std::optional<Vec2> m_lastPosition;
};

} // namespace tarnwick
