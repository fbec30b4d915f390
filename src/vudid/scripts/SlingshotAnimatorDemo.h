#pragma once

#include "platform/scene/Component.h"
#include "vudid/slingshot/BoneLimit.h"

namespace tarnwick {

class Camera;
class LineRenderer;
class Rigidbody2D;

/// A slingshot to play with outside a level: the mouse drags the pouch, the fork bends, and the pouch springs back.
class SlingshotAnimatorDemo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    bool HasCompleteSettings() const;
    /// These give the pouch's next position.
    Vec2 FollowMouse(Vec2 position, float seconds) const;
    Vec2 SpringBack(Vec2 position, Vec2 velocity, float seconds) const;
    void DrawBand(Ref<LineRenderer> band, Ref<Transform> anchor) const;

    Ref<Transform> _pouch;
    /// The first is the root.
    std::vector<BoneLimit> _bones;
    Ref<LineRenderer> _lineBack;
    Ref<LineRenderer> _lineFront;
    Ref<Transform> _lineBackAnchor;
    Ref<Transform> _lineFrontAnchor;
    Ref<Camera> cam;
    float _rotationStartDistance = 2.5f;
    float _maxDisplacement = 10.0f;
    float _dragFollowSpeed = 35.0f;
    bool _useSpringReturn = true;
    float _returnLerpSpeed = 25.0f;
    /// In hertz.
    float _returnFrequency = 4.0f;
    /// Below 1 the pouch overshoots.
    float _returnDamping = 0.35f;

    Ref<Rigidbody2D> m_pouchBody;
    Vec2 m_restPosition;
    Vec2 m_previousPosition;
    bool m_dragging = false;
};

} // namespace tarnwick
