/*
 * Draws the ballista with one string between two anchors and seats the pig on a holder that moves
 * with the cradle. Initialize looks up the parts that the other methods use without a check. On
 * each update the bird is seated and turned first, then the cradle and swivel move, and the string
 * and the seat follow them.
 */
#include "vudid/slingshot/SlingBallista.h"

#include "platform/Engine.h"
#include "platform/render/LineRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

namespace {

constexpr float RubberBandWidth = 1.1f;
/// The cradle sits this share of the bird's radius beyond the held point.
constexpr float BallistaSlingMultiplier = 0.025f;
/// The biggest piglet sits deeper in the cradle.
const Vec2 WemboSeat(-0.5f, -0.5f);

} // namespace

SlingBallista::SlingBallista()
    : SlingshotView(RubberBandWidth)
{
}

void SlingBallista::Initialize(SlingModel model, Ref<Transform> holder, Ref<Transform> anchor,
    Ref<LineRenderer> frontLine, Ref<LineRenderer> backLine, Ref<Transform> bottom, Ref<Transform> swivel,
    float rubberOffset, bool mirror)
{
    InitializeView(model, {holder, anchor, frontLine, backLine, bottom}, rubberOffset, mirror);
    // The front line alone spans both anchors as the bow's string.
    backLine->SetEnabled(false);
    m_slingSwivel = swivel;
    m_ballistaBackLineAnchor = FindPart("BackLineBallista");
    m_ballistaPigHolder = FindPart("PigHolder");
    m_launchAnchor = FindPart("LaunchAnchor");
    // Gives GetBirdPosition a valid answer before the first aim.
    m_pigClampedPosition = SlingAnchorPosition();
    ResetLinePositions();
}

Vec2 SlingBallista::GetLaunchAnchor() const
{
    return m_launchAnchor->Position2D();
}

void SlingBallista::ResetLinePositions()
{
    m_frontLine->SetPositions(std::array{m_frontLineAnchor->Position2D(), m_ballistaBackLineAnchor->Position2D()});
}

void SlingBallista::UpdateBirdPosition(const std::optional<Pull>& pull)
{
    const Ref<Bird> bird = ActiveBird();
    SeatBird();
    if (!IsAiming()) {
        bird->SetBirdRotation(OrientationDegrees());
    } else if (pull) {
        // Kept as a member because the drawn seat differs from the held point, which is what
        // GetBirdPosition reports.
        m_pigClampedPosition = pull->point;
        // On a sling of limited range other birds keep their rotation while the swivel turns
        // beneath them.
        if (Omnidirectional() || bird->GetBirdType() == BirdType::Tnt) {
            bird->SetBirdRotation(AimAngle(pull));
        }
    }
}

void SlingBallista::UpdateSlingVisuals(const std::optional<Pull>& pull)
{
    PlacePouch(pull, ActiveBird()->GetBirdRadius() * BallistaSlingMultiplier);
    // Must come before the string is laid, since turning the swivel can move its anchors.
    m_slingSwivel->SetAngle(AimAngle(pull));
    ResetLinePositions();
    // Again, now that the cradle has moved, or the rider would lag a frame behind it.
    SeatBird();
}

void SlingBallista::SeatBird()
{
    // The seat is an offset in the holder's own axes, so it turns with the holder.
    const Vec2 seat = ActiveBird()->GetBirdType() == BirdType::Wembo ? WemboSeat : Vec2();
    ActiveBird()->SetBirdPosition(m_ballistaPigHolder->Position2D() + m_ballistaPigHolder->TransformDirection(seat));
}

float SlingBallista::PouchRestAngle() const
{
    return OrientationDegrees();
}

} // namespace tarnwick
