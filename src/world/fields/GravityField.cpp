/*
 * Pulls bodies towards a round field's centre or down to a box's base, and ends the field by an
 * implosion or at once. Reset or UpdateVisuals must have measured the shape first, since the force
 * rule divides by its radius or height. The trigger callbacks maintain m_Bodies, from which the
 * base class calls Push, and Push leaves the force to ApplyGravity. Collapse starts the Implode
 * routine, which stops the pull, releases the bodies and then blasts blocks and shards; Reset
 * undoes what a collapse leaves behind.
 */
#include "world/fields/GravityField.h"

#include "abilities/explosives/Dorrow.h"
#include "abilities/puff/Puffer.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/Constants.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "world/fields/VacuumEffect.h"
#include "world/fields/WaterField.h"

namespace tarnwick {

REGISTER_COMPONENT(GravityField);

namespace {

/// The visuals' scale for each unit of radius.
constexpr float VisualScaleFactor = 0.0578f;
/// How much of its multiplier a bird loses in each second after a collision, and what water leaves of the rest.
constexpr float DecaySpeed = 1.3f;
constexpr float WaterShare = 0.725f;

constexpr Color DefaultBlue{111 / 255.0f, 200 / 255.0f, 226 / 255.0f};
constexpr Color DustyYellow{1.0f, 205 / 255.0f, 97 / 255.0f};
constexpr Color DangerousRed{1.0f, 0.0f, 14 / 255.0f};

constexpr std::string_view CollapseSound = "SFX/Gameplay/CrystalPlanetExplosion";

Color RingColor()
{
    namespace Theme = Constants::LevelTheme;
    const std::string& theme = BundleManager::Instance()->BrandName();
    if (theme == Theme::RedPlanet || theme == Theme::Eggsteroid || theme == Theme::MirrorWorldsRedPlanet) {
        return DustyYellow;
    }
    return theme == Theme::MirrorWorldsDangerZone ? DangerousRed : DefaultBlue;
}

// A bird that has not collided gets the full multiplier, in water or out. With a multiplier of 4,
// one second after a collision leaves 4 - 1.3 = 2.7, or 2.7 * 0.725 = 1.96 in water, and the floor
// of 1 is reached after about 2.3 seconds. A puffed bird is pulled like any other body.
float BirdMultiplier(const Bird& bird, float gravityMultiplier)
{
    if (const Ref<SpacePuffer> puffer = bird.Specialty().As<SpacePuffer>(); puffer && puffer->IsPuffed()) {
        return 1.0f;
    }
    const std::optional<float> sinceCollision = bird.TimeSinceCollision();
    if (!sinceCollision) {
        return gravityMultiplier;
    }
    const float decayed = gravityMultiplier - *sinceCollision * DecaySpeed;
    return std::max(
        decayed > 1.0f && WaterField::IsInside(*bird.GetCollider2D()) ? decayed * WaterShare : decayed, 1.0f);
}

} // namespace

void GravityField::ApplyGravity(const Transform& parent, const FieldShape& shape, Rigidbody2D& body, float minGravity,
    float maxGravity, float gravityMultiplier, Ref<Bird> bird)
{
    const std::string& name = body.ObjectName();
    if (Strings::Contains(name, "BOSS2_SPAWNED_ASTEROID_") || Strings::Contains(name, "SpaceBoomerangProjectile")
        || (bird && !bird->GravityEnabled())) {
        return;
    }
    // A box is measured from the middle of its base, half its height below the centre along its
    // own up direction, so a turned box works too.
    const Vec2 source = parent.Position2D() - (shape.IsRound() ? Vec2() : parent.Up() * shape.Height / 2.0f);
    const Vec2 offset = source - body.Position();
    const Vec2 direction = shape.IsRound() ? Normalized(offset) : -parent.Up();
    const float farness = Length(offset) / (shape.IsRound() ? shape.Radius : shape.Height);
    // With the default strengths of 124 near and 264 far, a body of mass 2 halfway out in a round
    // field gets 194 * 2 * 0.1 = 38.8. The lerp is unclamped, so a body whose position is past the
    // edge while its collider still overlaps goes beyond the far strength.
    const float force = LerpUnclamped(maxGravity, minGravity, farness) * body.Mass() * MassMultiplier;
    body.AddForce(direction * force * (bird ? BirdMultiplier(*bird, gravityMultiplier) : 1.0f));
}

std::vector<Ref<Collider2D>> GravityField::Inside(const Collider2D& collider)
{
    return collider.Overlap();
}

void GravityField::Describe(Fields& fields)
{
    ForceField::Describe(fields);
    fields.Add("m_gravityLines2", m_gravityLines2);
}

void GravityField::Reset(float forceMultiplier, bool disableCollider)
{
    // The routine is stopped before the tween it may be waiting for is cancelled, so that Implode
    // does not go on. Cancelling the growth tween runs its completion, which deactivates the
    // object, so SetActive(true) has to come after both.
    StopAllRoutines();
    m_collapsing = false;
    m_canApplyGravity = true;
    m_scaleUpTween.Cancel(Completion::Run);
    m_scaleDownTween.Cancel(Completion::Run);
    GetGameObject()->SetActive(true);
    if (m_gravityLines2) {
        m_gravityLines2->SetActive(true);
    }
    m_gravityMultiplier = forceMultiplier != 0.0f ? forceMultiplier : DefaultGravityMultiplier;

    m_collider = ResetShape();
    m_collider->SetEnabled(!disableCollider);
    if (m_Shape.IsRound()) {
        ScaleVisuals(m_Shape.Radius * VisualScaleFactor);
    } else {
        // An invisible field also skips the effect and the sound in Announce.
        SetIsVisible(false);
    }
    SortVisuals();
    for (const Ref<SpriteRenderer>& sprite : m_Visuals->GetComponentsInChildren<SpriteRenderer>()) {
        sprite->SetColor(RingColor());
    }
}

void GravityField::UpdateVisuals()
{
    const Ref<CircleCollider2D> circle = GetComponent<CircleCollider2D>();
    circle->SetEnabled(false);
    m_Shape = {.Radius = circle->Radius()};
    ScaleVisuals(m_Shape.Radius * VisualScaleFactor);
}

void GravityField::Collapse(const BlockObject& blockObject, Shards shards)
{
    // m_collapsing turns true 0.1 seconds into the routine and stays so when it ends; IsRunning
    // covers the time before that.
    if (m_collapsing || m_collapse.IsRunning()) {
        return;
    }
    const BlockData::ExplosionDefinition& explosion = blockObject.JsonDef()->Data().explosionData.definition;
    // The numbers are copied because the routine outlives this call, while blockObject is just a
    // reference. Absent values count as 0.
    const Burst burst{explosion.explosionTimer.value_or(0.0f), explosion.explosionForce.value_or(0.0f),
        explosion.explosionDamageRadius.value_or(0.0f), explosion.explosionDamage.value_or(0.0f)};
    m_collapse = StartRoutine(Implode(burst, std::move(shards)));
}

void GravityField::CollapseWormhole()
{
    if (m_collapsing) {
        return;
    }
    AudioWrapper::Instance()->PostEvent(CollapseSound, GetGameObject());
    StopPulling();
    // Listeners run while the object is still active, but after the pull has stopped.
    OnRemoved.Raise(this);
    GetGameObject()->SetActive(false);
}

bool GravityField::InOtherGravityField(const Collider2D& collider) const
{
    // The overlaps include triggers, which is how another field's collider is found; this field's
    // own does not count.
    return std::ranges::any_of(Inside(collider), [this](Ref<Collider2D> other) {
        const Ref<GravityField> field = other->GetComponent<GravityField>();
        return field && field.Get() != this;
    });
}

void GravityField::OnTriggerEnter2D(Ref<Collider2D> other)
{
    // Newcomer comes before the other tests because it also queues the collider of a body that is
    // not dynamic yet.
    const Ref<Rigidbody2D> body = Newcomer(other);
    if (!body || other->IsTrigger() || body == m_ignoreBody
        || (m_spaceVedorozField && Strings::Contains(body->ObjectName(), "BOSS_WATER_SUBMARINE_BODY"))) {
        return;
    }
    Announce(*other, "SFX/Gameplay/AtmosphereEnter");
    ReportToVacuumEffect(*other, true);
    m_Bodies.push_back(body);
}

void GravityField::OnTriggerExit2D(Ref<Collider2D> other)
{
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    if (!body) {
        return;
    }
    Announce(*other, "SFX/Gameplay/AtmosphereExit");
    if (!KeepsBodyInside(*other)) {
        ReportToVacuumEffect(*other, false);
        std::erase(m_Bodies, body);
    }
}

void GravityField::Push(Rigidbody2D& body, std::size_t index)
{
    // A field that has stopped pulling may still list bodies, and leaves them alone.
    if (m_canApplyGravity && !(m_spaceVedorozField && Strings::Contains(body.ObjectName(), "SpaceVedorozBird"))) {
        ApplyGravity(*GetTransform(), m_Shape, body, MinGravity(), MaxGravity(), m_gravityMultiplier,
            OccupantAt(index, body).bird);
    }
}

void GravityField::Announce(const Collider2D& collider, std::string_view sound)
{
    const Ref<Bird> bird = IsVisible() ? AnnouncedBird(collider) : nullptr;
    // A bird that crosses between overlapping fields stays under gravity throughout, so it gets no
    // effect.
    if (bird && !InOtherGravityField(collider)) {
        PlayGravityBuff(*bird);
        AudioWrapper::Instance()->PostEvent(sound, GetGameObject());
    }
}

void GravityField::ReportToVacuumEffect(const SceneObject& object, bool isInside)
{
    if (const Ref<VacuumEffect> effect = object.GetComponent<VacuumEffect>()) {
        effect->ApplyGravity(this, isInside);
    }
}

// With an explosion timer of 0.5, the shrinking starts at 0.1 seconds and ends at 0.6, and the
// pull lasts until 0.93. The blast follows on the next fixed tick, and the visuals then grow for
// another 0.5 seconds before the object is deactivated. The parameters are taken by value because
// they must last across the waits.
Routine GravityField::Implode(Burst burst, Shards shards)
{
    constexpr float SecondsBeforeImplosion = 0.1f;
    constexpr float SecondsBeforeBurst = 0.33f;
    constexpr float BurstGrowth = 20.0f;
    AudioWrapper::Instance()->PostEvent(CollapseSound, GetGameObject());
    // Read before the shrinking takes the scale to 0, as the burst grows to 20 times this value.
    const float startScale = m_Visuals->GetTransform()->LocalScale().x;
    co_await Seconds(SecondsBeforeImplosion);

    m_collapsing = true;
    OnRemoved.Raise(this);
    m_scaleDownTween = Tweens::Scale(m_Visuals, 0.0f, burst.seconds).SetEase(Ease::InBack);
    co_await m_scaleDownTween;
    co_await Seconds(SecondsBeforeBurst);

    StopPulling();
    ReleaseBodies();
    co_await FixedTick();

    Blast(burst, shards);
    m_scaleUpTween = Tweens::Scale(m_Visuals, startScale * BurstGrowth, burst.seconds).OnComplete(this, [this] {
        GetGameObject()->SetActive(false);
    });
}

void GravityField::StopPulling()
{
    if (const Ref<CircleCollider2D> circle = GetComponent<CircleCollider2D>()) {
        circle->SetEnabled(false);
    }
    if (m_gravityLines2) {
        m_gravityLines2->SetActive(false);
    }
    // A box keeps its collider enabled, so this flag is what stops its pull.
    m_canApplyGravity = false;
}

void GravityField::ReleaseBodies()
{
    // OnTriggerExit2D erases from m_Bodies, so the loop walks a copy, starting with the latest to
    // enter.
    const std::vector<Ref<Rigidbody2D>> held = m_Bodies;
    for (auto body = held.rbegin(); body != held.rend(); ++body) {
        if (const Ref<Collider2D> collider = *body ? (*body)->GetComponent<Collider2D>() : nullptr) {
            OnTriggerExit2D(collider);
        }
    }
}

void GravityField::Blast(const Burst& burst, const Shards& shards)
{
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    for (const Ref<BlockObject>& block : model ? model->Blocks() : std::vector<Ref<BlockObject>>()) {
        // Shards are spared the explosion because they get their own impulse below. Without a
        // model there are no blocks to hit, but the shards still fly.
        const bool isSpared = !block || !block->JsonDef() || block->BlockId() == "FattyPiglette"
            || std::ranges::count(shards, block->GetGameObject(), &Shards::value_type::first) > 0;
        if (!isSpared) {
            Dorrow::ApplyExplosion(
                *GetTransform(), block, {m_Shape.Radius, burst.force, burst.damageRadius, burst.damage});
        }
    }
    for (const auto& [shard, impulse] : shards) {
        // A shard may have been destroyed during the implosion; one that is left must have a body.
        if (shard) {
            shard->GetComponent<Rigidbody2D>()->AddForce(impulse, ForceMode2D::Impulse);
        }
    }
}

} // namespace tarnwick
