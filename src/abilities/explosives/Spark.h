#pragma once

#include "abilities/SpecialtyBase.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Tween.h"
#include "platform/content/Resources.h"

namespace tarnwick {

class BlockObject;
class Sprite;
class SpriteRenderer;

/// A charged block: any damage lights its fuse, after which it takes no damage, pulses brighter and bigger, and then
/// explodes, blasting the blocks round it and sending out a pressure wave.
class Spark final : public SpecialtyBase {
public:
    static constexpr int m_animationCurveKeys = 50;
    /// A blast this close counts as coming from this distance.
    static constexpr float MinimumDistance = 0.1f;

    /// Set by the boss level of the crystal machine while it exists; it hears where the spark went off and how far.
    static inline std::function<void(Vec2, float)> SparkDamageDZBoss5Callback;

    void Describe(Fields& fields) override;
    bool CanActivateAfterCollision() const override { return true; }
    bool IsActivatedOnDestroy() const override { return false; }
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;

    bool IsLit() const { return m_activated; }
    const AnimationCurve& ScaleCurve() const { return m_scaleCurve; }
    Ref<BlockObject> PressureWave() const { return m_forceField; }

    void SetupAnimationCurve();
    void CreateExplosion(GameModelTarnwick& model);
    void ApplyExplosion(const Transform& source, BlockObject& block, float minimumDistance) const;
    void SpawnPressureWave();
    static bool IsValueWithinThreshold(float value, float target, float threshold);

private:
    void Start() override;
    void ShowPulse(float progress, Vec3 restScale);

    std::string m_soundEffect;
    AnimationCurve m_scaleCurve;
    Asset<Sprite> m_spriteBody;
    Asset<Sprite> m_spriteLight;
    float m_explosionRadius = 12.0f;
    float m_explosionForce = 30000.0f;
    float m_explosionDamageRadius = 4.0f;
    float m_explosionDamage = 150.0f;
    float m_timer = 1.0f;
    float m_zeroThreshold = 0.00001f;
    std::string m_forceFieldName = "BLOCK_SENSOR_SPARK_FORCEFIELD";
    float m_forceFieldAnimationDuration = 0.33f;
    float m_forceFieldStartSize = 0.0f;
    float m_forceFieldEndSize = 8.0f;
    Ref<BlockObject> m_obj;
    Ref<BlockObject> m_forceField;
    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<Tween> m_forcefieldTween;
    bool m_lightOn = false;
    float m_startThreshold = 0.0f;
    bool m_activated = false;
};

} // namespace tarnwick
