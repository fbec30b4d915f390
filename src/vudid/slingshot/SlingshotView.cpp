/*
 * Moves the pouch through a shot and adjusts the width of the bands, the creak and the scope to
 * match. At rest and after a launch `Update` drives the pouch; during a drag the subclass does so
 * through `PlacePouch`. `m_slingHolderStartPosition` links the two: `RestPouch` fills it once for
 * a loaded bird and `OnLaunch` clears it. The subclass draws the bands, and learns from
 * `OnPouchMoved` when they have to follow.
 */
#include "vudid/slingshot/SlingshotView.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/LevelCamera.h"

namespace tarnwick {

namespace {

constexpr float BandScale = 0.5f;
/// A band's width at a full pull, and how much wider it is at none, as shares of its rest width.
constexpr float TautBandWidth = 0.35f;
constexpr float SlackBandWidth = 0.5f;
/// The front band stays behind until the first bird has jumped in. Real seconds.
constexpr float FirstLoadSeconds = 2.2f;
constexpr float RestartLoadSeconds = 0.2f;
/// The pouch rests this many bird radii behind the anchor.
constexpr float PouchRestDistance = 1.5f;

constexpr float LaunchLerpDuration = 0.5f;
/// The share of the full pull at which the bands creak.
constexpr float StretchShare = 0.6f;
constexpr float SlingPullShakeAmount = 0.01f;
constexpr float SlingLaunchShakeAmount = 0.005f;
constexpr float ShakeDuration = 0.2f;
/// The share of the remaining angle that the scope turns in a frame.
constexpr float ScopeEasing = 0.08f;

AnimationCurve::Key SlopedKey(float time, float value, float slope)
{
    return {.time = time, .value = value, .hasSlopes = true, .inSlope = slope, .outSlope = slope};
}

/// How far the pouch has come back: it overshoots and settles.
float SnapBackShare(float progress)
{
    // Values above 1 carry the pouch past the anchor: at progress 0.36, about 0.18 seconds after
    // the launch, it is some 8 percent too far. The caller must therefore interpolate without
    // clamping.
    static const AnimationCurve curve({
        SlopedKey(0.0f, 0.0f, 2.0f),
        SlopedKey(0.3635347f, 1.078786f, 1.088511f),
        SlopedKey(0.5388817f, 0.8195561f, -0.09439549f),
        SlopedKey(0.6645956f, 1.048392f, 0.4661616f),
        SlopedKey(0.7947417f, 0.859065f, -0.2741696f),
        SlopedKey(0.8880059f, 1.037302f, 1.075679f),
        SlopedKey(1.0f, 1.0f, 0.0f),
    });
    return curve.Evaluate(progress);
}

Ref<SpriteRenderer> PutOnLayer(Ref<Transform> part, std::string_view sortingLayer)
{
    // A missing part or renderer gives an empty result, so a template may leave out the parts that
    // are only sorted here.
    const Ref<SpriteRenderer> renderer = part ? part->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer) {
        renderer->SetSortingLayerName(sortingLayer);
    }
    return renderer;
}

} // namespace

SlingshotView::SlingshotView(float restBandWidth)
    : m_restBandWidth(restBandWidth)
{
}

void SlingshotView::InitializeView(SlingModel model, const Parts& parts, float rubberOffset, bool mirror)
{
    SlingshotBase::Initialize(model, parts.anchor->Position2D(), mirror);
    m_slingHolder = parts.holder;
    m_frontLine = parts.frontLine;
    m_backLine = parts.backLine;
    m_slingBottom = parts.bottom;
    for (const Ref<LineRenderer>& band : {m_frontLine, m_backLine}) {
        band->GetTransform()->SetLocalScale(BandScale);
        band->SetPositionCount(2);
        band->SetSortingLayerName("SlingBack");
    }
    // The template must have this part, as it is used without a check. The shift is relative, so a
    // second call would add to it.
    m_frontLineAnchor = FindPart("FrontLineAnchor");
    m_frontLineAnchor->Translate({rubberOffset, 0.0f});
    StartRoutine(RaiseFrontBand(FirstLoadSeconds));
    ColourBands();
    SetUpSorting();
    // This comes after `SetUpSorting`, which finds the two scope renderers that it switches off.
    SetScopeEnabled(false);
}

