#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Tween.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class PolygonCollider2D;
class SpriteRenderer;

/// The pogo stick under the heist boss: squashes and stretches its two springs, lowers its body and all but the
/// bottom of its outline with them, and says when its foot touches a block.
class BossTheHeistPogoStick final : public Component {
public:
    /// On every physics tick while the foot's trigger touches a block.
    Event<> CollidedWithGround;

    void Describe(Fields& fields) override;

    /// How far body and outline are lowered, in units.
    float CurrentSink() const { return m_CurrentSink; }
    /// Squashes the springs fully over that many seconds, as the stick lands.
    void FullyContractSprings(float duration);
    /// Back to the springs' resting squash, at once or eased.
    void ContractSpringsToRestHeight(bool animate);
    /// Stretches the springs fully, as the stick takes off.
    void ReleaseSprings();
    /// 0 is full stretch; 1 would press the springs flat (kept below 0.99).
    void ApplyContraction(float contraction);
    float CurrentContraction() const;

private:
    void Start() override;
    void OnDisable() override;
    void OnTriggerStay2D(Ref<Collider2D> other) override;
    void CacheInitialState();
    static std::vector<bool> FindBottomPoints(const std::vector<Vec2>& path);
    void TweenContraction(float from, float to, float seconds, Ease ease, bool useCurve);

    Ref<Transform> m_BodySpriteHolder;
    Ref<Transform> m_Spring1;
    Ref<Transform> m_Spring2;
    Ref<SpriteRenderer> m_SpringSpriteRenderer;
    Ref<PolygonCollider2D> m_BodyPolygonCollider;
    float m_RestContraction = 0.5f;
    AnimationCurve m_ContractionCurve = AnimationCurve::EaseInOut(0.0f, 0.5f, 1.0f, 1.0f);
    float m_ReleaseDuration = 0.08f;
    float m_DefaultContractDuration = 0.8f;

    Vec3 m_MaxStretchBodyLocalPos = Vec3(0.0f);
    Vec3 m_MaxStretchSpring1LocalPos = Vec3(0.0f);
    Vec3 m_MaxStretchSpring2LocalPos = Vec3(0.0f);
    Vec3 m_MaxStretchSpring1LocalScale = Vec3(1.0f);
    Vec3 m_MaxStretchSpring2LocalScale = Vec3(1.0f);
    std::vector<Vec2> m_MaxStretchPolygonPath;
    std::vector<Vec2> m_ModifiedPolygonPath;
    std::vector<bool> m_IsBottomPoint;
    float m_SpringMaxHeight = 0.0f;
    bool m_HasCachedInitialState = false;
    float m_CurrentSink = 0.0f;
    Tween m_ActiveTween;
};

} // namespace tarnwick
