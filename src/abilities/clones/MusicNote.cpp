/*
 * Changes a bird that enters the note's trigger. OnTriggerEnter2D filters the contact and passes
 * the bird to the effect for the note's kind. A green note stays in place and can throw birds
 * again, while the other kinds are consumed before their effect runs and so serve one bird. The
 * blue effect builds its copy through CloneBird, sends the two birds apart and then adds the copy
 * to the model.
 */
#include "abilities/clones/MusicNote.h"

#include "abilities/AbilityTools.h"
#include "abilities/clones/SplitAbility.h"
#include "abilities/drone/SpaceBoomerang.h"
#include "abilities/flight/Jetpack.h"
#include "audio/AudioWrapper.h"
#include "features/carnival/SkinsController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/powerups/PowerupFlockOfVudid.h"

namespace tarnwick {
namespace {

constexpr float SwellScale = 1.25f;
constexpr float SwellSeconds = 0.1f;
constexpr float VanishSeconds = 0.2f;
constexpr float SettleSeconds = 0.15f;
constexpr float SilentAlpha = 0.3f;
constexpr float SilentFadeSeconds = 0.15f;
// The bird turns by plus this angle and its copy by minus it, so their paths open 20 degrees
// apart.
constexpr float BlueSplitDegrees = 10.0f;

void PlayNote(std::string_view name, Ref<GameObject> source = {})
{
    AudioWrapper::Instance()->PostEvent(fmt::format("SFX/Gameplay/MusicalNote/{}", name), source);
}

// The comparisons include equality, so boxes that share just an edge still touch: spans 0 to 2 and
// 2 to 3 overlap because 2 >= 2.
bool BoundsTouch(const Rect& a, const Rect& b)
{
    return a.XMax() >= b.x && b.XMax() >= a.x && a.YMax() >= b.y && b.YMax() >= a.y;
}

/// A bird that has split does not hand its copy another split.
void InheritAvailability(Bird& clone, const Bird& parent)
{
    if (const Ref<ISpecialty> ability = clone.Specialty()) {
        // A ClusterBomb takes over the parent's flag. Any other ability starts out available, even
        // when the parent has already used its own.
        ability->SetSpecialtyAvailable(!ability.As<ClusterBomb>() || parent.Specialty()->SpecialtyAvailable());
    }
}

} // namespace

REGISTER_COMPONENT(MusicNote);

void MusicNote::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_musicNote", m_musicNote);
    fields.Add("GreenNoteBoostForce", m_greenNoteBoostForce);
    fields.Add("RedNoteAccelerate", m_redNoteAccelerate);
    fields.Add("SilentNoteDuration", m_silentNoteDuration);
    fields.Add("YellowMassMultiplier", m_yellowMassMultiplier);
    fields.Add("YellowDensityMultiplier", m_yellowDensityMultiplier);
    fields.Add("YellowSizeMultiplier", m_yellowSizeMultiplier);
    fields.Add("MaximumYellowNotes", m_maximumYellowNotes);
    fields.Add("BlueNoteFilter", m_blueNoteFilter);
}

void MusicNote::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<Bird> bird = other ? other->GetComponent<Bird>() : nullptr;
    if (!bird || !m_noteActive || Ignores(*bird)) {
        return;
    }
    // Green is handled before the consume test, so it also throws a bird that is not flying, and
    // the note stays active.
    if (m_musicNote == MusicNotes::Green) {
        return ApplyGreenNoteEffect(*bird);
    }
    if (!ShouldConsumeNote(*bird)) {
        return;
    }
    // Consuming first clears m_noteActive, so a trigger event raised during the effect, for
    // instance by the blue copy that appears beside the note, finds it spent. A note of kind None
    // is used up too, with no effect.
    ConsumeNote();
    switch (m_musicNote) {
    case MusicNotes::Red:
        return ApplyRedNoteEffect(*bird);
    case MusicNotes::Blue:
        return ApplyBlueNoteEffect(*bird);
    case MusicNotes::Yellow:
        return ApplyYellowNoteEffect(*bird);
    case MusicNotes::Silent:
        return ApplySilentNoteEffect(*bird);
    default:
        return;
    }
}

Vec2 MusicNote::RestScale() const
{
    // The size comes from the block and not from the transform, which a running scale tween may
    // have changed.
    return GetComponent<BlockObject>()->Scale();
}

bool MusicNote::Ignores(const Bird& bird) const
{
    return (bird.Cloned() && bird.GetBirdType() == BirdType::Wembo)
        || (m_musicNote == MusicNotes::Blue && std::ranges::count(m_blueNoteFilter, bird.Name()) > 0);
}

