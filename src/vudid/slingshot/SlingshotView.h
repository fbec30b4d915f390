#pragma once

#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

class LineRenderer;

/// What the drawn slingshots share: a pouch on bands that stretch and snap back, and the scope.
class SlingshotView : public SlingshotBase {
public:
    Ref<Transform> SlingShotBottom() const { return m_slingBottom; }
    Vec2 GetBottomAnchor() const override;
    Vec2 GetBirdInitialPosition() const override;
    void ResetSling() override;
    void SetScopeEnabled(bool enabled) override;
    void GameWasRestarted() override;
    void SetRubberbandWidth(float width);
    /// Lays the bands as they are without a pull.
    virtual void ResetLinePositions() = 0;

protected:
    struct Parts {
        Ref<Transform> holder;
        Ref<Transform> anchor;
        Ref<LineRenderer> frontLine;
        Ref<LineRenderer> backLine;
        Ref<Transform> bottom;
    };

    explicit SlingshotView(float restBandWidth);

    void InitializeView(SlingModel model, const Parts& parts, float rubberOffset, bool mirror);
    void Start() override;
    void Update() override;
    void OnReleasedWithoutLaunch() override;
    void OnLaunch(Vec2 offset, Vec2 force, float lengthModifier) override;

    /// The angle in degrees of something that points against the pull.
    float AimAngle(const std::optional<Pull>& pull) const;
    /// Puts the pouch `distance` beyond the held point and stretches the bands to match.
    void PlacePouch(const std::optional<Pull>& pull, float distance);
    void EaseScopeTowards(float degrees);
    /// The pouch has found its place behind a newly loaded bird.
    virtual void OnPouchLoaded() {}
    /// The bands should now run to the pouch.
    virtual void OnPouchMoved() = 0;
    /// The angle of the pouch at rest, in degrees.
    virtual float PouchRestAngle() const = 0;

    Ref<Transform> m_slingHolder;
    Ref<LineRenderer> m_frontLine;
    Ref<LineRenderer> m_backLine;
    Ref<Transform> m_frontLineAnchor;

private:
    void SetUpSorting();
    void ColourBands();
    Routine RaiseFrontBand(float delay);
    void RestPouch();
    void SnapBack();
    void PlayStretch();

    const float m_restBandWidth;
    Ref<Transform> m_slingBottom;
    Ref<SpriteRenderer> m_scope;
    Ref<SpriteRenderer> m_scopeHolder;
    float m_scopeAngle = 0.0f;
    bool m_canPlayStretchSound = true;

    bool m_snappingBack = false;
    float m_snapProgress = 0.0f;
    Vec2 m_slingHolderLaunchPos;
};

} // namespace tarnwick
