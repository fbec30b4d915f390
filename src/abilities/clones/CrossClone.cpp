/*
 * Spins a wheel into view, catches one bird and replaces it with up to four copies shot out in
 * four directions. Two routines on the block do the work: the first sets `m_appeared` halfway
 * through the spin, and the trigger handler starts the second only after that, once until
 * `Initialize` resets the flags. The second draws the bird in, clones it, removes it and launches
 * the copies in turn. `m_orientation`, taken in `Initialize`, fixes the pipe directions for
 * cloning and launching alike, and `m_copySpecialty` carries the caught bird's ability state over
 * to the copies.
 */
#include "abilities/clones/CrossClone.h"

#include "abilities/clones/MusicNote.h"
#include "abilities/flight/Boomerang.h"
#include "abilities/impact/Dropshock.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/SpriteLooper.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/TrailParticles.h"
#include "view/scenery/DecoRotation.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(CrossClone);

namespace {

// The draw-in and the spin-up advance by this constant on each fixed tick instead of by a measured
// time.
constexpr float FixedStep = 0.0167f;

Ref<GameModelTarnwick> RunningModel()
{
    // `Find` is asked first, so that without a controller the result is null and the trigger
    // handler does nothing.
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

void Post(std::string_view sound, Ref<GameObject> on)
{
    AudioWrapper::Instance()->PostEvent(sound, on);
}

} // namespace

void CrossClone::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("PositionThreshold", PositionThreshold);
    fields.Add("VelocityThreshold", VelocityThreshold);
    fields.Add("SmoothingTime", SmoothingTime);
    fields.Add("SmoothingVelocity", SmoothingVelocity);
    fields.Add("AngularAcceleration", AngularAcceleration);
    fields.Add("MaxRotation", MaxRotation);
    fields.Add("InitialDelay", InitialDelay);
    fields.Add("InterimDelay", InterimDelay);
    fields.Add("PipeOffset", PipeOffset);
    fields.Add("LaunchVelocity", LaunchVelocity);
    fields.Add("LaunchEffect", LaunchEffect);
    fields.Add("AppearEffect", AppearEffect);
    fields.Add("AppearDelay", AppearDelay);
    fields.Add("AppearOffset", AppearOffset);
    fields.Add("AppearEffectScale", AppearEffectScale);
    fields.Add("AppearRevolutions", AppearRevolutions);
    fields.Add("Filter", Filter);
}

void CrossClone::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, [] { PauseMenuActivated(); });
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, [] { PauseMenuDeactivated(); });
}

void CrossClone::PauseMenuActivated()
{
    AudioWrapper::Instance()->PauseEvent(ActivateSound, 0.0f);
}

void CrossClone::PauseMenuDeactivated()
{
    AudioWrapper::Instance()->ResumeEvent(ActivateSound, 0.0f);
}

Asset<Sprite> CrossClone::FirstAdditionalSprite() const
{
    const Ref<BlockDefinition> definition = m_self ? m_self->JsonDef() : nullptr;
    return definition && !definition->AdditionalSprites().empty() ? definition->AdditionalSprites().front().sprite
                                                                  : Asset<Sprite>();
}

void CrossClone::ShowSprite(const Asset<Sprite>& sprite)
{
    // An empty sprite leaves the current one showing, so a block definition without additional
    // sprites needs no special case in the routines.
    if (const Ref<SpriteRenderer> renderer = m_self ? m_self->GetSpriteRenderer() : nullptr; renderer && sprite) {
        renderer->SetSprite(sprite);
    }
}

void CrossClone::Initialize()
{
    Tweens::Cancel(GetGameObject());
    m_self = GetComponent<BlockObject>();
    // Kept apart from the transform, whose angle changes as the wheel spins: the pipes are aimed
    // by this value, not by the angle at launch.
    m_orientation = m_self ? m_self->Angle() : GetTransform()->Angle();
    m_appeared = false;
    m_triggered = false;
    GetGameObject()->SetActive(true);
    if (const Ref<SpriteRenderer> renderer = m_self ? m_self->GetSpriteRenderer() : nullptr) {
        // Stays hidden until `DoAppearEffect` turns it on after `AppearDelay`.
        renderer->SetEnabled(false);
        if (const Ref<BlockDefinition> definition = m_self->JsonDef()) {
            renderer->SetSprite(definition->DefaultSprite());
        }
    }
    const Ref<SpriteLooper> loop
        = AppearEffect ? AppearEffect->GetComponentInChildren<SpriteLooper>(Inactive::Include) : nullptr;
    m_effectDuration = loop ? loop->lifeTime : 0.5f;
    if (m_self) {
        m_self->StartRoutine(DoAppearEffect());
    }
}