bool MusicNote::ShouldConsumeNote(const Bird& bird) const
{
    const Vec3 scale = bird.GetTransform()->LocalScale();
    // The half step puts the limit between two sizes, clear of rounding. With 1.25 and 3 notes it
    // is 1.25^2.5, about 1.75: a bird that starts at scale 1 is let in at 1, 1.25 and 1.56, and
    // refused at 1.95.
    const float largestScale = std::pow(m_yellowSizeMultiplier, static_cast<float>(m_maximumYellowNotes) - 0.5f);
    return bird.IsFlying() && (m_musicNote != MusicNotes::Yellow || std::max(scale.x, scale.y) < largestScale);
}

void MusicNote::ConsumeNote()
{
    m_noteActive = false;
    // The object stays active for the 0.3 seconds of this sequence; during that time m_noteActive
    // alone keeps the note from working again.
    TweenSequence(this)
        .Append(Tweens::Scale(this, RestScale() * SwellScale, SwellSeconds))
        .Append(Tweens::Scale(this, Vec2(), VanishSeconds).SetEase(Ease::InBack))
        .Call([this] { GetGameObject()->SetActive(false); });
}

void MusicNote::ApplyRedNoteEffect(Bird& bird) const
{
    PlayNote("Red");
    if (const Ref<Jetpack> jetpack = bird.GetComponent<Jetpack>()) {
        // BoostSpeed takes a factor while the impulse below adds a share of the velocity, hence
        // the plus one: with the default 1 both mean doubling. If the boost is active afterwards
        // the impulse is skipped, so the bird is not sped up twice.
        jetpack->BoostSpeed(m_redNoteAccelerate + 1.0f);
        if (jetpack->IsBoostActive()) {
            return;
        }
    }
    Rigidbody2D& body = *bird.GetRigidbody2D();
    body.AddForce(body.LinearVelocity() * m_redNoteAccelerate * body.Mass(), ForceMode2D::Impulse);
}

void MusicNote::ApplyGreenNoteEffect(Bird& bird)
{
    PlayNote("Green");
    Rigidbody2D& body = *bird.GetRigidbody2D();
    const Vec2 up = GetTransform()->Up();
    // The old velocity is cleared so that the launch does not depend on how the bird came in. The
    // impulse is scaled by mass, which cancels out and leaves m_greenNoteBoostForce as the speed.
    body.SetLinearVelocity({});
    bird.SetBirdRemoveTimer(std::nullopt);
    body.AddForce(up * m_greenNoteBoostForce * body.Mass(), ForceMode2D::Impulse);
    if (!GameController::Instance()->Options()->IsEgghunt()) {
        body.SetRotation(AngleOf(up) - (bird.BirdMirrored() ? 180.0f : 0.0f));
    }
    if (const Ref<SpaceBoomerang> drone = bird.GetComponent<SpaceBoomerang>()) {
        drone->Redirect();
    }

    // A green note can be hit again during its pulse. Without the cancel, two sequences would set
    // the scale at once.
    Tweens::Cancel(this);
    TweenSequence(this)
        .Append(Tweens::Scale(this, RestScale() * SwellScale, SwellSeconds).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(this, RestScale(), SettleSeconds).SetEase(Ease::OutSine));
}

void MusicNote::ApplyYellowNoteEffect(Bird& bird) const
{
    PlayNote("Yellow");
    bird.SetDensity(bird.Density() * m_yellowDensityMultiplier);
    // The mass is read after the density has been set, so its multiplier builds on whatever value
    // that step left.
    bird.GetRigidbody2D()->SetMass(bird.GetRigidbody2D()->Mass() * m_yellowMassMultiplier);
    bird.GetTransform()->SetLocalScale(bird.GetTransform()->LocalScale() * m_yellowSizeMultiplier);
}

void MusicNote::ApplySilentNoteEffect(Bird& bird) const
{
    const Ref<Collider2D> collider = bird.GetCollider2D();
    const Ref<SpriteRenderer> picture = bird.GetBirdAnimator()->GetSpriteRenderer();
    if (!collider || !picture) {
        return;
    }
    PlayNote("PurpleStart", GetGameObject());
    // The alpha is stored before the fade begins, so the bird later returns to its own value and
    // not to a fixed one.
    const float alpha = picture->GetColor().a;
    collider->SetEnabled(false);
    Tweens::Alpha(picture, SilentAlpha, SilentFadeSeconds);
    // The delay runs on the bird because the note deactivates itself after 0.3 seconds, well
    // before the default 1.5 are over. The callback therefore captures no part of the note.
    bird.Invoke(m_silentNoteDuration, [collider, picture, alpha] {
        collider->SetEnabled(true);
        Tweens::Alpha(picture, alpha, SilentFadeSeconds);
        PlayNote("PurpleEnd", collider->GetGameObject());
    });
}

