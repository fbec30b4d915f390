/*
 * Drives a bird's look through a state machine. SwitchState stores the new state and runs its
 * entry work; Update then does the per-frame work of the two idle states and the two slingshot
 * jumps, while timed poses run as routines that wait between sprites. The Stop methods for the
 * looping poses end their routine before moving on to Collide. Sprites are looked up by key in
 * m_sprites, and the parent bird, the renderer and the trail are searched for on first use and
 * then cached.
 */
#include "vudid/birds/BirdAnimator.h"

#include "abilities/ISpecialty.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdIdleAnimations.h"
#include "vudid/birds/LevelCamera.h"

namespace tarnwick {

namespace {

constexpr float SpitSeconds = 0.5f;
constexpr float FirstSwellSeconds = 1.0f;
constexpr float SecondSwellSeconds = 0.5f;
// Shared by the looping poses: four sprites make a 0.2 s loop, six a 0.3 s one.
constexpr float TwirlFrameSeconds = 0.05f;
/// Degrees a second.
constexpr float FennickRotationSpeed = 220.0f * Rad2Deg;
// The speed at the end of the slowdown, about 573 degrees or 1.6 turns a second.
constexpr float FennickMinRotationSpeed = 10.0f * Rad2Deg;

} // namespace

REGISTER_COMPONENT(BirdAnimator);

void BirdAnimator::Awake()
{
    // May be null, so each use tests it first. A bird without this component blinks and hops
    // through UpdateIdleSprites and UpdateIdleHop instead.
    m_idleAnimations = GetComponentInParent<BirdIdleAnimations>();
}

void BirdAnimator::Start()
{
    StartIdleTimers();
    // Either event silences PostSound for good, as nothing sets m_disableAudio back to false.
    GameEvents::GamePlay::LevelEnded.Add(this, &BirdAnimator::DisableAudio);
    GameEvents::GamePlay::LevelFailed.Add(this, &BirdAnimator::DisableAudio);
}

void BirdAnimator::OnDisable()
{
    StopAllRoutines();
    if (m_idleAnimations) {
        m_idleAnimations->StopIdleAnimation(false);
    }
}

void BirdAnimator::Update()
{
    switch (m_currentState) {
    case State::IdleGround:
        // One frame runs either the idle animation component or the sprite code, not both. A clone
        // takes the sprite path even when it has the component.
        if (m_idleAnimations && !ParentBird()->Cloned()) {
            m_idleAnimations->PlayIdleAnimation();
        } else {
            UpdateIdleSprites();
            UpdateIdleHop();
        }
        break;
    case State::JumpToSlingshot:
        UpdateJumpToSlingshot();
        break;
    case State::JumpBackToGround:
        UpdateJumpBackToGround();
        break;
    case State::IdleSlingshot:
        UpdateIdleSprites();
        break;
    default:
        break;
    }
}

Ref<Bird> BirdAnimator::ParentBird() const
{
    if (!m_parentBird) {
        m_parentBird = GetComponentInParent<Bird>();
    }
    return m_parentBird;
}

Ref<SpriteRenderer> BirdAnimator::GetSpriteRenderer() const
{
    // Inactive children count too, so a hidden renderer is still found. A failed search is not
    // remembered and runs again on the next call.
    if (!m_spriteRenderer) {
        m_spriteRenderer = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    }
    return m_spriteRenderer;
}

Ref<TrailParticles> BirdAnimator::GetTrailParticles() const
{
    if (!m_trailParticles) {
        m_trailParticles = GetComponentInChildren<TrailParticles>(Inactive::Include);
    }
    return m_trailParticles;
}

// A switch to the present state is not filtered out: the entry work runs again, and a restarted
// routine begins from its first sprite.
void BirdAnimator::SwitchState(State state)
{
    Log::Info("BIRD STATE CHANGED TO: {}", EnumName(state));
    // Idle playback ends before the new pose is set. The argument is true only for the jump to the
    // slingshot; StartFromSlingshot passes true as well.
    if (m_idleAnimations && state != State::IdleGround) {
        m_idleAnimations->StopIdleAnimation(state == State::JumpToSlingshot);
    }
    // Stored before the entry work, so that code called from there reads the new state.
    m_currentState = state;

    switch (state) {
    case State::IdleGround:
        EnterIdleGround();
        break;
    case State::JumpToSlingshot:
        // A bird picked in the middle of a look back is still mirrored and would otherwise jump
        // that way.
        ResetLookBack();
        break;
    case State::IdleSlingshot:
        SetSeated(true);
        break;
    case State::JumpBackToGround:
        SetSeated(false);
        break;
    case State::Launch:
        EnterLaunch();
        break;
    case State::Collide:
        ShowAndStopParticles(BirdSprites::SpriteCollision);
        break;
    case State::Special:
        ShowAndStopParticles(BirdSprites::SpriteSpecial);
        break;
    case State::FlightSpecial:
        ChangeSprite(BirdSprites::SpriteFlyingSpecial);
        break;
    case State::FlightSpecial2:
        ShowAndStopParticles(BirdSprites::SpriteFlyingSpecial2);
        break;
    case State::FlightSpitting:
        Restart(m_spittingAction, Spit());
        break;
    case State::DorrowSpecial:
    case State::IceBirdSpecial:
        StartRoutine(SwellUp());
        break;
    case State::SpaceKrooSpecial:
        Restart(m_spaceKrooRoutine,
            CycleSprites({BirdSprites::SpriteSpecial1, BirdSprites::SpriteSpecial2, BirdSprites::SpriteSpecial3,
                BirdSprites::SpriteFlyingSpecial2}));
        break;
    case State::TazzleSpecial:
        Restart(m_tazzleSpecial,
            CycleSprites({BirdSprites::SpriteSpecial, BirdSprites::SpriteSpecial1, BirdSprites::SpriteSpecial2,
                BirdSprites::SpriteSpecial3, BirdSprites::SpriteFlyingSpecial, BirdSprites::SpriteFlyingSpecial2}));
        break;
    case State::FennickSpecial:
        ShowAndStopParticles(BirdSprites::SpriteSpecial);
        Restart(m_fennickSpinRoutine, Spin());
        break;
    }
}

void BirdAnimator::EnterIdleGround()
{
    if (m_idleAnimations) {
        m_idleAnimations->EnableAnimator();
    }
    SetToDefault();
    // EnterLaunch looks for this layer to tell a bird that comes from the queue.
    ParentBird()->GetGameObject()->SetLayer(Layers::NameToLayer("QueueVudid"));
    SetSeated(false);
}

// Keeps the flag and the bird's own state in step. The flag turns true on arrival in the
// slingshot, not during the jump there.
void BirdAnimator::SetSeated(bool seated)
{
    m_hasReachedSlingshot = seated;
    ParentBird()->SetBirdState(seated ? Bird::State::BSling : Bird::State::AIdle);
}

void BirdAnimator::EnterLaunch()
{
    ChangeSprite(BirdSprites::SpriteFlying);
    const Ref<GameObject> bird = ParentBird()->GetGameObject();
    const std::string layer = Layers::LayerToName(bird->Layer());
    // A bird on FlockBird keeps its layer, even one named POWERUP_TNT, since it fails both tests.
    // Spit can enter Launch a second time in one flight; a bird already moved to Vudid then stays
    // there.
    if (layer != "FlockBird" && ParentBird()->Name() == "POWERUP_TNT") {
        bird->SetLayer(Layers::NameToLayer("TNT"));
    } else if (layer == "QueueVudid") {
        bird->SetLayer(Layers::NameToLayer("Vudid"));
    }
    ParentBird()->SetFlightRotation();
}

void BirdAnimator::TriggerCollided()
{
    // The first hit moves the state to Collide, so further hits in that state return here and do
    // not call WatchBlocks again.
    if (m_currentState != State::Launch && m_currentState != State::FlightSpecial
        && m_currentState != State::FlightSpitting) {
        return;
    }
    SwitchState(State::Collide);
    const Ref<ISpecialty> specialty = ParentBird()->Specialty();
    if (!specialty || !specialty->CanActivateAfterCollision()) {
        LevelCamera::WatchBlocks();
    }
}

void BirdAnimator::StartFromSlingshot()
{
    if (m_idleAnimations) {
        m_idleAnimations->StopIdleAnimation(true);
    }
    // Set directly, because SwitchState would pass false to StopIdleAnimation for this state.
    m_currentState = State::IdleSlingshot;
    SetSeated(true);
}

void BirdAnimator::PostSound(std::string_view eventName)
{
    if (!m_disableAudio) {
        AudioWrapper::Instance()->PostEventArgs(
            BirdEventAudioEventArgs(std::string(eventName), ParentBird()->GetSoundId(), GetGameObject()));
    }
}

Asset<Sprite> BirdAnimator::GetSprite(BirdSprites key) const
{
    // The first entry wins if a key appears twice.
    const auto entry = std::ranges::find(m_sprites, key, &KeyValue::key);
    return entry == m_sprites.end() ? nullptr : entry->value;
}

void BirdAnimator::ChangeSprite(BirdSprites key, bool flip)
{
    if (const auto sprite = GetSprite(key)) {
        GetSpriteRenderer()->SetSprite(sprite);
    }
    // The flip toggles the current scale, so x goes 1, -1, 1 over two calls, and a second flip is
    // needed to undo the first. It happens even when no sprite was found.
    if (flip) {
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * Vec3(-1.0f, 1.0f, 1.0f));
    }
}

