#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/Math.h"

namespace tarnwick {

class AnimationCurve;
class EnvironmentEffect;
class ParticleSystem;
struct LevelData;

/// A level's weather. For each particle system of the effect, one emitter fills all that the camera can show at the
/// start, and one on each upwind side keeps it filled.
class EnvironmentManager final : public Singleton<EnvironmentManager> {
public:
    /// The emitters of `Left` and `Right` send particles that way, from the opposite side.
    enum class Direction { Bottom, Left, Top, Right };

    void Describe(Fields& fields) override;

    /// Deactivates the manager when the level names no valid effect. Only the first valid one is shown.
    void Init(const LevelData& level);
    void Cleanup();
    bool IsInitialized() const { return m_isInitialized; }
    /// Whether any of the level's effects is valid.
    bool LoadParticles(const LevelData& level);

    /// The particles that each fill emitter starts with.
    float BurstFill() const;
    /// Particles a second: the flow through that side at the mean velocity.
    float RateEmit(Direction direction) const;
    bool IsEnabled(Direction direction) const;
    float WindSpeed() const { return m_force.x; }
    void SetWindSpeed(float wind) { SetForce({wind, m_force.y}); }
    /// Upwards.
    float Gravity() const { return m_force.y; }
    void SetGravity(float gravity) { SetForce({m_force.x, gravity}); }

    /// Particles to the square world unit.
    static float GetDensity(const LevelData& level, const EnvironmentEffect& effect);
    static Vec2 MakeBounds(Direction direction, const Rect& bounds, float thickness);
    /// Half the length of that side.
    static float SelectExtent(Direction direction, const Rect& bounds);
    /// `offset` is in half-extents from the centre.
    static Vec2 SelectEdge(Direction direction, const Rect& bounds, float offset);
    static bool IsValidEffect(Ref<GameObject> effect);
    static bool IsNonzero(const AnimationCurve& curve);

private:
    void Awake() override;
    void SetForce(Vec2 force);
    void AddFillEmitter(const ParticleSystem& source, const EnvironmentEffect& effect);
    void AddEdgeEmitter(const ParticleSystem& source, const EnvironmentEffect& effect, Direction direction);
    void ConfigureEmitters(const EnvironmentEffect& effect, const std::vector<Ref<ParticleSystem>>& sources);
    void ConfigureEmitter(ParticleSystem& emitter, const EnvironmentEffect& effect, const ParticleSystem& source,
        std::optional<Direction> ownDirection) const;
    void ConfineEmitter(
        ParticleSystem& emitter, const EnvironmentEffect& effect, std::optional<Direction> ownDirection) const;
    void SelectiveActivation();
    void SelectiveEdgeActivation();

    Ref<Transform> m_emitterParent;
    Ref<ParticleSystem> m_fillTemplate;
    Ref<ParticleSystem> m_edgeTemplate;
    /// Added to the size of the camera's widest view.
    Vec2 m_safeBounds{4.0f};

    Rect m_environmentBounds;
    Vec2 m_force;
    std::vector<Ref<ParticleSystem>> m_fillEmitters;
    /// Four for each fill emitter, in the order of `Direction`.
    std::vector<Ref<ParticleSystem>> m_edgeEmitters;
    std::vector<Ref<GameObject>> m_particles;
    float m_density = 0.01f;
    int m_numEffects = 0;
    Vec2 m_minVelocity;
    Vec2 m_maxVelocity;
    bool m_isInitialized = false;
};

} // namespace tarnwick
