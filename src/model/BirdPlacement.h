#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "vudid/birds/BirdType.h"

#include <vector>

namespace tarnwick {

class Bird;
class LevelManager;
class SlingshotBase;

/// Where a bird waits. Kept as a value, since later birds are placed by it when that bird is long gone.
struct OriginalBird {
    static OriginalBird Of(const Bird& bird);

    BirdType type{};
    Vec2 position;
    /// Radians.
    float rotation = 0.0f;
    float radius = 0.0f;
    float spawnOffset = 0.0f;
};

/// Finds the places where birds that join a running level wait: those of the level's own birds, or its dynamic spawn
/// positions, each of which holds one bird at a time.
class BirdPlacement {
public:
    /// The size of bird that spawn positions are laid out for.
    static constexpr float StandardRadius = 0.85f;
    /// Above the ground that the slingshot stands on.
    static constexpr float PouchHeight = 8.0f;

    void Initialize(const LevelManager& level);
    void SetOriginalBirds(const std::vector<Ref<Bird>>& birds);
    const std::vector<OriginalBird>& OriginalBirds() const { return m_originalBirds; }

    /// Gives the bird the anchor's place, raised so that it stands on the same ground, and by `extra`.
    void PlaceLike(Bird& bird, const OriginalBird& anchor, float extra = 0.0f) const;
    /// False when every dynamic spawn position is taken.
    bool TryPlaceAtDynamicSpawn(Bird& bird);
    /// Continues the row of waiting birds behind the last of `queue`.
    void PlaceBehind(Bird& bird, const std::vector<Ref<Bird>>& queue, Ref<SlingshotBase> slingshot) const;
    /// A place behind the level's own birds, or behind the slingshot when it has none.
    Vec2 SparePosition(Ref<SlingshotBase> slingshot) const;

    std::optional<Vec2> TryReserveDynamicPosition();
    void ReleaseDynamicSpawn(int index);

private:
    std::optional<int> TryReserveDynamicSpawn();
    void PlaceAt(Bird& bird, Vec2 point, float angle, float lift) const;

    const LevelManager* m_level = nullptr;
    bool m_useBetterSpawnOffsets = true;
    std::vector<OriginalBird> m_originalBirds;
    /// Ascending.
    std::vector<int> m_freeDynamicIndices;
};

} // namespace tarnwick
