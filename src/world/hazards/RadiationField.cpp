/*
 * Grows a pulsing circle round a block and bursts the pigs that enter it. Start takes the final
 * radius from the block's definition, and Update eases towards it and scales the field's object to
 * match. A trigger contact filters out what is not a fit pig, then starts a routine that swells
 * the pig over several ticks and ends in an explosion against the level's other blocks.
 */
#include "world/hazards/RadiationField.h"

#include "abilities/explosives/Dorrow.h"
#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "world/fields/VacuumEffect.h"

namespace tarnwick {

REGISTER_COMPONENT(RadiationField);

void RadiationField::Describe(Fields& fields)
{
    fields.Add("m_MutateEffect", m_MutateEffect);
    fields.Add("m_Field", m_Field);
    fields.Add("m_Alpha", m_Alpha);
    fields.Add("m_AlphaDir", m_AlphaDir);
}

void RadiationField::Start()
{
    if (const Ref<BlockObject> block = GetComponent<BlockObject>(); block && block->JsonDef()) {
        m_MaxRadius = block->JsonDef()->Data().radiationRadius;
    }
}

void RadiationField::OnEnable()
{
    AudioWrapper::Instance()->PostEvent(LoopSound, GetGameObject());
}

// The explosion sounds at every disabling, whatever caused it.
void RadiationField::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(LoopSound, GetGameObject());
    AudioWrapper::Instance()->PostEvent(ExplosionSound, GetGameObject());
}

void RadiationField::Update()
{
    const float seconds = Time::DeltaTime();
    if (m_Radius < m_MaxRadius) {
        // Growth slows towards the rim: 51 units a second at radius 0, 26 at half way, and close
        // to 1 at the end. The added 1 lets it arrive instead of creeping up for ever. The test
        // above also keeps a maximum of 0 out of the division.
        m_Radius = std::min(m_Radius + ((1.0f - m_Radius / m_MaxRadius) * 50.0f + 1.0f) * seconds, m_MaxRadius);
    }
    m_Alpha += seconds * PulseSpeed * m_AlphaDir;
    if (m_Alpha >= 0.75f || m_Alpha <= 0.35f) {
        // The direction is set by the bound that was passed, not flipped, so the starting alpha of
        // 0.15 climbs steadily into the band. One sweep from 0.35 to 0.75 takes about 1.3 s.
        m_AlphaDir = m_Alpha <= 0.35f ? 1.0f : -1.0f;
    }
    if (!m_Field) {
        return;
    }
    Color color = m_Field->GetColor();
    color.a = m_Alpha;
    m_Field->SetColor(color);
    const float extent = m_Field->LocalBounds().Extents().x;
    // The sprite's unscaled half width is the divisor: radius 5 on an extent of 2 gives scale 2.5.
    if (extent > 0.0f) {
        // Never quite 0, so that the circle's trigger stays a shape.
        m_Field->GetTransform()->SetLocalScale(std::max(m_Radius / extent, 0.01f));
    }
}

void RadiationField::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (!other) {
        return;
    }
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    // A collider may sit on a child object, so the block is sought on the body that owns it first.
    const Ref<BlockObject> pig
        = body ? body->GetComponent<BlockObject>() : other->GetGameObject()->GetComponent<BlockObject>();
    if (!pig || !pig->IsLevelGoal() || !pig->IsAlive() || pig->IsInflated() || pig->IsMutated()) {
        return;
    }
    if (pig->IsFrozen()) {
        pig->SetStrength(0.0f);
        return;
    }
    StartRoutine(MutatePig(pig));
}

// The pig can be gone after any wait, so it is tested again before each further use.
Routine RadiationField::MutatePig(Ref<BlockObject> pig)
{
    float timer = ScaleTime;
    const Vec3 start = pig->GetTransform()->LocalScale();
    const Vec3 target = start * ScaleFactor;
    Log::Info("Mutating pig " + pig->Name());
    // Set before the first wait, so that another contact during the swelling finds the pig already
    // mutated.
    pig->SetAlteredState(AlteredState::Mutated);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/MinionPig/Inflate", pig->GetGameObject());
    bool faceChanged = false;
    while (timer > 0.0f) {
        if (!pig) {
            co_return;
        }
        timer -= Time::DeltaTime();
        // The last step usually takes the timer below 0, hence the clamp. At 0.15 s left, progress
        // is 0.5 and the pig is 1.5 times its starting size.
        const float progress = std::clamp(1.0f - timer / ScaleTime, 0.0f, 1.0f);
        pig->GetTransform()->SetLocalScale(start + (target - start) * progress);
        if (timer < ScaleTime / 2.0f && !faceChanged) {
            faceChanged = true;
            if (const Ref<PigAnimator> face = pig->GetComponentInChildren<PigAnimator>()) {
                face->SetMutatedState(true);
            }
        }
        co_await FixedTick();
    }
    if (!pig) {
        co_return;
    }
    pig->GetTransform()->SetLocalScale(target);
    if (const Ref<VacuumEffect> vacuum = pig->GetComponent<VacuumEffect>(); vacuum && vacuum->InBubble()) {
        vacuum->PopBubble();
    }
    const Ref<CircleCollider2D> circle = pig->GetComponent<CircleCollider2D>();
    // The collider's radius is unscaled, so the swollen scale is applied: radius 0.5 at scale 2
    // gives 1. Without a circle collider, 1 stands for the radius.
    MakeExplosion(*pig, (circle ? circle->Radius() : 1.0f) * target.x);
    pig->StartGradualSelfDestroying(3.0f);
    if (m_MutateEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_MutateEffect, pig->Position());
    }
    pig->RemoveJoints();
    co_await FixedTick();
    if (pig && pig->BlockCollider()) {
        pig->BlockCollider()->SetDensity(pig->BlockCollider()->Density() / 2.0f);
    }
}

void RadiationField::MakeExplosion(const BlockObject& source, float inflateRadius)
{
    const Ref<GameModelTarnwick> model = GameController::Find() ? GameController::Instance()->GameModel() : nullptr;
    if (!model) {
        return;
    }
    // Damage is given a shorter reach than force: an inflated radius of 1 gives 1.45 against 1.7.
    const Blast blast{.radius = inflateRadius * 1.7f,
        .force = 8000.0f,
        .damageRadius = inflateRadius * 1.45f,
        .damage = 200.0f,
        .spinObjects = false,
        .preserveVelocity = false};
    // The list is copied, so blocks that leave or join the level during the blast do not upset the
    // loop.
    const std::vector<Ref<BlockObject>> blocks = model->LevelManager().Blocks();
    for (const Ref<BlockObject>& block : blocks) {
        if (block && block.Get() != &source) {
            Dorrow::ApplyExplosion(*source.GetTransform(), block, blast, 1.0f);
        }
    }
}

} // namespace tarnwick
