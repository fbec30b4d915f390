#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Sprite;

/// The row of puffs that a bird leaves behind. They stay until the trail is cleared.
class TrailParticles final : public Component {
public:
    /// Maps `x` linearly from one range onto another.
    static float Map(float x, float inMin, float inMax, float outMin, float outMax);

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Leaves its parent and follows it from now on.
    void StartEmitting();
    /// The stretch flown while paused stays empty.
    void PauseEmitting(bool paused);
    void StopEmitting();
    void Clear();
    /// Marks the place where an ability fired.
    void EmitBigPuff();

private:
    void Update() override;
    void DropPuff(Vec2 position);
    void CreateParticle(Vec2 position, const Asset<Sprite>& sprite, int sortingOrder);

    float m_emitDistance = 1.0f;
    std::vector<Asset<Sprite>> m_sprites;
    Asset<Sprite> m_spriteSpecialPuff;

    Ref<Transform> m_target;
    bool m_follow = false;
    Vec2 m_lastPosition;
    float m_distanceSinceLastPlot = 0.0f;
    std::size_t m_currentSpriteFrame = 0;
    std::vector<Ref<GameObject>> m_particles;
};

} // namespace tarnwick
