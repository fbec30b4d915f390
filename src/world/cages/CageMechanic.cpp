/*
 * Looks a block id up in a fixed table and, for a cage, flies a newly made bird from the cage to
 * the slingshot or the queue. Hit makes the bird, records its looks and both possible landing
 * places in a shared Release, and starts a delayed tween. The tween moves the bird through
 * Release::Fly and finishes with Release::Arrive, which restores the looks and hands the bird
 * over. Whether the slingshot is free is asked at the hit, during the flight and on landing,
 * because another bird may take it meanwhile.
 */
#include "world/cages/CageMechanic.h"

#include "audio/AudioWrapper.h"
#include "hud/tutorials/TutorialType.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <array>

namespace tarnwick::CageMechanic {
namespace {

// The views point at string literals, so what BirdMapping hands out stays valid for the whole run.
struct CageEntry {
    std::string_view blockId;
    std::string_view birdTemplate;
    BirdType type;
};

// Ids must match exactly and be unique, as FindCage returns the first match. Templates may repeat:
// `IceBirb_Cage` and `SpaceIceBirb_Cage` both free an `IceBird`.
constexpr std::array Cages{
    CageEntry{"VarnBirb_Cage", "VarnBird", BirdType::Varn},
    CageEntry{"SmallBlueBirb_Cage", "SmallBlueBird", BirdType::Trillo},
    CageEntry{"YellowBirb_Cage", "YellowBird", BirdType::Zesk},
    CageEntry{"RedBigBirb_Cage", "RedBigBird", BirdType::Grumbald},
    CageEntry{"PinkBirb_Cage", "PinkBird", BirdType::Rosk},
    CageEntry{"GlobeBirb_Cage", "GlobeBird", BirdType::Puffina},
    CageEntry{"BoomerangBirb_Cage", "BoomerangBird", BirdType::Kroo},
    CageEntry{"BlackBirb_Cage", "BlackBird", BirdType::Dorrow},
    CageEntry{"BasicBirb2_Cage", "BasicBird2", BirdType::Ovena},
    CageEntry{"PlovarBigBirb_Cage", "PlovarBigBird", BirdType::Pellix},
    CageEntry{"QuennaBirb_Cage", "QuennaBird", BirdType::Quenna},
    CageEntry{"IceBirb_Cage", "IceBird", BirdType::IceBird},
    CageEntry{"SpaceVarnBirb_Cage", "SpaceVarnBird", BirdType::SpaceVarn},
    CageEntry{"SpaceTrilloBirb_Cage", "SpaceBlueBird", BirdType::SpaceTrillo},
    CageEntry{"SpaceLaserBirb_Cage", "LaserBird", BirdType::SpaceZesk},
    CageEntry{"SpaceDorrowBirb_Cage", "SpaceDorrowBird", BirdType::SpaceDorrow},
    CageEntry{"SpaceGrumbaldBirb_Cage", "SpaceGrumbaldBird", BirdType::SpaceGrumbald},
    CageEntry{"SpaceIceBirb_Cage", "IceBird", BirdType::IceBird},
    CageEntry{"SpacePuffinaBirb_Cage", "SpaceGlobeBird", BirdType::SpacePuffina},
    CageEntry{"SpaceIronBirb_Cage", "IronBird", BirdType::IronBird},
    CageEntry{"SpacePinkBirb_Cage", "SpacePinkBird", BirdType::SpaceRosk},
    CageEntry{"SpaceBoomerangBirb_Cage", "SpaceBoomerangBird", BirdType::SpaceKroo},
    CageEntry{"SpaceBoomerangBirb_Cage_Special", "SpaceBoomerangBird", BirdType::SpaceKroo},
    CageEntry{"SpaceQuennaBirb_Cage", "SpaceQuennaBird", BirdType::SpaceQuenna},
    CageEntry{"TeleportBirb_Cage", "", BirdType::Undefined},
};

// Keyed by bird template, not by block id, so cages that share a template also share a card.
constexpr std::array<std::pair<std::string_view, TutorialType>, 3> Tutorials{{
    {"IronBird", TutorialType::IronBird},
    {"SpaceBoomerangBird", TutorialType::SpaceKroo},
    {"IceBird", TutorialType::IceBird},
}};

constexpr Vec2 BurstOffset{0.0f, -4.0f};

const CageEntry* FindCage(std::string_view blockId)
{
    const auto* found = std::ranges::find(Cages, blockId, &CageEntry::blockId);
    return found == Cages.end() ? nullptr : found;
}

/// What one release remembers from the hit until its bird lands.
struct Release {
    std::string birdType;
    Ref<Bird> bird;
    // True while the bird is headed for the slingshot. Fly can only turn it off, so a bird sent to
    // the queue does not turn back.
    bool noActiveBird = false;
    Ref<GameModelTarnwick> model;
    Vec2 end;
    Vec3 slingPosition;
    Vec2 queuePosition;
    Vec3 start;
    float originalRotation = 0.0f;
    float targetRotation = 0.0f;
    Ref<SpriteRenderer> birdSpriteRenderer;
    Color startColor;
    bool originalFlipX = false;