void BirdAnimator::SetToDefault()
{
    ChangeSprite(BirdSprites::Sprite);
}

void BirdAnimator::RefreshIdleSprite()
{
    if (m_currentState == State::IdleGround) {
        SetToDefault();
    }
}

void BirdAnimator::ResetLookBack()
{
    // The flag pairs the flips: without it, a second call would mirror a bird that already faces
    // the usual way.
    if (m_lookingBack) {
        m_lookingBack = false;
        ChangeSprite(BirdSprites::Sprite, true);
    }
}

void BirdAnimator::IncreaseSmile()
{
    // The sprite on show serves as the counter. Any other pose leads to SpriteSmile1, then 2, then
    // 3, where it stays. A bird that lacks the next sprite stays at its present step.
    const auto shown = GetSpriteRenderer()->GetSprite();
    if (shown == GetSprite(BirdSprites::SpriteSmile1)) {
        ChangeSprite(BirdSprites::SpriteSmile2);
    } else if (shown == GetSprite(BirdSprites::SpriteSmile2)) {
        ChangeSprite(BirdSprites::SpriteSmile3);
    } else if (shown != GetSprite(BirdSprites::SpriteSmile3)) {
        ChangeSprite(BirdSprites::SpriteSmile1);
    }
}

Vec2 BirdAnimator::SpriteScale() const
{
    return GetSpriteRenderer()->GetTransform()->LocalScale();
}

