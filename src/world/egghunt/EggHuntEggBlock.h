#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Bird;
class BlockObject;

/// An egg of an egg hunt. It takes no damage; it is collected when a bird touches it, when it rolls back to within 4
/// units of the slingshot, or when its block is destroyed some other way.
class EggHuntEggBlock final : public Component {
public:
    /// How far right of the slingshot an egg that rolls back is collected.
    static constexpr float SlingshotMargin = 4.0f;
    static constexpr float SetupDelay = 0.05f;

    bool IsCollected() const { return m_eggCollected; }
    bool IsSetUp() const { return m_setupCompleted; }

    static bool ShouldCollectEgg(const Bird& bird);
    /// `pig` is the collecting bird, if any.
    void Collect(Ref<Transform> pig);
    void OnBlockDestroyed(Ref<BlockObject> block);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine StartUp();
    void Setup();
    bool ResolveCollision(const Collision2D& collision);
    void CollectOutOfBounds();

    float m_thresholdX = 0.0f;
    bool m_setupCompleted = false;
    bool m_eggCollected = false;
    Ref<BlockObject> m_blockObj;
};

/// What happens when an egg is collected: the level stands still while a copy of the egg pulses, then the copy flies
/// in an arc to a free place in the bird queue, where it stays.
namespace EggHuntEggCollection {

inline constexpr float FLYING_SPRITE_WHITE_LEVEL = 0.75f;
inline constexpr float PARABOLA_HEIGHT = 30.0f;
/// Peak scale of the pulse.
inline constexpr float EGG_SCALE = 3.5f;
inline constexpr float PulseSeconds = 0.25f;
inline constexpr float FlightSeconds = 1.25f;

void Hit(Ref<Transform> eggTransform, Ref<Transform> pigTransform);

} // namespace EggHuntEggCollection
} // namespace tarnwick
