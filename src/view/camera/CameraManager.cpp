/*
 * Turns the level's two camera framings into bounds, size limits and a line between two view
 * centres, then keeps the target position and size within them. Input, zoom and resize handlers
 * change those targets or ask the animator for a state; the animator moves the camera and calls
 * back here to clamp. The view centres depend on the target size and drift together as it grows,
 * so the size has to be settled before a position is clamped. Init must run before the layout can
 * be used.
 */
#include "view/camera/CameraManager.h"

#include "cloud/VuzController.h"
#include "framework/shell/GameEvents.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "view/camera/CameraUtil.h"
#include "view/input/TouchInput.h"
#include "view/scenery/MirrorWorldEffect.h"

#include <set>

namespace tarnwick {
namespace {

using CameraState = CameraAnimator::State;

constexpr float RoskExtraBottomSpace = 5.0f;
constexpr float HalfZoomPercentage = 50.0f;
constexpr float SameSizeTolerance = 0.02f;
constexpr float ZoomedOutTolerance = 0.1f;
// A squared distance, equal to 0.00001 world units.
constexpr float SamePointDistanceSq = 1e-10f;
/// A bird this near the edge of the view makes the camera zoom out.
constexpr float FollowMargin = 4.0f;
constexpr float LongestSemiSwipe = 10.0f;

EngineLocal<std::set<std::string>> playedLevels;

// Nothing and zero differ: with nothing the widest view grows evenly up and down, with zero it
// keeps the framings' lower edge and grows upwards.
std::optional<float> ExtraBottomSpace(const GameOptions& options)
{
    if (options.IsSpaceLevel) {
        return std::nullopt;
    }
    if (options.IsRoskLevel) {
        return RoskExtraBottomSpace;
    }
    return options.UseCameraExtraBottom() ? CameraManager::ExtraBottomSpaceInZoomedOut : 0.0f;
}

/// The least box of the screen's shape round both framings.
Rect WidestView(const CameraData& bird, const CameraData& castle, float aspect, std::optional<float> extraBottom)
{
    const Rect both = CameraUtil::CalculateBoundsForStartingCamera(bird, aspect)
                          .Union(CameraUtil::CalculateBoundsForStartingCamera(castle, aspect));
    // Too tall for the screen: 30 by 20 at aspect 2 becomes 40 by 20, and the extra bottom space
    // is not applied.
    if (aspect * both.height > both.width) {
        return Rect::FromCenter(both.Center(), {both.height * aspect, both.height});
    }
    // 60 by 20 at aspect 2 with 10 extra becomes 80 by 40. Its lower edge lies 10 below the
    // framings and its upper edge 10 above them.
    const float height = both.width / aspect + extraBottom.value_or(0.0f);
    Rect view = Rect::FromCenter(both.Center(), {height * aspect, height});
    if (extraBottom) {
        view.y = both.y - *extraBottom;
    }
    return view;
}

/// Where a point lies along a segment, from 0 to 1; nothing when the segment has no length.
std::optional<float> PlaceAlong(Vec2 from, Vec2 to, Vec2 point)
{
    const float lengthSq = SqrLength(to - from);
    // Projects the point on the segment and clamps it to the ends. The length test avoids dividing
    // zero by zero.
    return lengthSq > 0.0f ? std::optional(Clamp01(Dot(point - from, to - from) / lengthSq)) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(CameraManager);

Ref<Camera> CameraManager::Camera() const
{
    // The class name is qualified because this method hides it inside the class.
    return GetComponentInChildren<tarnwick::Camera>();
}

void CameraManager::Init(const GameOptions& options)
{
    m_birdCameraData = options.LevelData->BirdCamera();
    m_castleCameraData = options.LevelData->CastleCamera();
    m_extraBottomSpace = ExtraBottomSpace(options);
    if (const auto mirror = GetComponentInChildren<MirrorWorldEffect>()) {
        mirror->SetEnabled(options.World == EpisodeWorld::MirrorWorldArea && MirrorWorldEffect::EffectDesired());
    }
    // Needs the camera data and the extra bottom space set above; everything after it reads the
    // bounds and sizes it fills in.
    CalculateLayout();

    const bool isFirstVisit = IsFirstTimeInLevel(options);
    GetTransform()->SetPosition(Vec3(m_castleBounds.Center(), CameraZPosition));
    // Depends on the position just set, as the least size varies along the line. A first visit
    // starts at the closest size, later ones show the whole level.
    m_targetOrthographicSize = GetOrthographicSizeByZoomPercentage(isFirstVisit ? 0 : 100);
    // Has to precede StartPosition, which reads the camera's size back into the target. At zoom
    // 100 both view centres coincide, so that state then places the camera at the centre of the
    // widest view.
    Camera()->SetOrthographicSize(m_targetOrthographicSize);
    SwitchState(CameraState::StartPosition);

    // From here on the animator's Update and Recalculate take effect.
    m_initialized = true;
    m_lastPointedToSlingshot = isFirstVisit;
    if (isFirstVisit) {
        CameraAnimator()->BeginCameraStartAnimation();
    }
}

void CameraManager::CalculateLayout()
{
    const float aspect = Camera()->Aspect();
    CameraUtil::SetAspectRatio(aspect);
    m_slingshotBounds = CameraUtil::CalculateBoundsForStartingCamera(m_birdCameraData, aspect);
    m_castleBounds = CameraUtil::CalculateBoundsForStartingCamera(m_castleCameraData, aspect);
    m_maxZoomBounds = WidestView(m_birdCameraData, m_castleCameraData, aspect, m_extraBottomSpace);
    m_minSizeSlingshot = CameraUtil::CalculateOrthographicSizeForBounds(m_slingshotBounds);
    m_minSizeCastle = CameraUtil::CalculateOrthographicSizeForBounds(m_castleBounds);
    m_maxOrthographicSize = CameraUtil::CalculateOrthographicSizeForBounds(m_maxZoomBounds);
}

void CameraManager::Recalculate()
{
    if (!m_initialized) {
        return;
    }
    // Asked before the layout changes, since the comparison is with the old maximum size.
    const bool wasZoomedOut = IsMaximumZoom(m_targetOrthographicSize);
    CalculateLayout();
    // Size before position: the line that the position is clamped to follows from the target size.
    ClampOrthoSize(Position());
    ClampTargetPosition(Position());
    if (wasZoomedOut) {
        // There is no other view to slide to, and the old size would now crop the level or show beyond it.
        ZoomAllOut();
    } else {
        KeepViewAfterResize();
    }
    // Raised last, so that listeners read the new bounds.
    GameEvents::CameraEvents::CameraBoundsChanged.Raise();
}

Rect CameraManager::CalculateMaxBounds(const GameOptions& options, float aspect)
{
    return CalculateMaxBounds(options, options.LevelData->BirdCamera(), options.LevelData->CastleCamera(), aspect);
}

Rect CameraManager::CalculateMaxBounds(
    const GameOptions& options, const CameraData& birdCamera, const CameraData& castleCamera, float aspect)
{
    return WidestView(birdCamera, castleCamera, aspect, ExtraBottomSpace(options));
}

bool CameraManager::IsFirstTimeInLevel(const GameOptions& options)
{
    const Ref<VuzController> cloud = VuzController::Find();
    const std::string player = cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->OriginalName : "editor";
    // Asking has a side effect: the insertion marks the level as played for this profile, so a
    // second call gives false, even if the first did so because of a score or testing mode.
    const bool isNew = playedLevels->insert(player + "_" + options.LevelName).second;
    return isNew && options.LevelHighscore == 0 && options.ZephrokHighscore == 0 && !options.IsTestingMode;
}

const Rect& CameraManager::GetBoundsByCameraViewType(CameraView view) const
{
    return view == CameraView::Sling ? m_slingshotBounds : m_castleBounds;
}

Rect CameraManager::CameraBounds() const
{
    // A size of 10 at aspect 1.5 shows 30 by 20 world units.
    const float height = 2.0f * Camera()->OrthographicSize();
    return Rect::FromCenter(Position(), {height * Camera()->Aspect(), height});
}

Vec2 CameraManager::ViewCenter(CameraView view) const
{
    const Vec2 center = GetBoundsByCameraViewType(view).Center();
    // Slides from the view's own centre at zoom 0 to the centre of the widest view at zoom 100; at
    // 50 it is halfway. It uses the target size, not the size now on screen.
    return Lerp(center, m_maxZoomBounds.Center(), GetZoomPercentage(center, m_targetOrthographicSize) / 100.0f);
}

void CameraManager::SwitchState(CameraState state)
{
    CameraAnimator()->SwitchState(state);
}

void CameraManager::Show(CameraView view)
{
    // Recorded even when the animator ignores the switch because the player is aiming.
    m_lastPointedToSlingshot = view == CameraView::Sling;
    SwitchState(m_lastPointedToSlingshot ? CameraState::ShowSlingshot : CameraState::ShowCastle);
}

void CameraManager::StopMovingAndZooming()
{
    // Making the present position and size the targets leaves later smoothing nothing to catch up
    // with. The animator's state is unchanged.
    m_targetPosition = Position();
    m_targetOrthographicSize = Camera()->OrthographicSize();
    CameraAnimator()->ResetCamera();
}

void CameraManager::HoldForPull(const Rect& pullArea)
{
    StopMovingAndZooming();
    // Position smoothing towards a free target runs in Idle, so the shift below relies on this
    // switch. It is ignored once the slingshot reports aiming, so this call must come earlier.
    SwitchState(CameraState::Idle);
    CameraAnimator()->UseInputSmoothingSpeed();
    const Rect shown = CameraBounds();
    // Gives the signed shift for one axis. With 0 to 20 shown, an area from -5 to 3 gives -5 and
    // one from 12 to 24 gives 4. If the area sticks out on both sides, its lower edge wins.
    const auto shift = [](float areaMin, float areaMax, float shownMin, float shownMax) {
        if (areaMin < shownMin) {
            return areaMin - shownMin;
        }
        return areaMax > shownMax ? areaMax - shownMax : 0.0f;
    };
    const Vec2 by(shift(pullArea.x, pullArea.XMax(), shown.x, shown.XMax()),
        shift(pullArea.y, pullArea.YMax(), shown.y, shown.YMax()));
    if (by != Vec2()) {
        m_targetPosition = ClampCameraPosition(Position() + by);
    }
}

void CameraManager::SetBackgroundColor(Color color)
{
    Camera()->SetBackgroundColor(color);
}

float CameraManager::GetMinOrthographicSizeByPosition(Vec2 position) const
{
    const std::optional<float> place = PlaceAlong(m_slingshotBounds.Center(), m_castleBounds.Center(), position);
    // With least sizes 6 and 10, a point halfway gives 8. When the two centres coincide there is
    // no place along the line, and the smaller size is used.
    return place ? Lerp(m_minSizeSlingshot, m_minSizeCastle, *place) : std::min(m_minSizeSlingshot, m_minSizeCastle);
}

float CameraManager::GetOrthographicSizeByZoomPercentage(int percentage) const
{
    const float least = GetMinOrthographicSizeByPosition(Position());
    // With a least size of 8 and a maximum of 20, 50 percent gives 14. The percentage is not
    // clamped.
    return LerpUnclamped(least, m_maxOrthographicSize, static_cast<float>(percentage) / 100.0f);
}

float CameraManager::GetZoomPercentage(Vec2 position, float size) const
{
    const float least = GetMinOrthographicSizeByPosition(position);
    const bool canZoom = !std::isnan(least) && !Approximately(least, m_maxOrthographicSize);
    // When the least size equals the maximum there is no range to divide by, and the view counts
    // as fully zoomed out.
    return canZoom ? 100.0f * InverseLerp(least, m_maxOrthographicSize, size) : 100.0f;
}

float CameraManager::GetZoomPercentage() const
{
    return GetZoomPercentage(Position(), Camera()->OrthographicSize());
}

bool CameraManager::IsCloserToZoomIn() const
{
    // Above 50 the camera is nearer to the widest view, so the zoom button's next step is inwards.
    return GetZoomPercentage() > HalfZoomPercentage;
}

bool CameraManager::IsMaximumZoom(float size) const
{
    return std::abs(m_maxOrthographicSize - size) < SameSizeTolerance;
}

void CameraManager::Zoom(float zoomFactor, float speedMultiplier, bool clampPosition)
{
    // Subtracting makes a positive factor shrink the view, which is zooming in.
    m_targetOrthographicSize -= zoomFactor * speedMultiplier;
    ClampOrthoSize(Position());
    if (clampPosition) {
        // The new size has moved the view centres, so the old target may lie off the line.
        ClampTargetPosition(m_targetPosition);
    }
}

void CameraManager::ClampOrthoSize(Vec2 position)
{
    m_targetOrthographicSize
        = Clamp(m_targetOrthographicSize, GetMinOrthographicSizeByPosition(position), m_maxOrthographicSize);
}

void CameraManager::ZoomButton()
{
    // Drops any size change still under way, so the choice follows what is on screen.
    m_targetOrthographicSize = Camera()->OrthographicSize();
    if (!IsCloserToZoomIn()) {
        // Remembers the nearer view for the next zoom in. This happens before zooming out, because
        // at full zoom the views coincide and neither is closest.
        FocusClosestCamera();
        ZoomAllOut();
        return;
    }
    // A view that needs the whole picture anyway cannot be zoomed into, so the other one is.
    const bool toSlingshot
        = m_lastPointedToSlingshot ? !IsMaximumZoom(m_minSizeSlingshot) : IsMaximumZoom(m_minSizeCastle);
    // If both views need the whole picture, this picks the one not pointed to last.
    SwitchState(toSlingshot ? CameraState::ZoomInSlingshot : CameraState::ZoomInCastle);
}

Vec2 CameraManager::ClampCameraPosition(Vec2 position) const
{
    const Vec2 sling = CurrentSlingCenter();
    const Vec2 castle = CurrentCastleCenter();
    // With view centres at (0, 0) and (40, 0), the point (50, 7) becomes (40, 0). Coinciding
    // centres leave a single allowed point, hence the fallback to 0.
    return Lerp(sling, castle, PlaceAlong(sling, castle, position).value_or(0.0f));
}

Vec2 CameraManager::CalculateCameraTargets(Vec2 position)
{
    // Set first because the clamp reads the target size through the view centres.
    m_targetOrthographicSize = Camera()->OrthographicSize();
    return ClampCameraPosition(position);
}

Vec2 CameraManager::PanCamera(Vec2 newPanPosition, Vec2 lastPanPosition)
{
    // Last minus new moves the camera against the drag, so the scene follows the finger. Dragging
    // a fifth of the screen's width to the right moves the target 15 units left, before clamping.
    const Vec2 drag
        = Camera()->ScreenToViewportPoint(lastPanPosition) - Camera()->ScreenToViewportPoint(newPanPosition);
    ClampTargetPosition(m_targetPosition + drag * CameraPanningSpeed);
    return newPanPosition;
}

void CameraManager::PanCameraJoystick(float direction)
{
    ClampTargetPosition(
        m_targetPosition + Normalized(CurrentCameraSeparation()) * direction * JoyStickCameraPanningSpeed);
    // A centred stick keeps the view remembered so far.
    if (direction != 0.0f) {
        m_lastPointedToSlingshot = direction < 0.0f;
    }
}

bool CameraManager::IsTargetInsideCameraBounds(Vec2 point) const
{
    const Rect shown = CameraBounds();
    // The margin is taken off each side: a shown height of 20 leaves the middle 12.
    return Rect::FromMinMax(shown.Min() + FollowMargin, shown.Max() - FollowMargin).Contains(point);
}

void CameraManager::HandleTap()
{
    const bool isZoomedOut = std::abs(m_targetOrthographicSize - m_maxOrthographicSize) < ZoomedOutTolerance
        && Distance(m_targetPosition, m_maxZoomBounds.Center()) < ZoomedOutTolerance;
    const CameraState state = CameraAnimator()->CurrentState();
    if (isZoomedOut) {
        // Everything is in view already, so the tap moves nothing and just changes which view the
        // next zoom in prefers.
        m_lastPointedToSlingshot = !m_lastPointedToSlingshot;
    } else if (state == CameraState::ShowCastle) {
        Show(CameraView::Sling);
    } else if (state == CameraState::ShowSlingshot) {
        Show(CameraView::Castle);
    } else {
        HandleSlide();
    }
}

void CameraManager::HandleSwipe(const TouchInput& touch)
{
    // Uses the raw separation, which does not shrink to zero when zoomed out as the current one
    // does. A swipe at right angles to it gives 0 and is ignored.
    const float towardsCastle = Dot(Normalized(touch.GetTotalDelta()), RawCameraSeparation());
    if (towardsCastle != 0.0f) {
        // The scene follows the finger, so a swipe towards the castle brings the slingshot into
        // view.
        Show(towardsCastle > 0.0f ? CameraView::Sling : CameraView::Castle);
    }
}

void CameraManager::HandleSemiSwipe(const TouchInput& touch)
{
    const Vec2 push = ClampLength(touch.GetVelocity(), LongestSemiSwipe);
    const Vec2 path = Normalized(CurrentCameraSeparation());
    // Just the part of the push along the line counts, reversed as in a drag: with the castle to
    // the right, a push of (-6, 3) moves the target 6 units towards it.
    ClampTargetPosition(m_targetPosition - path * Dot(push, path));
    // Records the preferred view without switching to it.
    FocusCameraInDirection(push);
}

/// A view that is shown or on its way stays the one shown, at the new shape; a camera that follows a bird goes on.
void CameraManager::KeepViewAfterResize()
{
    using State = CameraAnimator::State;
    switch (CameraAnimator()->CurrentState()) {
    case State::ShowSlingshot:
        Show(CameraView::Sling);
        break;
    case State::ShowCastle:
        Show(CameraView::Castle);
        break;
    case State::Undefined:
    case State::Idle:
        // No view was chosen in these states, so the nearest one is shown; if both coincide the
        // camera stays.
        if (const std::optional<CameraView> closest = FindClosestCamera()) {
            Show(*closest);
        }
        break;
    default:
        break;
    }
}

void CameraManager::HandleSlide()
{
    if (const std::optional<CameraView> closest = FindClosestCamera()) {
        Show(*closest == CameraView::Sling ? CameraView::Castle : CameraView::Sling);
    }
}

void CameraManager::FocusClosestCamera()
{
    if (const std::optional<CameraView> closest = FindClosestCamera()) {
        m_lastPointedToSlingshot = *closest == CameraView::Sling;
    }
}

void CameraManager::FocusCameraInDirection(Vec2 direction)
{
    if (const float towardsCastle = Dot(Normalized(direction), RawCameraSeparation()); towardsCastle != 0.0f) {
        // The sign matches HandleSwipe: a push towards the castle points to the slingshot.
        m_lastPointedToSlingshot = towardsCastle > 0.0f;
    }
}

std::optional<CameraManager::CameraView> CameraManager::FindClosestCamera() const
{
    // Without a real distance between the views, rounding would decide which is closer.
    if (SqrLength(CurrentCameraSeparation()) < SamePointDistanceSq) {
        return std::nullopt;
    }
    // On a tie the castle wins.
    const bool castleIsCloser
        = Distance(Position(), CurrentCastleCenter()) <= Distance(Position(), CurrentSlingCenter());
    return castleIsCloser ? CameraView::Castle : CameraView::Sling;
}

} // namespace tarnwick
