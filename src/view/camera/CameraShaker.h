#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/Random.h"

namespace tarnwick {

/// Shakes the level camera, on whose object it sits, with the strongest of the shakes that objects have asked for.
class CameraShaker final : public Singleton<CameraShaker> {
public:
    /// An explosion shakes by its force over this.
    static constexpr float ExplosionShakeDivider = 100000.0f;
    static constexpr float ExplosionShakeTime = 0.15f;
    static constexpr float QuakeShakeAmount = 0.1f;

    struct ShakeData {
        ObjectId source;
        /// In world units.
        float amount = 0.0f;
        /// Seconds left; without them the shake lasts until it is cleared.
        std::optional<float> time;
        /// The amount lost in a second.
        float fade = 0.0f;
    };

    /// Sets, replaces or clears the one shake of a scene object.
    void SetShake(Ref<GameObject> source, bool shake, float amount, std::optional<float> time = {}, bool fade = false);

    bool Shake() const { return !m_shakeQueue.empty(); }
    float ShakeAmount() const;
    const std::vector<ShakeData>& ShakeQueue() const { return m_shakeQueue; }
    Vec2 ShakeOffsetAmounts() const { return GetTransform()->LocalPosition(); }

private:
    void Update() override;

    std::vector<ShakeData> m_shakeQueue;
    /// Its own, so that a shake does not change the play.
    RandomSource m_random;
};

} // namespace tarnwick