// With the default delays and an effect of 0.5 seconds, the wheel shows its effect at 0.25, starts
// to grow at 0.4, is full size and ready to catch at 0.65, and stops turning at 0.9.
Routine CrossClone::DoAppearEffect()
{
    const float targetAngle = m_orientation - 360.0f * static_cast<float>(AppearRevolutions);
    // Read before the scale is set to 0 below, since this is the size the wheel grows back to.
    const Vec2 scale = m_self->Scale();
    co_await Seconds(AppearDelay);
    Post("SFX/Gameplay/PipeWheel/Appear", GetGameObject());
    if (const Ref<SpriteRenderer> renderer = m_self->GetSpriteRenderer()) {
        renderer->SetEnabled(true);
    }
    GetTransform()->SetLocalScale(0.0f);
    ShowSprite(FirstAdditionalSprite());
    if (AppearEffect) {
        ParticleEffectOptions options;
        options.scale = scale * AppearEffectScale;
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            AppearEffect, GetTransform()->Position2D(), options);
    }
    co_await Seconds(AppearOffset);
    const float half = m_effectDuration / 2.0f;
    const Ref<DecoRotation> spin = GetComponent<DecoRotation>();
    // The idle rotation is off while the tween turns the wheel, so that the two do not both drive
    // the angle; it comes back once the tween's time is over.
    if (spin) {
        spin->SetEnabled(false);
    }
    Tweens::Scale(GetTransform(), Vec3(scale, 0.0f), half).SetEase(Ease::OutCubic);
    // The tween takes a difference, not a target. From an orientation of 30 with 2 revolutions the
    // target is 30 - 720 = -690, so a wheel at 30 turns by -720 and ends where it began.
    Tweens::RotateBy(GetTransform(), targetAngle - GetTransform()->Angle(), m_effectDuration).SetEase(Ease::OutCubic);
    co_await Seconds(half);
    if (const Ref<BlockDefinition> definition = m_self->JsonDef()) {
        ShowSprite(definition->DefaultSprite());
    }
    // From here on a bird can be caught, though the wheel is still turning for the second half.
    m_appeared = true;
    co_await Seconds(half);
    if (spin) {
        spin->CacheSettings();
        spin->InitializeBackAndForth(false);
        spin->SetEnabled(true);
    }
}

void CrossClone::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<GameModelTarnwick> model = RunningModel();
    if (!model || !other) {
        return;
    }
    const Ref<Bird> bird = other->GetGameObject()->GetComponent<Bird>();
    if (m_appeared && !m_triggered && IsSuitableBird(bird.Get())) {
        // Set before the routine starts, so a second bird that enters during the draw-in is
        // ignored.
        m_triggered = true;
        m_self->StartRoutine(ActivationRoutine(*model, bird));
    }
}

bool CrossClone::IsSuitableBird(const Bird* bird) const
{
    // The filter lists the names that are refused; with an empty filter every bird is suitable.
    return bird != nullptr && std::ranges::find(Filter, bird->Name()) == Filter.end();
}

bool CrossClone::InCenter(const Rigidbody2D& body) const
{
    // A deactivated bird counts as arrived, which ends the draw-in loop that would otherwise wait
    // for it.
    if (!body.GetGameObject()->ActiveSelf()) {
        return true;
    }
    // Both limits must hold: a bird that crosses the middle at speed is not there yet.
    return Length(body.Position() - GetTransform()->Position2D()) <= PositionThreshold
        && Length(body.LinearVelocity()) <= VelocityThreshold;
}

void CrossClone::SpinUp()
{
    if (const Ref<DecoRotation> spin = GetComponent<DecoRotation>()) {
        // Degrees become radians here. With the defaults each tick adds 720 * 0.0167 = 12.02
        // degrees per second, about 0.21 radians, so from rest the cap of 1080 is reached on the
        // 90th tick.
        spin->SetFrequency(
            std::min(spin->Frequency() + AngularAcceleration * Pi / 180.0f * FixedStep, MaxRotation * Pi / 180.0f));
    }
}