    /// The slingshot is free, and no other bird is on its way there.
    bool SlingshotIsFree() const
    {
        const Ref<SlingshotBase> slingshot = model ? model->Slingshot() : nullptr;
        if (!slingshot || slingshot->ActiveBird()) {
            return false;
        }
        // The released bird may itself be the queued one, and it must not block its own way.
        const Ref<Bird> queued = model->QueuedBird();
        return !queued || queued == bird;
    }

    void ChooseEnd() { end = noActiveBird ? Vec2(slingPosition) : queuePosition; }

    void Fly(float t)
    {
        if (!bird) {
            return;
        }
        // Once another bird takes the slingshot, the end moves to the queue place while `t` runs
        // on, so the rest of the arc leads to the new end.
        if (noActiveBird) {
            noActiveBird = SlingshotIsFree();
            ChooseEnd();
        }
        bird->SetBirdPosition(SampleParabola(start, Vec3(end, 0.0f), PARABOLA_HEIGHT, t));
        // The turn eases in and out while the arc uses plain `t`: at t = 0.25 the bird has made
        // only 0.156 of its turn.
        const float s = SmoothStep(0.0f, 1.0f, Clamp01(t));
        bird->SetBirdRotation(originalRotation + (targetRotation - originalRotation) * s);
    }

    void Arrive();
    void ShowBurst() const;
};

void Release::Arrive()
{
    if (!bird) {
        return;
    }
    bird->GetCollider2D()->SetEnabled(true);
    const Ref<BirdAnimator> animator = bird->GetBirdAnimator();
    // Hit switched the animator off for the flight, so it comes back on before either jump below
    // is asked of it.
    animator->SetEnabled(true);
    birdSpriteRenderer->SetColor(startColor);
    birdSpriteRenderer->SetFlipX(originalFlipX);

    if (noActiveBird) {
        // Asked once more, since the place may have been taken after the last Fly. In that case
        // the bird jumps back to the ground and the active bird is left alone.
        if (SlingshotIsFree()) {
            model->Slingshot()->SetActiveBird(bird);
            animator->SwitchState(BirdAnimator::State::JumpToSlingshot);
            bird->SetBirdPosition(model->Slingshot()->GetPosition());
            model->DispatchSlingBirdChanged();
        } else {
            animator->TriggerJumpBackToGround();
        }
    }
    ShowBurst();

    if (const std::optional<TutorialType> card = TutorialVudid(birdType);
        card && TutorialsController::IsInitialized() && !TutorialsController::IsTutorialShown(*card)) {
        TutorialsController::Instance()->ShowTutorials({*card});
    }
    OnCageUnlockedEvent.Raise();
}

// Needs a live bird, which Arrive has checked, because the burst borrows its material. A gap on
// the way, such as a definition without particles, leaves the burst in its own colours.
void Release::ShowBurst() const
{
    const Ref<GameObject> burstTemplate
        = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority("cageMechanicBurst", true);
    const Ref<GameObject> burst = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        burstTemplate, end + BurstOffset, {.useDelayHelper = true});
    if (!burst) {
        return;
    }
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/BirdReturnFlock", burst);

    // The burst takes the colours of the bird's own puff.
    const Ref<BlockDefinition> definition = bird->JsonDef();
    if (!definition || definition->Particles().empty() || burst->GetTransform()->ChildCount() == 0) {
        return;
    }
    const auto sources = definition->Particles().front()->GetComponentsInChildren<ParticleSystem>();
    const Ref<ParticleSystem> target = burst->GetTransform()->Child(0)->GetGameObject()->GetComponent<ParticleSystem>();
    // Only the last particle system under the definition's first entry lends its material, and
    // only the burst's first child takes it.
    if (!sources.empty() && target) {
        target->SetSharedMaterial(sources.back()->SharedMaterial());
    }
}

Ref<GameModelTarnwick> RunningModel()
{
    return GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
}

} // namespace

std::string_view BirdMapping(std::string_view blockId)
{
    const CageEntry* cage = FindCage(blockId);
    return cage ? cage->birdTemplate : std::string_view();
}

BirdType GetBirdType(std::string_view blockId)
{
    const CageEntry* cage = FindCage(blockId);
    return cage ? cage->type : BirdType::Undefined;
}

