#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class Sprite;
class SpriteRenderer;

/// What the scream shows: a line of crawling dots along its path while the player aims, a marker at its end, and the
/// projectile that runs the path after the release. Real time throughout, since the scream slows or stops the world.
class MivoEffects final : public Component {
public:
    struct TrajectorySegment {
        Vec2 Start;
        Vec2 End;
        /// A unit vector from `Start` toward `End`.
        Vec2 Direction;
    };

    static constexpr int MaxDots = 40;
    static constexpr float TrailSpacing = 5.31f;

    void Describe(Fields& fields) override;

    void StartAiming();
    void UpdateTrajectory(const std::vector<TrajectorySegment>& segments);
    void UpdateTarget(Vec2 point);
    void HideTrajectory();
    void ShootProjectile(const std::vector<TrajectorySegment>& segments);
    bool IsProjectileActive() const { return m_projectileActive; }
    void Stop();

    int ShownDots() const;

private:
    void Update() override;
    void OnDestroy() override;

    void BuildDots();
    void PlaceProjectile(Vec2 position, Vec2 direction);
    void StopProjectileEmission();

    Asset<Sprite> m_trailSprite;
    Ref<GameObject> m_target;
    Ref<GameObject> m_projectile;
    Ref<GameObject> m_trajectoryContainer;
    std::vector<Ref<SpriteRenderer>> m_trajectoryDots;
    Ref<SpriteRenderer> m_targetRenderer;
    float m_trajectoryFadeTimer = 0.0f;
    bool m_isActive = false;
    std::vector<TrajectorySegment> m_projectileSegments;
    std::size_t m_currentSegmentIndex = 0;
    bool m_projectileActive = false;
    /// Units a real second.
    float m_projectileSpeed = 200.0f;
};

} // namespace tarnwick
