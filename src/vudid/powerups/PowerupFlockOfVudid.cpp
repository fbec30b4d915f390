/*
 * Surrounds the launched bird with smaller copies of itself. While the power-up waits on the sling
 * it shows a static nest there, and the base class tracks the target bird and reports the first
 * launch. One frame after that launch the clones are made from the target's current position,
 * rotation and velocity, fanned out on both sides, and handed to the model already flying.
 * Activate has to run before ApplyToSling, because making the nest uses the model stored there.
 */
#include "vudid/powerups/PowerupFlockOfVudid.h"

#include "abilities/AbilityTools.h"
#include "abilities/flight/Boomerang.h"
#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

constexpr int NestSortingOrder = 100;
constexpr int NestScore = 10;
constexpr float NestRemovalDelay = 0.5f;

/// Each pair of clones flies this many degrees further out than the one before, and this share slower.
constexpr float FanDegrees = 6.0f;
constexpr float FanSlowdown = 0.08f;
// Counted in frames, unlike the nest's removal, which is timed in real seconds.
constexpr int ShrinkDelayFrames = 2;
constexpr float CloneStrengthShare = 0.1f;
constexpr float CloneDensityShare = 0.5f;

std::string_view LaunchSound(BirdType type)
{
    switch (type) {
    case BirdType::Dorrow:
        return "SFX/Characters/FlockOfBlackVudid/Launch";
    case BirdType::SpaceDorrow:
        return "SFX/Characters/FlockOfBlackSpaceVudid/Launch";
    default:
        return "SFX/Characters/FlockOfVudid/Launch";
    }
}

/// Even clones fan out anticlockwise, odd ones clockwise.
Vec2 FanOut(Vec2 velocity, int index)
{
    // Integer division puts indices 0 and 1 in pair 1, and 2 and 3 in pair 2. The four clones are
    // thus turned by +6, -6, +12 and -12 degrees and fly at 0.92, 0.92, 0.84 and 0.84 of the
    // target's speed.
    const auto pair = static_cast<float>(index / 2 + 1);
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    return Rotated(velocity, side * pair * FanDegrees) * (1.0f - pair * FanSlowdown);
}

// The boomerang's constant force is worked out again last, once the clone has its final size,
// density and cached mass.
void Shrink(Bird& clone)
{
    PowerupFlockOfVudid::SetCloneScale(clone, PowerupFlockOfVudid::SizeScaleFactor);
    if (const Ref<Boomerang> boomerang = clone.GetComponent<Boomerang>()) {
        boomerang->CalculateConstantForce();
    }
}

} // namespace

REGISTER_COMPONENT(PowerupFlockOfVudid);

Ref<Bird> PowerupFlockOfVudid::CloneBird(const Bird& parent)
{
    // A crate comes from the block factory and carries its Bird as a component; other birds are
    // generated by name, so the parent must still have the name that the factory knows.
    return parent.GetBirdType() == BirdType::Tnt ? BlockFactory::Instance()->CreateTntPowerUp()->GetComponent<Bird>()
                                                 : BirdFactory::Instance()->GenerateBird(parent.Name());
}

// The density starts from the bird's own value, not the collider's, so a second call would not
// halve it again, whereas the scale would compound. At scale 0.5 the area falls to a quarter and
// the density to half, which leaves an eighth of the mass where the body takes its mass from the
// collider. The mass is cached last so that it reflects both changes.
void PowerupFlockOfVudid::SetCloneScale(Bird& bird, float scale)
{
    bird.GetCollider2D()->SetDensity(bird.Density() * CloneDensityShare);
    ScaleBird(bird, scale);
    bird.SetCachedMass(bird.GetRigidbody2D()->Mass());
}

void PowerupFlockOfVudid::Activate(GameModelTarnwick& model)
{
    m_model = &model;
    ShowActivation(model.Slingshot()->GetBottomAnchor());
}

// Applying to another sling moves the nest: the old one goes before a new one is made. Once the
// target bird has been launched no new nest appears.
void PowerupFlockOfVudid::ApplyToSling(Ref<SlingshotBase> sling)
{
    ShotPowerup::ApplyToSling(sling);
    RemoveNest();
    if (!TargetBirdLaunched()) {
        SpawnNest(*sling);
    }
}

void PowerupFlockOfVudid::Disable(GameModelTarnwick& model)
{
    ShotPowerup::Disable(model);
    RemoveNest();
}