std::optional<TutorialType> TutorialVudid(std::string_view birdTemplate)
{
    const auto* found = std::ranges::find(Tutorials, birdTemplate, &std::pair<std::string_view, TutorialType>::first);
    return found == Tutorials.end() ? std::nullopt : std::optional(found->second);
}

void Hit(std::string_view blockId, Ref<Transform> cageTransform)
{
    const CageEntry* cage = FindCage(blockId);
    const Ref<GameModelTarnwick> model = RunningModel();
    if (!cage || !model || !cageTransform) {
        return;
    }
    auto release = std::make_shared<Release>();
    release->birdType = cage->birdTemplate;
    release->model = model;
    release->bird = cage->birdTemplate.empty()
        ? nullptr
        : model->CreateAndReplaceBird(release->birdType, GameModelTarnwick::BirdAddMode::Cage);
    if (!release->bird) {
        // A cage without a bird, or one whose template is missing, frees nothing: nothing may wait for it either.
        Log::Warning("Cage {} holds no bird that could be made", blockId);
        return;
    }
    // Raised only once a bird exists, so ids that are no cage and releases that failed stay
    // silent.
    OnCageUnlockedEvent.Raise();

    Bird& bird = *release->bird;
    const Ref<BirdAnimator> animator = bird.GetBirdAnimator();
    release->birdSpriteRenderer = animator->GetSpriteRenderer();
    release->queuePosition = bird.GetOriginalPosition();
    // The stored turn is in radians, while the flight works in degrees: pi / 2 becomes 90.
    release->targetRotation = bird.GetOriginalRotation() * Rad2Deg;
    animator->SetEnabled(false);

    bird.SetBirdPosition(cageTransform->Position2D());
    bird.SetBirdRotation(cageTransform->Angle());
    bird.GetGameObject()->SetActive(true);
    // Wrapped into 0 to 360, so a bird tilted by -30 starts its turn at 330. Fly goes from there
    // to the target in plain numbers, without wrapping.
    release->originalRotation = Repeat(bird.GetTransform()->Angle(), 360.0f);

    SpriteRenderer& sprite = *release->birdSpriteRenderer;
    release->originalFlipX = sprite.FlipX();
    // Set when the queue lies to the left of the cage: a cage at x = 20 and a queue place at x =
    // -5 give 25, so the sprite is flipped. The queue place decides this even for a bird bound for
    // the slingshot.
    sprite.SetFlipX(cageTransform->Position().x - release->queuePosition.x > 0.0f);
    release->startColor = sprite.GetColor();
    sprite.SetColor(Color(FLYING_SPRITE_WHITE_LEVEL, FLYING_SPRITE_WHITE_LEVEL, FLYING_SPRITE_WHITE_LEVEL, 1.0f));

    // Without a slingshot this is the origin, but SlingshotIsFree is then false and the queue
    // place is chosen instead.
    release->slingPosition = Vec3(model->Slingshot() ? model->Slingshot()->GetPosition() : Vec2(), 0.0f);
    release->start = bird.GetTransform()->Position();
    release->noActiveBird = release->SlingshotIsFree();
    release->ChooseEnd();

    // Both callbacks hold the shared pointer, so the release lives as long as the tween keeps
    // them.
    Tweens::Value(release->bird, 0.0f, 1.0f, FlightTime, [release](float t) { release->Fly(t); })
        .SetDelay(ReleaseDelay)
        .OnComplete([release] { release->Arrive(); });
}

Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t)
{
    constexpr float LevelTolerance = 0.1f;
    constexpr float NoLift = 1e-5f;

    const Vec3 travel = end - start;
    const Vec3 base = start + travel * t;
    const float along = 2.0f * t - 1.0f;
    // A parabola that is zero at both ends: with a height of 30, t = 0.25 gives along = -0.5 and a
    // lift of 22.5, and t = 0.5 gives the full 30.
    const float lift = height * (1.0f - along * along);
    // On a nearly level path, travel and its level part almost coincide, so their cross product
    // below would give no usable direction. Here the lift simply goes straight up.
    if (std::abs(start.y - end.y) < LevelTolerance) {
        return base + Vec3(0.0f, lift, 0.0f);
    }
    const Vec3 level(travel.x, 0.0f, travel.z);
    // `up` stands at right angles to the path, in the vertical plane through it. For a rising path
    // it comes out pointing down, hence the flip: travel (10, 5, 0) gives (250, -500, 0), turned
    // into (-250, 500, 0).
    const Vec3 right = glm::cross(travel, level);
    Vec3 up = glm::cross(right, travel);
    if (end.y > start.y) {
        up = -up;
    }
    // A purely vertical path has no level part, so `up` is zero and normalising it would divide by
    // zero.
    if (glm::length(up) <= NoLift) {
        return base;
    }
    return base + glm::normalize(up) * lift;
}

} // namespace tarnwick::CageMechanic
