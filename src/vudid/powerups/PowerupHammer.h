#pragma once

#include "vudid/aiming/AimInput.h"
#include "vudid/aiming/BlockHighlights.h"
#include "vudid/powerups/PowerupBase.h"

namespace tarnwick {

/// Lets the player aim a reticle anywhere in the level, and brings a giant mallet down on it.
/// Its delays are in real seconds.
class PowerupHammer final : public PowerupBase {
public:
    static std::string_view GetHighlightTemplateName();
    static float GetBlockHighlightingRadius();
    static float GetExplosionDamageRadius();

    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
    bool OnPhysicsStep(float) override { return m_hasStruck; }
    void Disable(GameModelTarnwick& model) override;
    std::int64_t GetDurationMs() const override { return DurationInfinite; }

private:
    void Update() override;
    void OnDestroy() override;

    Vec2 GetRandomLevelGoalPosition() const;
    void OnTouched(AimInput::Stroke stroke, Vec2 point);
    void OnControllerFire();
    Routine BringInTarget();
    void SpawnTarget();
    void UpdateHighlights();
    void StopAiming();
    void Fire();
    Routine Strike(Vec2 position);
    void DetonateAt(Vec2 position);

    Ref<GameModelTarnwick> m_model;
    Ref<GameObject> m_explosionParticle;
    Ref<AimInput> m_input;
    BlockHighlights m_highlights;
    Ref<GameObject> m_targetInstance;
    Ref<Transform> m_reticleSprite;
    Vec2 m_currentAimPos;
    /// Where the target is drawn; it follows the aim.
    Vec2 m_reticlePos;
    bool m_isAiming = false;
    bool m_hasStruck = false;
};

} // namespace tarnwick
