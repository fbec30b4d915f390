/*
 * Halts its owner, blows bubbles round it and the bodies within reach after a delay, and finishes
 * when the owner's lift time is over. Activate, Blow and End form a chain of model timers in which
 * each stage schedules the next through After. The owner may be a bird or a block, so OwnBird can
 * be null and is tested before use. Bubbles round other bodies run as separate Bubble components
 * and do not depend on the rest of the chain.
 */
#include "abilities/lift/RoskBubbles.h"

#include "abilities/lift/Bubble.h"
#include "audio/AudioWrapper.h"
#include "framework/helpers/TimeUtil.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

/// The entry of both lists that is for the ability's own body.
constexpr std::size_t OwnBubble = 2;
constexpr float FlockRadiusShare = 0.75f;

/// What floats already, and the scenery, stay where they are.
bool CanBeLifted(const BlockObject& block)
{
    const Ref<Rigidbody2D> body = block.Body();
    if (!body || body->GravityScale() == 0.0f) {
        return false;
    }
    // A static body passes only when its block's definition has a nonzero score for being
    // destroyed; a missing definition or score counts as none.
    return !body->IsStatic() || (block.JsonDef() && block.JsonDef()->Data().destroyedScoreInc.value_or(0) != 0);
}

} // namespace

REGISTER_COMPONENT(RoskBubbles);

void RoskBubbles::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_collisionTriggerDuration", m_collisionTriggerDuration);
    fields.Add("m_activationDuration", m_activationDuration);
    fields.Add("m_liftDuration", m_liftDuration);
    fields.Add("m_liftDurationVariation", m_liftDurationVariation);
    fields.Add("m_liftRadius", m_liftRadius);
    fields.Add("m_liftRadiusSuperseed", m_liftRadiusSuperseed);
    fields.Add("m_liftGravity", m_liftGravity);
    fields.Add("m_liftGravitySuperseed", m_liftGravitySuperseed);
    fields.Add("m_liftEndDamage", m_liftEndDamage);
    fields.Add("spawnParticles", m_spawnParticles);
    fields.Add("spawnParticlesSuperSeed", m_spawnParticlesSuperSeed);
    fields.Add("bubbles", m_bubbles);
    fields.Add("bubblesDestroyed", m_bubblesDestroyed);
}

void RoskBubbles::OnLoaded()
{
    // Index 2 is read without a further check, hence the minimum of three. The effects list may be
    // longer than the bubbles list, but not shorter.
    if (m_bubbles.size() <= OwnBubble || m_bubblesDestroyed.size() < m_bubbles.size()) {
        throw ContentError("RoskBubbles needs at least three bubbles, and a popping effect for each");
    }
}

Ref<Bird> RoskBubbles::OwnBird() const
{
    return GetComponent<Bird>();
}

bool RoskBubbles::Seeded() const
{
    return OwnBird() && OwnBird()->Seeded();
}

void RoskBubbles::Start()
{
    if (OwnBird() && SpecialtyAvailable()) {
        OwnBird()->DisableBirdRemove();
    }
}

void RoskBubbles::OnPhysicsStep(float, GameModelTarnwick& model)
{
    // A block has no bird, so the collision trigger is never started there.
    if (const Ref<Bird> bird = OwnBird(); bird && m_trigger.IsDue(*bird)) {
        m_trigger.Start(model, bird, m_collisionTriggerDuration);
    }
}

void RoskBubbles::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    Show(Seeded() ? m_spawnParticlesSuperSeed : m_spawnParticles);
    DefaultActivation(BirdAnimator::State::Launch);
    Rigidbody2D& body = *GetComponent<Rigidbody2D>();
    // Without speed, spin or gravity the body hangs still until Blow. End or CancelBubbles has to
    // give the gravity back.
    body.SetLinearVelocity({});
    body.SetAngularVelocity(0.0f);
    body.SetGravityScale(0.0f);
    After(m_activationDuration, model, &RoskBubbles::Blow);
}

void RoskBubbles::After(float seconds, GameModelTarnwick& model, Stage stage)
{
    // The component may be gone when the timer fires, so the callback tests its reference first.
    // Skipping one stage after a cancel also ends the chain, since the following stage is
    // scheduled from inside the skipped one.
    model.StartTimer(TimeUtil::FloatToMilliseconds(seconds), false, [&model, stage, self = Ref<RoskBubbles>(this)] {
        if (self && !self->m_cancelBubbles) {
            std::invoke(stage, *self, model);
        }
    });
}