void MusicNote::ApplyBlueNoteEffect(Bird& bird) const
{
    PlayNote("Blue");
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    if (!model) {
        return;
    }
    // Read once, up front, so that both birds turn away from the same original velocity.
    const Vec2 velocity = bird.GetVelocity();
    const Ref<Bird> clone = CloneBird(&bird);
    clone->GetGameObject()->SetName(bird.ObjectName() + "_MusicNoteCopy");
    clone->GetTransform()->SetPositionAndAngle(bird.GetPosition(), bird.GetTransform()->Angle());
    clone->GetGameObject()->SetActive(true);

    const int cloneLayer = clone->GetGameObject()->Layer();
    // In an egg hunt with differing layers the bird keeps its own, so the overlapping pair must
    // ignore each other until they have parted. Otherwise the bird joins the copy's layer.
    if (model->Options()->IsEgghunt() && bird.GetGameObject()->Layer() != cloneLayer) {
        Physics2D::IgnoreCollision(bird.GetCollider2D(), clone->GetCollider2D());
        bird.StartRoutine(ReEnableCollisionWhenSeparated(bird.GetCollider2D(), clone->GetCollider2D()));
    } else {
        bird.GetGameObject()->SetLayer(cloneLayer);
    }
    AbilityTools::SetFlying(*clone, Rotated(velocity, -BlueSplitDegrees));
    bird.GetRigidbody2D()->SetLinearVelocity(Rotated(velocity, BlueSplitDegrees));
    if (model->Options()->IsSpaceLevel) {
        bird.GetRigidbody2D()->SetLinearDamping(Bird::SpaceDamping);
    }

    if (const Ref<TrailParticles> trail = bird.GetBirdAnimator()->GetTrailParticles()) {
        trail->EmitBigPuff();
    }
    const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
    const std::string& special = definition->Data().birdData.specialParticle;
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        definition->FindParticleByName(special.empty() ? "blueBuff" : special), GetTransform()->Position2D(),
        {.particleAmounts = definition->ParticleAmounts()});

    // State and sling ability are handed over before the copy joins the model, the same order as
    // in SplitAbility::Split.
    clone->MusicNoteClone(&bird);
    clone->CloneSlingSpecialty(&bird, *model);
    model->AddBird(clone, GameModelTarnwick::BirdAddMode::Flying);
    if (model->Options()->IsEgghunt() && clone->GetBirdType() == BirdType::Lyvesh) {
        SkinsController::ApplyLyveshSkin(*clone, bird.BirdSkin());
    }
}

// The caller still has to place the copy and activate it, as ApplyBlueNoteEffect does.
Ref<Bird> MusicNote::CloneBird(Ref<Bird> parent, std::string_view layer)
{
    const Ref<Bird> clone = PowerupFlockOfVudid::CloneBird(*parent);
    InheritAvailability(*clone, *parent);
    clone->SetBirdMirrored(parent->BirdMirrored());
    clone->SetSuperSeedActive(parent->SuperSeedActive());
    if (Strings::Contains(parent->ObjectName(), PowerupFlockOfVudid::FlockSuffix)) {
        // Only a dynamic body has a mass to cache.
        clone->GetRigidbody2D()->SetBodyType(RigidbodyType2D::Dynamic);
        PowerupFlockOfVudid::SetCloneScale(*clone, PowerupFlockOfVudid::SizeScaleFactor);
    } else {
        // Copying the current scale carries over any growth from yellow notes.
        clone->GetTransform()->SetLocalScale(parent->GetTransform()->LocalScale());
    }
    clone->EnableExtraFlightParticles(1.0f);
    clone->GetGameObject()->SetLayer(Layers::NameToLayer(layer));
    return clone;
}

// The references are taken by value so that the coroutine holds them across frames. If either
// collider goes away, the wait ends and there is no pair left to restore.
Routine MusicNote::ReEnableCollisionWhenSeparated(Ref<Collider2D> a, Ref<Collider2D> b)
{
    while (a && b && BoundsTouch(a->Bounds(), b->Bounds())) {
        co_await NextFrame();
    }
    if (a && b) {
        Physics2D::IgnoreCollision(a, b, false);
    }
}

} // namespace tarnwick
