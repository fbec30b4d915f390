/*
 * Turns a drag into a limited pull, the pull into a force, and a release into a launch event.
 * OnAiming stores the input position, and the held point, the trajectory and the launch are worked
 * out from it until a release clears it. The trajectory and the launch share GetAimPullVector and
 * CalculateForce, so the predicted path starts with the same force as the real one. Drawing is
 * left to UpdateBirdPosition and UpdateSlingVisuals, which get an empty pull while the sling is
 * idle.
 */
#include "vudid/slingshot/SlingshotBase.h"

#include "abilities/flight/Boomerang.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelBase.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "model/factory/EffectFactory.h"
#include "model/level/SlingshotTransform.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

namespace {

/// Units a second at a full pull, for a bird without a launch force of its own.
constexpr float DefaultLaunchSpeed = 46.25f;
// A bird with a launch force of 925 leaves as fast as one that uses the default: 925 * 0.05 =
// 46.25.
constexpr float SpeedPerLaunchForce = 0.05f;
/// A pull below this share of the full one counts as a full one.
constexpr float LeastDistanceFactor = 0.01f;
/// The spawn effect plays this far below the pouch.
constexpr float SpawnEffectDrop = 7.25f;

/// A finger drags twice as far as a mouse for the same pull, so that it does not hide the bird.
float DragShare()
{
    return InputManager::IsTouchMode() && Input::LastDevice() == DeviceKind::Touch ? 0.5f : 1.0f;
}

void BlockButtons(bool blocked)
{
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->SetButtonsInteractable(InputManager::ButtonBlockerType::Slingshot, !blocked);
    }
}

} // namespace

// Searches the map backwards, from value to key. If several names stand for one model, the first
// in the map's order wins; a model without a name gives an empty string.
std::string SlingshotBase::GetAssetNameByModel(SlingModel model)
{
    for (const auto& [name, candidate] : Constants::Slingshots::ServerStringToSlingModelEnumMap) {
        if (candidate == model) {
            return name;
        }
    }
    return {};
}

void SlingshotBase::Initialize(SlingModel model, Vec2 anchorPosition, bool mirror)
{
    if (mirror) {
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * Vec3(-1.0f, 1.0f, 1.0f));
    }
    m_model = model;
    m_mirrored = mirror;
    m_slingAnchorPosition = anchorPosition;
    SetupKingSling();
}

void SlingshotBase::Start()
{
    m_isDragging = false;
}

void SlingshotBase::OnDestroy()
{
    // A sling that is destroyed in the middle of a drag gets no release, so the buttons are freed
    // here.
    BlockButtons(false);
    m_isDragging = false;
}

// Searches inactive children too, so a part may start out hidden. Returns null when no child has
// the name, and with duplicates the first one found.
Ref<Transform> SlingshotBase::FindPart(std::string_view name) const
{
    const std::vector<Ref<Transform>> parts = GetComponentsInChildren<Transform>(Inactive::Include);
    const auto part = std::ranges::find_if(parts, [&](Ref<Transform> each) { return each->ObjectName() == name; });
    return part == parts.end() ? nullptr : *part;
}

void SlingshotBase::SetupKingSling()
{
    m_kingSlingIndicator = FindPart("KingSlingIndicator")->GetComponent<SpriteRenderer>();
    m_kingSlingIndicator->SetSortingLayerName("SlingFront");
    EnableKingSling(false, 1.0f, nullptr);
}

void SlingshotBase::EnableKingSling(bool enabled, float powerFactor, Ref<GameObject> extraParticles)
{
    m_kingSlingIndicator->SetEnabled(enabled);
    m_birdExtraFlightParticle = extraParticles;
    // Switching off returns the factor to 1, whatever was passed, so that no boost is left behind.
    m_kingSlingFactor = enabled ? powerFactor : 1.0f;
}

void SlingshotBase::SetSlingPower(float power)
{
    m_slingPower = power;
    m_kingSlingFactor = 1.0f;
}

SlingshotTransform SlingshotBase::GetSlingshotTransform() const
{
    return {.Position = GetPosition(), .Angle = GetOrientation(), .Mirrored = GetMirrored(), .Explicit = true};
}

