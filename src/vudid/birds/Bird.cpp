/*
 * Sets a bird up, answers for its place, size and looks, and handles its ability and its removal.
 * Awake fetches the components, Initialize gives the id and type, and Start expects both to be
 * done. A round bird has a circle collider in m_collider; when that is null, the size methods fall
 * back to a box collider. An ability is made available by SetSpecialty, used up by TriggerPower
 * and shut off by OnDelete, which also hides the bird and frees its spawn place.
 */
#include "vudid/birds/Bird.h"

#include "abilities/SpecialtyBase.h"
#include "abilities/explosives/Dorrow.h"
#include "abilities/explosives/FreezeBomb.h"
#include "abilities/explosives/SlowBomb.h"
#include "abilities/puff/Puffer.h"
#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/level/SlingshotTransform.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/LevelCamera.h"
#include "vudid/birds/SpriteInterpolator.h"
#include "vudid/slingshot/SlingshotBase.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

namespace {

/// From the ground to the pouch.
constexpr float SlingshotHeight = 8.0f;

// The id that the next Initialize hands out.
EngineLocal<int> s_birdIdCount;

// Counts as not mirrored while the controller, its model or the slingshot is missing.
bool IsSlingshotMirrored()
{
    const Ref<GameController> controller = GameController::Find();
    const Ref<GameModelTarnwick> model = controller ? controller->GameModel() : nullptr;
    return model && model->Slingshot() && model->Slingshot()->GetMirrored();
}

} // namespace

REGISTER_COMPONENT(Bird);

Bird::Bird() = default;
Bird::~Bird() = default;

// For an unknown id `type` keeps its old value, so a new bird stays Undefined.
bool Bird::ResolveBirdType(std::string_view blockId, BirdType& type)
{
    const std::optional<BirdType> found = FindBirdType(blockId);
    if (!found) {
        Log::Error("BirdTypeName dictionary does not contain key: {}", blockId);
        return false;
    }
    type = *found;
    return true;
}

bool Bird::IsOnScreen(Vec2 position, float padding)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    // Viewport coordinates run from 0 to 1 with the centre at 0.5. A point at x = 1.05 is 0.55
    // from the centre: off screen without padding, on screen with a padding of 0.1.
    const Vec2 fromCentre = glm::abs(camera->WorldToViewportPoint(position) - 0.5f);
    return std::max(fromCentre.x, fromCentre.y) <= 0.5f + padding;
}

void Bird::Awake()
{
    m_body = GetComponent<Rigidbody2D>();
    m_collider = GetComponent<CircleCollider2D>();
    m_interpolator = GetComponent<SpriteInterpolator>();
    if (m_body) {
        // Kept so that RestoreDefaultMaterial can undo SetBounciness.
        m_defaultPhysicsMaterial2D = m_body->SharedMaterial();
    }
}

void Bird::Initialize(std::string_view name, std::string_view blockId)
{
    m_birdId = (*s_birdIdCount)++;
    m_name = name;
    ResolveBirdType(blockId, m_type);
}

void Bird::Start()
{
    if (m_birdId < 0) {
        Log::Error("Bird.Start() called before Bird.Initialize()!");
    }
    // A bird that was sent on its way in the frame that made it carries on.
    const Ref<BirdAnimator> animator = GetBirdAnimator();
    if (!m_cloned && animator->CurrentState() == BirdAnimator::State::IdleGround) {
        animator->SwitchState(BirdAnimator::State::IdleGround);
    }
    SetBirdMirrored(IsSlingshotMirrored());
}

// Looked up on first use and then cached; a failed lookup is tried again at the next call.
Ref<BlockDefinition> Bird::JsonDef() const
{
    if (!m_jsonDef) {
        m_jsonDef = GetComponent<BlockDefinition>();
    }
    return m_jsonDef;
}

Ref<BirdAnimator> Bird::GetBirdAnimator() const
{
    if (!m_birdAnimator) {
        // Inactive children are searched too, so the animator is found while its object is
        // switched off.
        m_birdAnimator = GetComponentInChildren<BirdAnimator>(Inactive::Include);
    }
    return m_birdAnimator;
}