Routine CrossClone::ActivationRoutine(GameModelTarnwick& model, Ref<Bird> bird)
{
    const float start = Time::FixedTime();
    Post(ActivateSound, GetGameObject());
    const bool isPellix = bird->GetBirdType() == BirdType::Pellix;
    const bool isKroo = bird->GetBirdType() == BirdType::Kroo;
    // These defaults hold for a bird without an ability. The real values are read now, before the
    // parent is removed, and given to the copies at launch.
    Dropshock::Stage dropStage = Dropshock::Stage::Finished;
    bool boomerangActive = false;
    if (const Ref<ISpecialty> ability = bird->Specialty()) {
        // The state is remembered before it is switched off: the caught bird cannot use its
        // ability during the draw-in, and `LaunchBird` gives the remembered state to each copy.
        m_copySpecialty = ability->SpecialtyAvailable();
        ability->SetSpecialtyAvailable(false);
        if (const Ref<Dropshock> drop = bird->GetComponent<Dropshock>(); isPellix && drop) {
            dropStage = drop->GetCurrentStage();
        }
        if (const Ref<Boomerang> boomerang = bird->GetComponent<Boomerang>(); isKroo && boomerang) {
            boomerangActive = boomerang->IsActive();
        }
    }
    if (const Ref<DecoRotation> spin = GetComponent<DecoRotation>()) {
        spin->SetLinear(true);
    }
    const Ref<Rigidbody2D> body = bird->GetRigidbody2D();
    // A kinematic body is not moved by gravity or forces, so only the loop below steers the bird.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // The smoothing starts from the bird's own velocity and updates it on each step, so the bird
    // curves in without a sudden stop.
    Vec2 velocity = body->LinearVelocity();
    // The bird is checked on each pass because it may vanish during the wait for the next tick.
    while (bird && !InCenter(*body)) {
        const Vec2 at = SmoothDamp(
            body->Position(), GetTransform()->Position2D(), velocity, SmoothingTime, SmoothingVelocity, FixedStep);
        body->SetPosition(at);
        body->SetLinearVelocity(velocity);
        SpinUp();
        co_await FixedTick();
    }
    // A bird caught near the middle still waits until `SmoothingTime` has passed since the catch,
    // while the wheel goes on speeding up. If the draw-in took longer, this loop is skipped.
    while (Time::FixedTime() < start + SmoothingTime) {
        SpinUp();
        co_await FixedTick();
    }
    ShowSprite(FirstAdditionalSprite());
    const float half = m_effectDuration / 2.0f;
    if (!bird) {
        // The bird was taken away while it was drawn in: there is nothing to copy, and the wheel goes all the same.
        ShrinkAway(half);
        co_return;
    }
    // Copies of a bird that had already collided wait as flying ones and get the collided state
    // back only after their launch.
    const bool collided = bird->BirdState() == Bird::State::DCollided;
    // Left, up, right and down for an unturned wheel; `CloneBird` and `LaunchBird` turn them by
    // the orientation. The order is also the launch order.
    const std::array<Vec2, 4> directions{Vec2(-1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, -1.0f)};
    std::array<Ref<Bird>, 4> copies;
    // All copies are made before the parent is deleted, because each one is built from it.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        copies[i] = CloneBird(model, bird, directions[i]);
        if (collided && copies[i]) {
            copies[i]->SetBirdState(Bird::State::CFlying);
        }
    }
    if (bird->GetGameObject()->ActiveSelf()) {
        bird->OnDelete(false);
    }
    co_await Seconds(InitialDelay);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // With the defaults the launches come 0.3, 0.55, 0.8 and 1.05 seconds after the parent is
        // removed. The wait precedes the check for a missing copy, so a gap does not shift the
        // later launches.
        if (i > 0) {
            co_await Seconds(InterimDelay);
        }
        const Ref<Bird> copy = copies[i];
        if (!copy) {
            continue;
        }
        LaunchBird(model, copy, directions[i]);
        if (collided) {
            copy->SetBirdState(Bird::State::DCollided);
        }
        if (const Ref<Dropshock> drop = copy->GetComponent<Dropshock>(); isPellix && drop) {
            drop->ReActivate(dropStage);
        }
        if (const Ref<Boomerang> boomerang = copy->GetComponent<Boomerang>(); isKroo && boomerang && boomerangActive) {
            boomerang->ReActivate();
        }
    }
    if (AppearEffect) {
        ParticleEffectOptions options;
        options.scale = Vec2(GetTransform()->LocalScale()) * AppearEffectScale;
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            AppearEffect, GetTransform()->Position2D(), options);
    }
    Post("SFX/Gameplay/PipeWheel/Disappear", GetGameObject());
    // Half the effect time, less `AppearOffset`: 0.25 - 0.15 = 0.1 seconds for an effect of 0.5.
    // The floor of 0 covers effects too short for the offset.
    co_await Seconds(std::max(half - AppearOffset, 0.0f));
    ShrinkAway(half);
}

