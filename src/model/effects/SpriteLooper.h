#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Rigidbody2D;
class Sprite;
class SpriteRenderer;

/// An effect of one sprite that runs through its frames while it grows, turns and drifts. It switches its object off
/// when it has played out, which returns it to its pool.
class SpriteLooper final : public Component {
public:
    void Describe(Fields& fields) override;

    /// When the next frame is due.
    float TimeStep() const { return timeBetweenSprites * static_cast<float>(m_frameCounter); }

    std::vector<Asset<Sprite>> Sprites;
    float timeBetweenSprites = 0.0f;
    /// The seconds over which the curves and the growth run.
    float lifeTime = 0.0f;
    /// Ranges for the first and the last scale, unless `scaleCurve` has keys.
    Vec2 startScales;
    Vec2 endScales;
    AnimationCurve scaleCurve;
    /// In turns.
    AnimationCurve rotationCurve;
    Vec2 force;
    /// False shows one random frame for the whole time.
    bool loop = true;
    bool randomizeBirthPosition = false;
    std::string sortingLayerName;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyCurves(float progress);
    void PlayInOrder();
    void HoldRandomFrame();

    bool m_loopOnce = true;
    float m_time = 0.0f;
    std::size_t m_frameCounter = 0;
    Ref<SpriteRenderer> m_renderer;
    Ref<Rigidbody2D> m_body;
};

} // namespace tarnwick