const std::string& Bird::GetSoundId() const
{
    return JsonDef()->SoundId();
}

Ref<BoxCollider2D> Bird::GetBoxCollider2D() const
{
    return GetComponent<BoxCollider2D>();
}

Ref<Collider2D> Bird::GetCollider2D() const
{
    return GetComponent<Collider2D>();
}

float Bird::GetBirdRadius() const
{
    return m_collider ? m_collider->Radius() : GetBoxCollider2D()->Size().x / 2.0f;
}

// Equals the radius for a circle. A box of 4 by 2 has a radius of 2 but a height of 1.
float Bird::GetBirdHeight() const
{
    return m_collider ? m_collider->Radius() : GetBoxCollider2D()->Size().y / 2.0f;
}

void Bird::SetBirdRadius(float radius)
{
    if (m_collider) {
        m_collider->SetRadius(radius);
    } else {
        // A box becomes square: setting a radius of 2 turns 4 by 2 into 4 by 4.
        GetBoxCollider2D()->SetSize(Vec2(2.0f * radius));
    }
}

void Bird::SetBounciness(float bounciness)
{
    const Asset<PhysicsMaterial2D>& current = m_body->SharedMaterial();
    const float friction = current ? current->friction : PhysicsMaterial2D().friction;
    // A new material is made because the current one may be shared with other bodies, and may be
    // the stored default itself. Only the bounciness changes; the friction is carried over.
    m_body->SetSharedMaterial(PhysicsMaterial2D::Create(friction, bounciness));
}

void Bird::RestoreDefaultMaterial()
{
    m_body->SetSharedMaterial(m_defaultPhysicsMaterial2D);
}

void Bird::SetGravity(float scale)
{
    m_body->SetGravityScale(scale);
}

Vec2 Bird::GetPosition() const
{
    return GetTransform()->Position2D();
}

float Bird::GetRotation() const
{
    return GetTransform()->Angle();
}

Vec3 Bird::GetEulers() const
{
    // The angle is brought into 0 to 360, so -90 becomes 270.
    return {0.0f, 0.0f, Repeat(GetRotation(), 360.0f)};
}

Vec2 Bird::GetSpriteOffset() const
{
    return GetBirdAnimator()->GetSpriteRenderer()->GetTransform()->LocalPosition();
}

Vec2 Bird::GetVelocity() const
{
    return m_body ? m_body->LinearVelocity() : Vec2();
}

void Bird::SetBirdPosition(Vec2 position)
{
    GetTransform()->SetPosition(Vec3(position, 0.0f));
}

void Bird::SetBirdRotation(float degrees)
{
    GetTransform()->SetAngle(degrees);
}

void Bird::SetOriginalRotation(float radians)
{
    // An angle of 1.5 pi is stored as -0.5 pi.
    m_originalRotation = WrapRadians(radians);
}

void Bird::MoveToOriginalPosition()
{
    SetBirdPosition(m_originalPosition);
    SetBirdRotation(m_originalRotation * Rad2Deg);
}

Vec2 Bird::GetLocalUp() const
{
    // Uses the stored rotation of the queue place, so the bird's present rotation has no effect.
    return Perpendicular(Direction(m_originalRotation * Rad2Deg));
}

void Bird::SetBirdMirrored(bool mirrored)
{
    // m_mirrored lets the flip happen once; a second one would turn the bird back. The flip
    // changes the sign that IsFlipped reads, so mirroring also changes its answer.
    if (mirrored && !m_mirrored) {
        m_mirrored = true;
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * Vec3(-1.0f, 1.0f, 1.0f));
    }
}

bool Bird::IsFlipped() const
{
    return GetTransform()->LocalScale().x < 0.0f;
}

void Bird::SetFlipped(bool flipped)
{
    if (flipped != IsFlipped()) {
        // Multiplying by -1 turns the bird round and keeps its size.
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * Vec3(-1.0f, 1.0f, 1.0f));
    }
}