Vec2 SlingshotBase::GetPosition(Ref<IBird>) const
{
    return GetTransform()->Position2D();
}

Vec2 SlingshotBase::GetLaunchAnchor() const
{
    return GetPosition();
}

float SlingshotBase::OrientationDegrees() const
{
    return Repeat(GetTransform()->Angle(), 360.0f);
}

float SlingshotBase::GetOrientation() const
{
    return OrientationDegrees() * Deg2Rad;
}

Vec2 SlingshotBase::GetUpwardVector() const
{
    return Perpendicular(Direction(OrientationDegrees()));
}

Vec2 SlingshotBase::GetBackwardVector() const
{
    return -Direction(OrientationDegrees());
}

Vec2 SlingshotBase::GetSlingshotBasePosition(Ref<Bird> bird) const
{
    // The unit square around the sling gives the union a valid start, even with no sprite to add.
    Rect box = Rect::FromCenter(GetPosition(), Vec2(1.0f));
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>()) {
        box = box.Union(renderer->Bounds());
    }
    // By its collider: a bird's picture has room to spare for crest and tail.
    return {box.Center().x + bird->GetBirdRadius() / 2.0f, box.y + bird->GetBirdHeight()};
}

void SlingshotBase::SetActiveBird(Ref<Bird> bird)
{
    if (!bird) {
        // Only clearing the sling moves the active bird to m_previousBird. Setting a new bird
        // directly leaves m_previousBird as it was.
        m_previousBird = m_activeBird;
        m_activeBird = nullptr;
        return;
    }
    // Assigned before the calls below, because ActivateSlingshotDamageFactors works on the member.
    m_activeBird = bird;
    bird->SetBirdState(Bird::State::BSling);
    const Vec2 seat = GetPosition(bird);
    bird->GetBirdAnimator()->SetSlingshotTransform(seat.x, seat.y, GetOrientation());
    ActivateSlingshotDamageFactors();
    m_slingHolderStartPosition.reset();
    bird->SetBirdInitialPosition();
}

bool SlingshotBase::IsActiveBirdLoaded() const
{
    return m_activeBird && m_activeBird->GetBirdAnimator()->HasReachedSlingshot();
}

void SlingshotBase::ActivateSlingshotDamageFactors()
{
    if (m_activeBird) {
        SetBirdSlingshotDamageFactors(m_activeBird);
    }
}

void SlingshotBase::SetBirdSlingshotDamageFactors(Ref<Bird> bird) const
{
    // Looks for factors under the bird's own name, then under "default". With neither, null is
    // set, which also replaces factors from an earlier sling.
    const Asset<DamageFactor>* factor = damageFactors.Find(bird->Name());
    if (factor == nullptr) {
        factor = damageFactors.Find("default");
    }
    bird->SetExtraDamageFactors(factor != nullptr ? *factor : nullptr);
}

Vec2 SlingshotBase::SnapPull(Vec2 pull)
{
    constexpr float StepsPerUnit = 1024.0f;
    // Rounds each axis to the nearest 1/1024 of a unit, so tiny differences in the input give the
    // same pull: 0.3 becomes 307/1024, about 0.2998.
    return glm::round(pull * StepsPerUnit) / StepsPerUnit;
}

Vec2 SlingshotBase::GetClampedHeldPosition(float clampAt, float xShift) const
{
    if (!m_latestInputPosition) {
        return {};
    }
    // The pull is snapped before the touch share is applied, and limited last, so the limits hold
    // for the bird's real offset and not for the finger's.
    return m_slingAnchorPosition
        + LimitPull(SnapPull(*m_latestInputPosition - m_slingAnchorPosition) * DragShare(), clampAt, xShift);
}

Vec2 SlingshotBase::LimitPull(Vec2 pull, float clampAt, float xShift) const
{
    pull = ClampLength(pull, m_maxMagnitude);
    if (!m_omnidirectional) {
        const float fromStem = pull.x + xShift;
        // The floor is the parabola or -clampAt, whichever is lower. With clampAt 2, a parabola
        // value of -1 gives a floor of -2, and a value of -5 gives -5. For a positive clampAt,
        // raising y to this floor shortens the pull, so the length limit above still holds.
        const float lowest = std::min(fromStem * fromStem * ParabolaSlope + ParabolaYTransform, -clampAt);
        pull.y = std::max(pull.y, lowest);
    }
    return pull;
}