void RoskBubbles::Blow(GameModelTarnwick& model)
{
    GenerateBubbles(model);
    ShowOwnPop();
    // With the default times, Blow comes 0.5 seconds after activation and End 2 seconds later, 2.5
    // seconds in all.
    After(m_liftDuration, model, &RoskBubbles::End);
}

void RoskBubbles::End(GameModelTarnwick&)
{
    // A bird that has already finished must not be deleted again, and a block has no bird to
    // delete.
    if (const Ref<Bird> bird = OwnBird(); bird && bird->BirdState() != IBird::State::EFinished) {
        bird->OnDelete();
    }
    GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
    Show(m_bubblesDestroyed[OwnBubble]);
}

void RoskBubbles::GenerateBubbles(GameModelTarnwick& model)
{
    const Ref<Bubble> own
        = OwnBird() ? OwnBird()->AddBehaviour<Bubble>(model) : GetComponent<BlockObject>()->AddBehaviour<Bubble>(model);
    // The owner's bubble gets no sideways lift and exactly the lift time that End waits for,
    // without the random variation of the others.
    own->SetValues(
        m_liftDuration, {0.0f, LiftGravity().y}, m_liftEndDamage, m_bubbles[OwnBubble], m_bubblesDestroyed[OwnBubble]);

    AbilityTools::ForEachBlock(model, [&](BlockObject& block) {
        if (IsInReach(block.Position()) && CanBeLifted(block)) {
            // Breakable joints go before the bubble is added, so that they do not hold the block
            // back.
            block.RemoveBreakableJoints();
            Enclose(*block.AddBehaviour<Bubble>(model));
        }
    });
    // Outside an egghunt, the owner and the blocks are the only bodies to get a bubble.
    if (!model.Options()->IsEgghunt()) {
        return;
    }
    for (const Ref<Bird>& bird : model.Vudid()) {
        if (bird && IsInReach(bird->GetPosition())) {
            bird->ForceDefaultSortingOrder();
            Enclose(*bird->AddBehaviour<Bubble>(model));
        }
    }
}

bool RoskBubbles::IsInReach(Vec2 position) const
{
    // A flock bird reaches three quarters as far: 5.25 units instead of 7 by default, or 6.75
    // instead of 9 when seeded.
    const float share = OwnBird() && OwnBird()->FlockBird() ? FlockRadiusShare : 1.0f;
    return Distance(position, GetTransform()->Position2D())
        <= (Seeded() ? m_liftRadiusSuperseed : m_liftRadius) * share;
}

void RoskBubbles::Enclose(Bubble& bubble) const
{
    // The defaults give between 1.875 and 2.125 seconds, so neighbouring bubbles do not all pop in
    // the same step.
    const float seconds = m_liftDuration + Random::Range(-m_liftDurationVariation, m_liftDurationVariation);
    // One index picks both the bubble and its popping effect, which is why the lists must be
    // paired.
    const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_bubbles.size())));
    // A body 3 units to the right gets a default lift of (0.15, 2.8) a step, and one 3 units to
    // the left gets (-0.15, 2.8).
    const float sideways = bubble.GetTransform()->Position().x - GetTransform()->Position().x;
    bubble.SetValues(
        seconds, LiftGravity() * Vec2(sideways, 1.0f), m_liftEndDamage, m_bubbles[index], m_bubblesDestroyed[index]);
}

void RoskBubbles::CancelBubbles()
{
    // The flag makes the pending timer do nothing. End will therefore not run, and its resetting
    // of the gravity has to be done here.
    m_cancelBubbles = true;
    GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
    // Before Blow there is no bubble yet, so there is nothing to pop or to show.
    if (const Ref<Bubble> bubble = GetComponent<Bubble>()) {
        bubble->CancelBubble();
        ShowOwnPop();
    }
}

void RoskBubbles::Show(Ref<GameObject> effect) const
{
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(
        effect, GetTransform()->Position2D(), {.particleAmounts = Vec2(1.0f)});
}

void RoskBubbles::ShowOwnPop()
{
    Show(m_bubblesDestroyed[OwnBubble]);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Rosk/BubbleDestroy", GetGameObject());
}

} // namespace tarnwick
