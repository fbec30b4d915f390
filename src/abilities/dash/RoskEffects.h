#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

struct SkinUIData;

class Bird;
class CircleCollider2D;
class SpriteRenderer;
class Sprite;

/// What the pink dash shows: while aiming, a pulsing vortex at the bird, a ghost of the bird at each predicted contact
/// and a line of dots along the path that is revealed from the bird outward; while dashing, a buff. It only draws, in
/// real time, since the world stands still while the player aims.
class RoskEffects final : public Component {
public:
    static constexpr int GhostCount = 4;
    static constexpr int MaxDots = 100;
    /// Units.
    static constexpr float DotSpacing = 2.0f;
    /// Units a real second.
    static constexpr float DotRevealSpeed = 150.0f;
    static constexpr float GhostRevealDistance = 2.0f;
    /// The open end of a path without contacts, in units.
    static constexpr float OpenPathLength = 400.0f;

    /// One contact of the preview: ghosts 1 to 4 in path order.
    struct Ghost {
        std::optional<Vec2> position;
        std::optional<Vec2> normal;
        std::optional<Vec2> incoming;
        /// Only the first three ricochet.
        std::optional<Vec2> ricochet;
        bool isStatic = false;
    };
    using Ghosts = std::array<Ghost, GhostCount>;

    void Describe(Fields& fields) override;

    void StartAiming(Bird& parent, Vec2 target);
    /// The skin's ghost sprites replace the template's.
    /// The bird's costume may draw the path's pieces.
    void SetSkin(const Asset<SkinUIData>& costume);
    void UpdateGhosts(const Ghosts& ghosts);
    void UpdateTrajectory(Vec2 birdPosition, Vec2 aimDirection, const Ghosts& ghosts);
    void HideVortex();
    void HideGhosts();
    void HideTrajectory();
    void StartTrail(Bird& parent, Vec2 target);
    void StopTrail();

    /// The dots that are shown, for the fireflies.
    int ShownDots() const;
    const std::vector<Vec2>& PathPoints() const { return m_pathPoints; }

private:
    struct GhostState {
        Ref<GameObject> object;
        bool initialized = false;
        float animTimer = 0.0f;
        float distanceAlongPath = -1.0f;
    };

    void Update() override;
    void OnDestroy() override;

    void ShowGlow(Bird& parent);
    void InitializeTrajectoryDots();
    void InitializeGhosts();
    void DisplayGhost(GhostState& state, const Ghost& ghost, std::optional<Vec2> exitDirection);
    std::pair<Asset<Sprite>, float> GetBouncePointSprite(Vec2 normal, std::optional<Vec2> exitDirection) const;
    void SetDot(int index, std::optional<Vec2> position, float alpha);

    Ref<GameObject> m_buff;
    Ref<GameObject> m_vortex;
    Asset<Sprite> m_wallLeftSprite;
    Asset<Sprite> m_wallRightSprite;
    Asset<Sprite> m_roofLeftSprite;
    Asset<Sprite> m_roofRightSprite;
    Asset<Sprite> m_floorLeftSprite;
    Asset<Sprite> m_floorRightSprite;
    Asset<Sprite> m_endOfPathSprite;

    Vec3 m_origin;
    float m_time = 0.0f;
    Ref<GameObject> m_trajectoryContainer;
    std::vector<Ref<SpriteRenderer>> m_trajectoryDots;
    std::vector<Ref<CircleCollider2D>> m_trajectoryColliders;
    std::vector<Vec2> m_pathPoints;
    std::array<GhostState, GhostCount> m_ghosts;
    float m_revealDistance = 0.0f;
};

} // namespace tarnwick