void SlingshotView::SetUpSorting()
{
    PutOnLayer(FindPart("SlingBack"), "SlingBack");
    PutOnLayer(m_slingHolder, "SlingBetween");
    PutOnLayer(FindPart("SlingFront"), "SlingFront");
    PutOnLayer(FindPart("slingSpecialFront"), "SlingFront");
    m_scopeHolder = PutOnLayer(FindPart("ScopeHolder"), "SlingFront");
    m_scope = PutOnLayer(FindPart("Scope"), "SlingFront");
}

void SlingshotView::ColourBands()
{
    const Ref<Transform> swatch = FindPart("SlingPixel");
    if (const auto renderer = swatch ? swatch->GetComponent<SpriteRenderer>() : nullptr) {
        m_frontLine->SetColor(renderer->GetColor());
        m_backLine->SetColor(renderer->GetColor());
    }
}

Routine SlingshotView::RaiseFrontBand(float delay)
{
    co_await RealSeconds(delay);
    m_frontLine->SetSortingLayerName("SlingFront");
}

void SlingshotView::GameWasRestarted()
{
    StartRoutine(RaiseFrontBand(RestartLoadSeconds));
}

void SlingshotView::Start()
{
    SlingshotBase::Start();
    ResetLinePositions();
    SetRubberbandWidth(m_restBandWidth);
}

void SlingshotView::Update()
{
    // While an active bird is not yet loaded, neither branch runs and the pouch stays put. The
    // snap back takes 0.5 seconds, which fits into the `BirdLoadTime` of 1 second before the next
    // bird's jump.
    if (IsActiveBirdLoaded() && !IsAiming()) {
        RestPouch();
    } else if (!HasActiveBird() && m_snappingBack) {
        SnapBack();
    }
}

void SlingshotView::RestPouch()
{
    // The place depends on the bird's radius, so it is worked out once for each loaded bird. A
    // radius of 0.4 gives 0.6 units along the backward vector, or -0.6 on a mirrored slingshot.
    if (!m_slingHolderStartPosition) {
        const float distance = ActiveBird()->GetBirdRadius() * PouchRestDistance * (GetMirrored() ? -1.0f : 1.0f);
        m_slingHolderStartPosition = SlingAnchorPosition() + GetBackwardVector() * distance;
        m_slingHolder->SetPosition(*m_slingHolderStartPosition);
        OnPouchLoaded();
    }
    m_slingHolder->SetAngle(PouchRestAngle());
    OnPouchMoved();
}

void SlingshotView::SnapBack()
{
    m_snapProgress += Time::DeltaTime() / LaunchLerpDuration;
    m_snappingBack = m_snapProgress <= 1.0f;
    SetRubberbandWidth(m_restBandWidth);
    if (m_snappingBack) {
        const float share = SnapBackShare(m_snapProgress);
        m_slingHolder->SetPosition(LerpUnclamped(m_slingHolderLaunchPos, SlingAnchorPosition(), share));
        OnPouchMoved();
    } else {
        // `OnLaunch` has cleared the rest position, so the pouch normally ends on the anchor until
        // the next bird is loaded.
        m_slingHolder->SetPosition(m_slingHolderStartPosition.value_or(SlingAnchorPosition()));
        ResetLinePositions();
    }
}

float SlingshotView::AimAngle(const std::optional<Pull>& pull) const
{
    return AngleOf(-(pull ? pull->direction : GetBackwardVector()));
}

