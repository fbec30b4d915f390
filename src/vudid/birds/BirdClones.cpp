// The ways in which a new bird becomes a copy of a launched one.

#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

// The full copy. Unlike the tiny copies below, it takes over the source's own damage factors, seed
// flag, density and collider sizes.
void Bird::Clone(Ref<Bird> source)
{
    CopyLineage(source);
    GetBirdAnimator()->SwitchState(source->GetBirdAnimator()->CurrentState());
    CopyLaunch(*source);
    m_damageFactor = source->m_damageFactor;
    m_extraDamageFactor = source->m_extraDamageFactor;
    m_superSeedActive = source->m_superSeedActive;
    m_density = source->m_density;

    // A size is copied just where both birds have that kind of collider; otherwise the copy keeps
    // its own.
    if (GetBoxCollider2D() && source->GetBoxCollider2D()) {
        GetBoxCollider2D()->SetSize(source->GetBoxCollider2D()->Size());
    }
    if (m_collider && source->m_collider) {
        m_collider->SetRadius(source->m_collider->Radius());
    }
    StartTrailIfFlying();
}

void Bird::FlockClone(Ref<Bird> source, float scale)
{
    CopyLineage(source);
    GetBirdAnimator()->SwitchState(source->GetBirdAnimator()->CurrentState());
    BecomeTinyCopyOf(*source);
    StartTrailIfFlying();
    // The scale reaches the flight particles alone. The effects are switched on here whatever
    // state was copied.
    EnableExtraFlightParticles(scale);
}

void Bird::MusicNoteClone(Ref<Bird> source)
{
    CopyLineage(source);
    const bool startsAfresh = source->m_type == BirdType::SpaceKroo;
    GetBirdAnimator()->SwitchState(
        startsAfresh ? BirdAnimator::State::Launch : source->GetBirdAnimator()->CurrentState());
    BecomeTinyCopyOf(*source);
    // CopyLaunch may have handed on a finished state, and OnPhysicsStep moves just flying and
    // collided birds. The state is put right before StartTrailIfFlying asks for it.
    if (m_state == State::EFinished) {
        m_state = State::CFlying;
    }
    StartTrailIfFlying();
}

// The level rectangle has to come along, because StepInPlay removes a bird whose position lies
// outside it.
void Bird::CopyLineage(Ref<Bird> source)
{
    m_cloned = true;
    m_clonedParent = source;
    m_levelRect = source->m_levelRect;
    GetBirdAnimator()->SetOriginBird(source);
}

// Clock and launch time go together, so that the time in flight carries on: with a clock of 6 and
// a launch at 4, the copy too has flown for 2.
void Bird::CopyLaunch(const Bird& source)
{
    m_launchNumber = source.m_launchNumber;
    m_state = source.m_state;
    m_slingModelUsed = source.m_slingModelUsed;
    m_clock = source.m_clock;
    m_launchTime = source.m_launchTime;
    // A copy made in flight is as far from the slingshot as its source: a block that it touches at once is a hit.
    m_okForCollision = source.m_okForCollision;
    GetCollider2D()->SetSharedMaterial(source.GetCollider2D()->SharedMaterial());
}

// The damage factors come from this bird's own definition, not from the source, and are in place
// before the slingshot is called.
void Bird::BecomeTinyCopyOf(const Bird& source)
{
    CopyLaunch(source);
    m_damageFactor = JsonDef()->TinyDamageFactors();
    GameController::Instance()->GameModel()->Slingshot()->SetBirdSlingshotDamageFactors(this);
}

void Bird::StartTrailIfFlying()
{
    const Ref<TrailParticles> trail = GetBirdAnimator()->GetTrailParticles();
    if (IsFlying() && trail) {
        trail->StartEmitting();
    }
}

} // namespace tarnwick