void BirdAnimator::SetSpriteScale(float scale)
{
    GetSpriteRenderer()->GetTransform()->SetLocalScale(Vec2(scale));
}

void BirdAnimator::ForceDefaultSortingOrder()
{
    GetSpriteRenderer()->SetSortingLayerName("Default");
}

void BirdAnimator::SetFlockSortingOrder()
{
    GetSpriteRenderer()->SetSortingLayerName("SlingBetween");
}

void BirdAnimator::ShowAndStopParticles(BirdSprites key)
{
    ChangeSprite(key);
    StopParticles();
}

void BirdAnimator::StartSkinParticles()
{
    constexpr float UprightAngle = 90.0f;
    for (const SkinParticlesData& data : m_skinParticlesData) {
        const Ref<GameObject> particles = Instantiate(data.particle, GetTransform());
        // An angle of 90 gives a rotation of 0, and 120 gives 30.
        particles->GetTransform()->SetLocalAngle(data.angle - UprightAngle);
        particles->GetTransform()->SetLocalPosition(Vec3(data.position, 0.0f));
        m_skinParticles.push_back(particles);
    }
}

void BirdAnimator::StopSkinParticles()
{
    // The instances are switched off but stay in the list, so a repeated stop goes over them
    // again.
    for (const Ref<GameObject>& particles : m_skinParticles) {
        particles->SetActive(false);
        if (const auto system = particles->GetComponent<ParticleSystem>()) {
            system->Stop();
        }
    }
}

