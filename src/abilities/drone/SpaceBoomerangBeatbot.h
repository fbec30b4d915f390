#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;
class Sprite;
class SpriteRenderer;

/// The drone that the drone bird orbits: it pushes away the blocks around it once when it appears, and bobs to a beat.
class SpaceBoomerangBeatbot final : public Component {
public:
    void Describe(Fields& fields) override;

    void CreateBeatbot(GameModelTarnwick& model, bool flockAdjusted);
    void PushBlock(BlockObject& block) const;
    void RemoveBeatbot();

private:
    void SpawnBeatbot();
    void AnimateBeatbot();
    Vec3 FullScale() const;

    Ref<GameObject> m_beatbot;
    Ref<SpriteRenderer> m_beatBotSpriteRenderer;
    Asset<Sprite> m_beatBotOn;
    Asset<Sprite> m_beatBotOff;
    float m_explosionRadius = 15.0f;
    float m_pushImpulse = 15000.0f;
    /// A push is at most this much per unit of mass.
    float m_maxAcceleration = 100.0f;
    bool m_useAdjustedFlockValues = false;
};

} // namespace tarnwick