Vec2 SlingshotBase::GetAimPullVector() const
{
    // A locked aim is returned whole, even without a drag, while HeldPosition shows it growing
    // with the drag.
    if (m_lockedAimVector) {
        return *m_lockedAimVector;
    }
    return m_latestInputPosition ? HeldPosition() - m_slingAnchorPosition : Vec2();
}

Vec2 SlingshotBase::HeldPosition() const
{
    if (m_lockedAimVector) {
        // Needs an input position when the aim is locked. The bird slides along the locked vector
        // as far as the drag goes: with a locked length of 5, a drag of 3 holds it at 3 and a drag
        // of 8 at 5.
        const float drag = Distance(m_slingAnchorPosition, *m_latestInputPosition);
        return m_slingAnchorPosition + ClampLength(*m_lockedAimVector, drag);
    }
    return GetClampedHeldPosition(ParabolaClampAt, ParabolaXTransform);
}

bool SlingshotBase::IsBirdLaunchable() const
{
    if (!m_activeBird) {
        return false;
    }
    // With a locked aim the pull has a fixed length, so the player's raw drag is measured instead;
    // otherwise the slightest touch could launch. Without an input position the locked vector
    // itself is measured.
    const bool dragDecides = m_lockedAimVector && m_latestInputPosition;
    const Vec2 pull = dragDecides ? *m_latestInputPosition - m_slingAnchorPosition : GetAimPullVector();
    return Length(pull) >= MinLaunchDistance;
}

bool SlingshotBase::IsPreviousBirdStillAiming() const
{
    // A bird in flight that still needs the player's input, for its reticle or the second step of
    // its specialty, keeps the next one from being aimed.
    return m_previousBird
        && (m_previousBird->GetReticleAiming()
            || (m_previousBird->HasTwoStepSpecialty() && m_previousBird->HasSpecialtyUsable()));
}

bool SlingshotBase::IsLevelDecidedAndEnding()
{
    const Ref<GameController> controller = GameController::Find();
    const Ref<GameModelTarnwick> model = controller ? controller->GameModel() : nullptr;
    return model && (model->IsWonEndPrompted() || model->IsLostEndPrompted());
}

void SlingshotBase::OnAiming(Vec2 worldPosition)
{
    if (!IsActiveBirdLoaded() || IsPreviousBirdStillAiming() || IsLevelDecidedAndEnding()) {
        return;
    }
    BlockButtons(true);
    if (!m_isDragging) {
        GameEvents::GamePlay::SlingshotAiming.Raise();
    }
    // Read before the new position is stored; comparing it with the state afterwards raises the
    // range events on a crossing and not on every move.
    const bool wasLaunchable = IsBirdLaunchable();
    m_latestInputPosition = worldPosition;
    m_isDragging = true;

    const Vec2 held = HeldPosition();
    // A mirrored sling has a negative x scale, so the direction is reversed for it, while the held
    // point stays in world space.
    const Pull pull{held, Normalized(held - m_slingAnchorPosition) * (m_mirrored ? -1.0f : 1.0f)};
    UpdateBirdPosition(pull);
    UpdateSlingVisuals(pull);

    const bool isLaunchable = IsBirdLaunchable();
    if (isLaunchable && !wasLaunchable) {
        GameEvents::GamePlay::SlingshotEnteredLaunchRange.Raise();
    } else if (wasLaunchable && !isLaunchable) {
        GameEvents::GamePlay::SlingshotExitedLaunchRange.Raise();
    }
}

void SlingshotBase::OnIdle()
{
    if (IsActiveBirdLoaded()) {
        // The empty pull tells the drawing methods that nobody holds the bird.
        UpdateBirdPosition({});
        UpdateSlingVisuals({});
    }
}

// Gives a speed in spite of its name; CalculateForce multiplies it by the mass. Needs an active
// bird. A launch force of exactly 0 means that the bird has none of its own.
float SlingshotBase::GetBaseLaunchForce() const
{
    const float ownForce = m_activeBird->GetLaunchForce();
    return SlingPower() * (ownForce == 0.0f ? DefaultLaunchSpeed : ownForce * SpeedPerLaunchForce);
}