void Bird::PlaceSlingshot(SlingshotTransform& placement) const
{
    // Taking off the radius gives the ground under the bird. With a centre at y = 3 and a radius
    // of 1 the ground is at 2 and the pouch at 10.
    placement.Position = GetPosition() + Vec2(0.0f, SlingshotHeight - GetBirdRadius());
    placement.Angle = m_originalRotation;
}

void Bird::ForceDefaultSortingOrder()
{
    GetBirdAnimator()->ForceDefaultSortingOrder();
}

void Bird::DebugSortingOrder() const
{
    const Ref<SpriteRenderer> renderer = GetBirdAnimator()->GetSpriteRenderer();
    Log::Info("sort {}", renderer->SortingOrder());
    Log::Info("layer {}", renderer->SortingLayerName());
}

void Bird::SetSpecialty(Ref<ISpecialty> specialty)
{
    m_specialty = specialty;
    if (m_specialty) {
        m_specialty->SetSpecialtyAvailable(true);
    }
}

void Bird::DisableSpeciality()
{
    if (m_specialty) {
        m_specialty->SetSpecialtyAvailable(false);
    }
}

bool Bird::HasSpecialtyUsable() const
{
    // The comparison relies on the order of the states: everything before DCollided counts as not
    // yet collided.
    return m_specialty && m_specialty->SpecialtyAvailable()
        && (m_specialty->CanActivateAfterCollision() || m_state < State::DCollided);
}

// Checks availability only; the rule about collisions is applied in HasSpecialtyUsable.
bool Bird::TriggerPower(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    if (!m_specialty || !m_specialty->SpecialtyAvailable()) {
        return false;
    }
    // Switched off before Activate, so a trigger during the activation is refused, and an ability
    // that makes itself available again there stays so.
    DisableSpeciality();
    m_specialty->Activate(model, event);
    if (m_specialty->CanActivateAfterCollision()) {
        LevelCamera::WatchBlocks();
    }
    return true;
}

void Bird::AttachBehaviour(GameModelTarnwick& model, Ref<BlockBehaviour> behaviour)
{
    m_birdBehaviours.push_back(behaviour);
    // The behaviour joins after the level has been set up, so it gets its ready call here.
    behaviour->OnLevelReady(model);
}

void Bird::OnDelete(bool eagleDeletion)
{
    Log::Info("Delete bird {}", ObjectName());
    m_state = State::EFinished;
    // Played while the object is still active, since the sound is posted on it.
    PlaySound("Destroy");
    LevelCamera::StopFollowing(this);
    GetGameObject()->SetActive(false);

    DisableSpeciality();
    if (const auto ability = m_specialty.As<SpecialtyBase>(); ability && ability->SuppressesPausing()) {
        ability->Clear();
    }
    // Birds whose ability makes them vanish get no smoke, unless the eagle removed them or the
    // type is Lyvesh.
    if (eagleDeletion || m_type == BirdType::Lyvesh || !VanishesByItsAbility()) {
        MakeSmokePuff();
    }
    // Only a bird that took a dynamic spawn place has an index to give back.
    if (m_dynamicSpawnIndex) {
        GameController::Instance()->GameModel()->ReleaseDynamicSpawn(*m_dynamicSpawnIndex);
    }
}

bool Bird::VanishesByItsAbility() const
{
    return m_specialty.As<Dorrow>() || m_specialty.As<FreezeBomb>() || m_specialty.As<PufferBase>()
        || m_specialty.As<SlowBomb>();
}

void Bird::PlaySelectedSound()
{
    PlaySound("Select");
}

void Bird::PlaySound(std::string_view eventName)
{
    // Without a main camera IsOnScreen answers false, so the bird is silent then too.
    if (IsOnScreen(GetPosition())) {
        AudioWrapper::Instance()->PostEventArgs(
            BirdEventAudioEventArgs(std::string(eventName), GetSoundId(), GetGameObject()));
    }
}

} // namespace tarnwick
