#pragma once

#include "platform/scene/Component.h"
#include "vudid/slingshot/BoneLimit.h"

namespace tarnwick {

class ISlingshot;

/// Bends a slingshot's limbs towards the pulled bird, and makes one of them shiver at full pull.
class SlingshotAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The strength of the shiver, 0..1.
    float GetMaxPullJitterT(float pull) const;
    float GetJitterAngleDegrees(float strength) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    /// Before the slingshot ties its bands to the limbs.
    int ExecutionOrder() const override { return -1; }

    bool HasCompleteSettings() const;
    void RecordRestPose();
    Vec2 AimPoint() const;

    Ref<Transform> _anchor;
    /// Sorted so that parents bend before their children.
    std::vector<BoneLimit> _bones;
    float _rotationStartDistance = 2.5f;
    float _maxDisplacement = 10.0f;
    bool _enableBoneJitter = true;
    Ref<Transform> _jitterBone;
    float _jitterStartDistanceFromMax = 0.05f;
    float _jitterAngleDegrees = 2.0f;
    float _jitterFrequency = 80.0f;
    bool _cacheRestOnStart = true;
    bool _cacheRestOnFirstLateUpdate = true;
    bool _cacheRestOnEnable = false;

    Ref<ISlingshot> m_slingshot;
    Vec2 m_anchorRestPosition;
    bool m_didFirstLateUpdate = false;
    float m_jitterSeedA = 0.0f;
    float m_jitterSeedB = 0.0f;
};

} // namespace tarnwick