void CrossClone::ShrinkAway(float seconds)
{
    const Ref<GameObject> wheel = GetGameObject();
    // The wheel is deactivated, not destroyed, so `Initialize` can bring it back.
    Tweens::Scale(GetTransform(), 0.0f, seconds).SetEase(Ease::InCubic).OnComplete(wheel, [wheel] {
        wheel->SetActive(false);
    });
}

Ref<Bird> CrossClone::CloneBird(GameModelTarnwick& model, Ref<Bird> parent, Vec2 direction)
{
    const Ref<Bird> copy = MusicNote::CloneBird(parent, "Vudid");
    if (!copy) {
        return {};
    }
    if (const Ref<BirdAnimator> animator = copy->GetBirdAnimator()) {
        animator->RefreshIdleSprite();
    }
    const Vec2 d = Rotated(direction, m_orientation);
    const float radius = copy->GetBirdRadius() * copy->GetTransform()->LocalScale().x;
    // The bird's scaled radius is added to the offset, so big and small birds alike start with
    // their near edge at the pipe. A radius of 0.5 at scale 1 puts the centre 4.5 + 0.5 = 5 from
    // the middle.
    copy->GetTransform()->SetPosition(Vec3(GetTransform()->Position2D() + d * (PipeOffset + radius), 0.0f));
    copy->MusicNoteClone(parent);
    copy->CloneSlingSpecialty(parent, model);
    if (const Ref<BirdAnimator> animator = copy->GetBirdAnimator()) {
        // The trail is cleared after the move, so that it does not keep points from before the
        // copy was put at its pipe.
        if (const Ref<TrailParticles> trail = animator->GetTrailParticles()) {
            trail->Clear();
        }
    }
    model.AddBird(copy, GameModelTarnwick::BirdAddMode::Flying);
    // The copy already belongs to the model but stays inactive, with its ability off, until
    // `LaunchBird` wakes it.
    copy->GetGameObject()->SetActive(false);
    if (const Ref<ISpecialty> ability = copy->Specialty()) {
        ability->SetSpecialtyAvailable(false);
    }
    return copy;
}

void CrossClone::LaunchBird(GameModelTarnwick&, Ref<Bird> copy, Vec2 direction)
{
    copy->GetGameObject()->SetActive(true);
    const Ref<Rigidbody2D> body = copy->GetRigidbody2D();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // The same rotation as in `CloneBird`, so the copy flies straight away from the middle. At an
    // orientation of 180, left (-1, 0) becomes right (1, 0).
    const Vec2 d = Rotated(direction, m_orientation);
    body->SetLinearVelocity(d * LaunchVelocity);
    if (const Ref<ISpecialty> ability = copy->Specialty()) {
        ability->SetSpecialtyAvailable(m_copySpecialty);
    }
    if (LaunchEffect) {
        ParticleEffectOptions options;
        options.scale = Vec2(GetTransform()->LocalScale());
        if (const Ref<SpriteRenderer> sprite = copy->GetComponentInChildren<SpriteRenderer>()) {
            options.sortingLayer = sprite->SortingLayerName();
            // One below the bird's own order in the same layer, so the effect is drawn behind it.
            options.orderInLayer = sprite->SortingOrder() - 1;
        }
        if (const Ref<GameObject> effect = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                LaunchEffect, copy->GetTransform()->Position2D(), options)) {
            effect->GetTransform()->SetAngle(AngleOf(d));
        }
    }
    Post("SFX/Gameplay/PipeWheel/LaunchBird", GetGameObject());
}

} // namespace tarnwick
