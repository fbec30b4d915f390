#pragma once

#include "vudid/slingshot/SlingshotView.h"

namespace tarnwick {

/// A forked slingshot with two bands. In space it stands in a `SlingshotForceField`.
class SlingshotBasic final : public SlingshotView {
public:
    SlingshotBasic();

    void Initialize(SlingModel model, Ref<Transform> holder, Ref<Transform> anchor, Ref<LineRenderer> frontLine,
        Ref<LineRenderer> backLine, float rubberOffset, Ref<Transform> bottom, bool mirror);

    Vec2 GetBirdPosition() const override;
    /// Ties both bands to the pouch, `offset` units further back.
    void SetRubberbandLinePositions(float offset);
    void ResetLinePositions() override;

private:
    void Start() override;
    void LateUpdate() override;
    void UpdateBirdPosition(const std::optional<Pull>& pull) override;
    void UpdateSlingVisuals(const std::optional<Pull>& pull) override;
    void OnLaunch(Vec2 offset, Vec2 force, float lengthModifier) override;
    void OnPouchLoaded() override;
    void OnPouchMoved() override { m_bandsFollowPouch = true; }
    float PouchRestAngle() const override;

    void SeatBird();
    void FaceAwayFrom(Vec2 direction);
    void ShowPouch(bool shown);

    Ref<Transform> m_backLineAnchor;
    bool m_bandsFollowPouch = false;
};

} // namespace tarnwick
