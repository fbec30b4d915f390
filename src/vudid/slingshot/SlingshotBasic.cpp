/*
 * Draws a slingshot with a pouch and two bands, and turns the held bird along its shot. The
 * inherited view reports each move of the pouch through `OnPouchMoved`, which only raises a flag;
 * `LateUpdate` then ties the bands to the pouch. `Initialize` has to run before `Start`, which
 * already lays the bands between their anchors.
 */
#include "vudid/slingshot/SlingshotBasic.h"

#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotForceField.h"

namespace tarnwick {

namespace {

constexpr float RubberBandWidth = 1.0f;
constexpr float PouchScale = 0.5f;
/// The bands end a little in front of the pouch's middle.
constexpr float BandEndOffset = -0.1f;
/// How far past the vertical the pull must go before the bird turns round.
constexpr float FlipThreshold = 0.1f;

} // namespace

SlingshotBasic::SlingshotBasic()
    : SlingshotView(RubberBandWidth)
{
}

void SlingshotBasic::Initialize(SlingModel model, Ref<Transform> holder, Ref<Transform> anchor,
    Ref<LineRenderer> frontLine, Ref<LineRenderer> backLine, float rubberOffset, Ref<Transform> bottom, bool mirror)
{
    // This sets the holder, the bands and the front anchor, which the calls below rely on.
    InitializeView(model, {holder, anchor, frontLine, backLine, bottom}, rubberOffset, mirror);
    holder->SetLocalScale(PouchScale);
    m_backLineAnchor = FindPart("BackLineAnchor");
    ResetLinePositions();
    ShowPouch(false);
}

void SlingshotBasic::Start()
{
    SlingshotView::Start();
    // The factory makes exactly the slingshots of space levels omnidirectional.
    if (Omnidirectional()) {
        GetGameObject()->AddComponent<SlingshotForceField>()->Initialize(
            FindPart("InputCollider"), FindPart("ForceFieldParticles"), FindPart("ForceFieldSprite"));
    }
}

void SlingshotBasic::LateUpdate()
{
    // The flag is used up here, so once the pouch stops moving the bands fall back to rest in the
    // next frame. During a drag they stay where the last move left them.
    if (m_bandsFollowPouch) {
        m_bandsFollowPouch = false;
        SetRubberbandLinePositions(BandEndOffset);
    } else if (!IsAiming()) {
        ResetLinePositions();
    }
}

void SlingshotBasic::SetRubberbandLinePositions(float offset)
{
    // The reset puts point 0 of each band back on its own anchor, so that only point 1 has to move
    // to the pouch.
    ResetLinePositions();
    const Vec2 end = m_slingHolder->Position2D() + GetBackwardVector() * offset;
    m_frontLine->SetPosition(1, end);
    m_backLine->SetPosition(1, end);
}

void SlingshotBasic::ResetLinePositions()
{
    const Vec2 front = m_frontLineAnchor->Position2D();
    m_frontLine->SetPositions(std::array{front, front});
    m_backLine->SetPositions(std::array{m_backLineAnchor->Position2D(), front});
}

Vec2 SlingshotBasic::GetBirdPosition() const
{
    return ActiveBird()->GetPosition();
}

void SlingshotBasic::UpdateBirdPosition(const std::optional<Pull>& pull)
{
    if (!IsAiming()) {
        SeatBird();
    } else if (pull) {
        ActiveBird()->SetBirdPosition(pull->point);
        if (ActiveBird()->JsonDef()->Data().birdData.orientationBehaviour != BirdOrientationBehaviour::None) {
            FaceAwayFrom(ActiveBird()->BirdMirrored() ? -pull->direction : pull->direction);
        }
    }
}

void SlingshotBasic::SeatBird()
{
    const Ref<Bird> bird = ActiveBird();
    bird->SetFlipped(bird->BirdMirrored());
    bird->SetBirdPosition(GetPosition(bird));
    bird->SetBirdRotation(OrientationDegrees());
}

void SlingshotBasic::FaceAwayFrom(Vec2 direction)
{
    const Ref<Bird> bird = ActiveBird();
    // Nearer to the vertical the bird keeps its last facing, or it would flicker from side to
    // side.
    if (std::abs(direction.x) > FlipThreshold) {
        bird->SetFlipped(direction.x > 0.0f);
    }
    // A pull of (-1, 0) leaves the bird unflipped and one of (1, 0) flips it; both then take the
    // angle of (1, 0), since the flip already supplies the turn.
    bird->SetBirdRotation(AngleOf(bird->IsFlipped() ? direction : -direction));
}

void SlingshotBasic::UpdateSlingVisuals(const std::optional<Pull>& pull)
{
    if (pull) {
        ShowPouch(true);
    }
    const float ownRadius = ActiveBird()->JsonDef()->Data().birdData.radiusForSlingshot;
    PlacePouch(pull, ownRadius != 0.0f ? ownRadius : ActiveBird()->GetBirdRadius());
    OnPouchMoved();
    EaseScopeTowards(AimAngle(pull));
}

void SlingshotBasic::OnLaunch(Vec2 offset, Vec2 force, float lengthModifier)
{
    // This hides only the sprite. The holder itself moves on, because the bands follow it while
    // they snap back.
    ShowPouch(false);
    SlingshotView::OnLaunch(offset, force, lengthModifier);
}

void SlingshotBasic::OnPouchLoaded()
{
    ShowPouch(true);
}

float SlingshotBasic::PouchRestAngle() const
{
    return OrientationDegrees() - 180.0f;
}

void SlingshotBasic::ShowPouch(bool shown)
{
    m_slingHolder->GetComponent<SpriteRenderer>()->SetEnabled(shown);
}

} // namespace tarnwick