void SlingshotBase::CalculateForce(Vec2 aim, Vec2& force, float& distanceFactor) const
{
    distanceFactor = Length(aim) / m_maxMagnitude;
    // With a maximum of 10, a pull of 5 gives 0.5, while 12 and 0.05 both give 1. A locked aim can
    // be longer than the maximum, since it does not pass through LimitPull.
    if (distanceFactor > 1.0f || distanceFactor < LeastDistanceFactor) {
        distanceFactor = 1.0f;
    }
    // The bird flies against the pull. The force is an impulse, mass times speed, so birds of
    // different mass reach the same speed from the same base value.
    force = -Normalized(aim) * GetBaseLaunchForce() * m_activeBird->CachedMass() * distanceFactor;
}

Vec2 SlingshotBase::GetTrajectoryVector(float time) const
{
    if (!m_activeBird || !m_latestInputPosition) {
        return {};
    }
    Vec2 force;
    float distanceFactor = 0.0f;
    CalculateForce(GetAimPullVector(), force, distanceFactor);
    const float gravity = Physics2D::Gravity().y + Boomerang::VerticalForceOf(*m_activeBird);
    // A step applies gravity before it moves the body, so the bird falls half a step ahead of the exact parabola.
    const float fall = gravity / 2.0f * time * (time + GameModelBase::FixedPhysStep);
    // Dividing by the mass gives back the launch velocity. For gravity g and a step h, the fall
    // after two steps is g / 2 * 2h * 3h = 3gh², the same as the sum of the steps, gh² + 2gh².
    return force / m_activeBird->CachedMass() * time + Vec2(0.0f, fall);
}

void SlingshotBase::OnReleased(Vec2)
{
    BlockButtons(false);
    if (IsBirdLaunchable()) {
        const Vec2 aim = GetAimPullVector();
        Vec2 force;
        float distanceFactor = 0.0f;
        CalculateForce(aim, force, distanceFactor);
        OnLaunch(aim, force, distanceFactor);
    } else {
        OnReleasedWithoutLaunch();
    }
    // Cleared after the launch, because the pull and the launch check are both worked out from it.
    m_latestInputPosition.reset();
    m_isDragging = false;
}

void SlingshotBase::OnReleasedWithoutLaunch()
{
    // The cancel event belongs to a drag in progress; a release without one just resets the state.
    if (m_isDragging) {
        GameEvents::GamePlay::SlingshotCancel.Raise();
    }
    m_isDragging = false;
    // A cancelled drag must neither fire at a later release nor keep the buttons blocked.
    m_latestInputPosition.reset();
    BlockButtons(false);
}

void SlingshotBase::OnLaunch(Vec2 offset, Vec2 force, float lengthModifier)
{
    m_isDragging = false;
    // Checked again here, since a bird that has not reached the sling must not be launched,
    // however this method is called.
    if (!IsActiveBirdLoaded()) {
        return;
    }
    m_lastLaunchPosition = m_slingAnchorPosition + offset;
    // Passes a copy of the reference, so listeners keep the bird even if one of them clears
    // m_activeBird. They hear of the launch before the game controller receives its event.
    birdLaunchedHandler.Raise(Ref<Bird>(m_activeBird));
    GameController::Instance()->DispatchEvent(InputLaunchBird(offset, force, lengthModifier));
    PostSound("Shoot");
}

void SlingshotBase::DisplaySpawnEffect()
{
    // Straight down in world space, even if the sling itself is turned.
    const Vec2 foot = GetPosition() - Vec2(0.0f, SpawnEffectDrop);
    EffectFactory::Instance()->GenerateSpriteLooper(m_activationAnimation, foot);
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_activationBurst, foot);
    PostSound("Activate");
}

void SlingshotBase::PostSound(std::string_view eventName)
{
    AudioWrapper::Instance()->PostEventArgs(
        SlingshotEventAudioEventArgs(std::string(eventName), m_model, GetGameObject()));
}

} // namespace tarnwick