void SlingshotView::PlacePouch(const std::optional<Pull>& pull, float distance)
{
    if (pull) {
        // The direction is negated on a mirrored slingshot. Negating the distance as well keeps
        // the pouch on the far side of the bird.
        m_slingHolder->SetPosition(pull->point + pull->direction * (GetMirrored() ? -distance : distance));
        // With a longest pull of 5, a pull of 2.5 leaves a slack of 0.5 and a width of 0.35 + 0.25
        // = 0.6 of the rest width. The held point must lie within the longest pull, or the slack
        // turns negative.
        const float slack = 1.0f - Distance(SlingAnchorPosition(), pull->point) / MaxMagnitude();
        SetRubberbandWidth((TautBandWidth + slack * SlackBandWidth) * m_restBandWidth);
    } else if (m_slingHolderStartPosition) {
        m_slingHolder->SetPosition(*m_slingHolderStartPosition);
    }
    m_slingHolder->SetAngle(AimAngle(pull));
    // The creak is judged by the pouch's new position, so this has to follow the move.
    PlayStretch();
}

void SlingshotView::PlayStretch()
{
    // With a longest pull of 5 the limit is 3 units, measured to the pouch and not to the bird.
    // The sound plays once on crossing it and is armed again when the pouch comes back within it.
    const bool isStretched
        = Distance(SlingAnchorPosition(), m_slingHolder->Position2D()) > StretchShare * MaxMagnitude();
    if (isStretched && m_canPlayStretchSound) {
        PostSound("Stretch");
        LevelCamera::Shake(SlingPullShakeAmount, ShakeDuration);
    }
    m_canPlayStretchSound = !isStretched;
}

void SlingshotView::SetRubberbandWidth(float width)
{
    // The template's own "width" goes on multiplying it.
    for (const Ref<LineRenderer>& band : {m_frontLine, m_backLine}) {
        band->style.startWidth = width;
        band->style.endWidth = width;
    }
}

void SlingshotView::SetScopeEnabled(bool enabled)
{
    for (const Ref<SpriteRenderer>& renderer : {m_scopeHolder, m_scope}) {
        if (renderer) {
            renderer->SetEnabled(enabled);
        }
    }
    // The angle is reset on switching off too, so that the scope later starts to turn from its
    // rest direction and not from an old aim.
    m_scopeAngle = AimAngle({});
}

void SlingshotView::EaseScopeTowards(float degrees)
{
    if (m_scope && m_scope->Enabled()) {
        // `DeltaAngle` takes the shorter way round: from 350 to 10 degrees the gap is 20, and this
        // call turns the scope by 1.6.
        m_scopeAngle += DeltaAngle(m_scopeAngle, degrees) * ScopeEasing;
        m_scope->GetTransform()->SetAngle(m_scopeAngle);
    }
}

Vec2 SlingshotView::GetBottomAnchor() const
{
    return m_slingBottom->Position2D();
}

Vec2 SlingshotView::GetBirdInitialPosition() const
{
    return ActiveBird()->GetBirdInitialPosition();
}

void SlingshotView::ResetSling()
{
    OnReleasedWithoutLaunch();
}

void SlingshotView::OnReleasedWithoutLaunch()
{
    SlingshotBase::OnReleasedWithoutLaunch();
    m_slingHolder->SetPositionAndAngle(
        m_slingHolderStartPosition.value_or(SlingAnchorPosition()), OrientationDegrees());
    ResetLinePositions();
    SetRubberbandWidth(m_restBandWidth);
    // A bird that is not loaded yet is left where it is.
    if (IsActiveBirdLoaded()) {
        ActiveBird()->SetBirdPosition(SlingAnchorPosition());
        ActiveBird()->SetBirdRotation(OrientationDegrees());
    }
}

void SlingshotView::OnLaunch(Vec2 offset, Vec2 force, float lengthModifier)
{
    m_snappingBack = true;
    m_snapProgress = 0.0f;
    // `SnapBack` starts from where the pull left the pouch, so the position is saved before
    // anything moves it.
    m_slingHolderLaunchPos = m_slingHolder->Position2D();
    // Without this the next bird would get the pouch position that was worked out for this one's
    // radius.
    m_slingHolderStartPosition.reset();
    LevelCamera::Shake(SlingLaunchShakeAmount, ShakeDuration);
    SlingshotBase::OnLaunch(offset, force, lengthModifier);
}

} // namespace tarnwick