void PowerupFlockOfVudid::SpawnNest(const SlingshotBase& sling)
{
    m_nest = AbilityTools::SpawnBlock(*m_model, NestBlockName, sling.GetBottomAnchor());
    if (!m_nest) {
        return;
    }
    // The sling's orientation is in radians, while Rotate is given degrees.
    m_nest->GetTransform()->Rotate(sling.GetOrientation() * Rad2Deg);
    m_nest->GetTransform()->SetParent(sling.GetTransform());
    m_nest->Body()->SetBodyType(RigidbodyType2D::Static);
    m_nest->GetSpriteRenderer()->SetSortingOrder(NestSortingOrder);
    m_nest->SetDestroyedScore(NestScore);
}

// Can be called repeatedly, since m_nest is emptied first. Both the timer after the launch and
// Disable come here, in either order.
void PowerupFlockOfVudid::RemoveNest()
{
    // One that a blast has destroyed has left the level already.
    if (const Ref<BlockObject> nest = std::exchange(m_nest, nullptr); nest && nest->IsAlive()) {
        nest->SetIsAlive(false);
        m_model->LevelManager().RemoveBlock(nest);
    }
}

void PowerupFlockOfVudid::OnTargetChosen(Bird&)
{
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/FlockOfVudidActivate");
}

// The clones copy the target's motion a frame after the launch event, not during it. The nest's
// half second starts in that later frame as well.
void PowerupFlockOfVudid::OnFirstLaunch()
{
    RoutineRunner::DoNextFrame(this, [this] {
        RoutineRunner::DoAfterRealtimeDelay(this, NestRemovalDelay, [this] { RemoveNest(); });
        SpawnVudid();
    });
}

void PowerupFlockOfVudid::SpawnVudid()
{
    // The target may have been released during the frame of waiting.
    if (!Target()) {
        return;
    }
    // This has to come before the loop, because the clones copy the target's layer.
    Target()->GetGameObject()->SetLayer(Layers::NameToLayer("FlockBird"));
    // ClusterCount includes the target itself, so a cluster of 5 needs four clones, with indices 0
    // to 3.
    for (int index = 0; index < ClusterCount - 1; ++index) {
        SpawnClone(index);
    }
    ShowSplit(*Target());
}

void PowerupFlockOfVudid::SpawnClone(int index)
{
    const Ref<Bird> target = Target();
    const Ref<Bird> clone = CloneBird(*target);
    clone->SetBirdPosition(target->GetPosition());
    clone->SetBirdRotation(target->GetRotation());
    clone->SetFlockBird(true);
    clone->GetBirdAnimator()->SetFlockSortingOrder();
    clone->GetGameObject()->SetName(fmt::format("{}_{}{}", target->Name(), index, FlockSuffix));
    // The resizing waits until the set-up below is done, and the clone, not this power-up, is
    // passed as the routine's owner.
    RoutineRunner::DoAfterFrames(
        clone, [clone] { Shrink(*clone); }, ShrinkDelayFrames);
    if (const Ref<BlockObject> block = clone->GetComponent<BlockObject>()) {
        // The maximum is lowered first and the strength then filled up to it: a maximum of 100
        // becomes 10, and the clone starts with 10.
        block->SetMaxStrength(block->MaxStrength() * CloneStrengthShare);
        block->SetStrength(block->MaxStrength());
    }

    AbilityTools::SetFlying(*clone, FanOut(target->GetVelocity(), index));
    clone->GetRigidbody2D()->SetAngularVelocity(target->JsonDef()->Data().birdData.slingshotSpinVelocity);
    clone->FlockClone(target, SizeScaleFactor);
    clone->GetGameObject()->SetLayer(target->GetGameObject()->Layer());
    clone->CloneSlingSpecialty(target, *m_model);
    // The clone joins the model last, when its velocity, layer and specialty are already set.
    m_model->AddBird(clone, GameModelTarnwick::BirdAddMode::Flying);
}

void PowerupFlockOfVudid::ShowSplit(const Bird& target) const
{
    if (const Ref<TrailParticles> trail = target.GetBirdAnimator()->GetTrailParticles()) {
        trail->EmitBigPuff();
    }
    AudioWrapper::Instance()->PostEvent(LaunchSound(target.GetBirdType()));
    const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
    // The particle is chosen by the power-up's own definition, not the bird's, with blueBuff as
    // the fallback when that names none.
    const std::string& special = definition->Data().birdData.specialParticle;
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        definition->FindParticleByName(special.empty() ? "blueBuff" : special), target.GetPosition(),
        {.particleAmounts = definition->ParticleAmounts()});
}

} // namespace tarnwick
