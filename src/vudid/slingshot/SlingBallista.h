/*
 * Declares the ballista's own parts and the hooks through which the shared view drives them.
 */
#pragma once

#include "vudid/slingshot/SlingshotView.h"

namespace tarnwick {

/// The hogs' catapult: a bow on a swivel that turns with the aim.
class SlingBallista final : public SlingshotView {
public:
    SlingBallista();

    void Initialize(SlingModel model, Ref<Transform> holder, Ref<Transform> anchor, Ref<LineRenderer> frontLine,
        Ref<LineRenderer> backLine, Ref<Transform> bottom, Ref<Transform> swivel, float rubberOffset, bool mirror);

    Vec2 GetLaunchAnchor() const override;
    // Reports the held point of the last pull, which can differ from where the bird is drawn.
    Vec2 GetBirdPosition() const override { return m_pigClampedPosition; }
    void ResetLinePositions() override;

private:
    void UpdateBirdPosition(const std::optional<Pull>& pull) override;
    void UpdateSlingVisuals(const std::optional<Pull>& pull) override;
    // The string does not follow its anchors by itself, so it is laid again after the pouch moves.
    void OnPouchMoved() override { ResetLinePositions(); }
    float PouchRestAngle() const override;

    void SeatBird();

    Ref<Transform> m_slingSwivel;
    Ref<Transform> m_ballistaBackLineAnchor;
    Ref<Transform> m_ballistaPigHolder;
    Ref<Transform> m_launchAnchor;
    // In world space; it keeps its last value once aiming ends.
    Vec2 m_pigClampedPosition;
};

} // namespace tarnwick