void BirdAnimator::StopParticles()
{
    if (const Ref<TrailParticles> trail = GetTrailParticles()) {
        trail->StopEmitting();
    }
    StopSkinParticles();
}

void BirdAnimator::Restart(RoutineHandle& handle, Routine routine)
{
    // Without this, the old run and the new one would both keep setting the bird's pose.
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

Routine BirdAnimator::Spit()
{
    ChangeSprite(BirdSprites::SpriteSpit);
    co_await Seconds(SpitSeconds);
    // A collision or another state may have come during the wait, and going to Launch then would
    // undo it.
    if (m_currentState == State::FlightSpitting) {
        SwitchState(State::Launch);
    }
}

Routine BirdAnimator::SwellUp()
{
    ChangeSprite(BirdSprites::SpriteSpecial1);
    co_await Seconds(FirstSwellSeconds);
    ChangeSprite(BirdSprites::SpriteSpecial2);
    co_await Seconds(SecondSwellSeconds);
    ChangeSprite(BirdSprites::SpriteSpecial3);
}

// Loops until its handle is stopped or the component is disabled. The keys must not be empty, as
// the frame is taken modulo their count. They are passed by value so that the suspended routine
// owns them.
Routine BirdAnimator::CycleSprites(std::vector<BirdSprites> keys)
{
    for (std::size_t frame = 0;; ++frame) {
        ChangeSprite(keys[frame % keys.size()]);
        co_await Seconds(TwirlFrameSeconds);
    }
}

void BirdAnimator::StopSpaceKrooSpecial()
{
    // Stopped first, or the loop's next frame would replace the collision sprite.
    m_spaceKrooRoutine.Stop();
    SwitchState(State::Collide);
}

void BirdAnimator::StopTazzleSpecial()
{
    m_tazzleSpecial.Stop();
    SwitchState(State::Collide);
}

Routine BirdAnimator::Spin()
{
    m_fennickSpinning = true;
    // Full speed has no time limit of its own; it lasts until StartFennickDeceleration clears the
    // flag.
    while (m_fennickSpinning) {
        TurnSprite(FennickRotationSpeed);
        co_await NextFrame();
    }
    // A duration of 0 skips the loop and with it the division below. At 0.25 s of a 0.5 s slowdown
    // the speed is about 6589 degrees a second.
    for (float elapsed = 0.0f; elapsed < m_fennickDecelDuration;) {
        elapsed += Time::DeltaTime();
        TurnSprite(Lerp(FennickRotationSpeed, FennickMinRotationSpeed, elapsed / m_fennickDecelDuration));
        co_await NextFrame();
    }
    // This stops the routine's own handle, so it has to remain the last step.
    StopFennickSpecial();
}

void BirdAnimator::TurnSprite(float degreesPerSecond)
{
    const Ref<Transform> sprite = GetSpriteRenderer()->GetTransform();
    // The remainder keeps the angle within one turn and preserves its sign: -504 becomes -144.
    sprite->SetLocalAngle(std::fmod(sprite->LocalAngle() - degreesPerSecond * Time::DeltaTime(), 360.0f));
}

void BirdAnimator::StartFennickDeceleration(float seconds)
{
    // Set before the flag is cleared, since Spin reads the duration once it leaves its first loop.
    m_fennickDecelDuration = seconds;
    m_fennickSpinning = false;
}

void BirdAnimator::StopFennickSpecial()
{
    m_fennickSpinRoutine.Stop();
    m_fennickSpinning = false;
    // The spin can end at any angle, which the collision sprite would otherwise keep.
    GetSpriteRenderer()->GetTransform()->SetLocalAngle(0.0f);
    SwitchState(State::Collide);
}

} // namespace tarnwick
