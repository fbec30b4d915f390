/*
 * Steps a rocket block through its burn on one signed timer: below zero it fizzes, from zero up to
 * Duration it thrusts, and after that it is spent. Blasts only set a flag through the block's
 * events; the next physics step weighs that flag and the block's strength, then activates or
 * resets. The stage records which one-off changes of sound, particles and sprite have been made,
 * while shake and force are renewed at each step.
 */
#include "world/hazards/Propulsion.h"

#include "abilities/explosives/Dorrow.h"
#include "audio/AudioWrapper.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(Propulsion);

void Propulsion::Describe(Fields& fields)
{
    fields.Add("StartThreshold", StartThreshold);
    fields.Add("Force", Force);
    fields.Add("Delay", Delay);
    fields.Add("Duration", Duration);
    fields.Add("DelayShake", DelayShake);
    fields.Add("DelaySound", DelaySound);
    fields.Add("Sound", Sound);
    fields.Add("DelayParticles", DelayParticles);
    fields.Add("Particles", Particles);
    fields.Add("ActiveSprite", ActiveSprite);
    fields.Add("EmptySprite", EmptySprite);
    fields.Add("Detonate", Detonate);
    fields.Add("ActivateByExplosionForce", ActivateByExplosionForce);
}

void Propulsion::Start()
{
    m_Block = GetComponent<BlockObject>();
    // The shake moves this child alone, so the rocket's own transform is not displaced by it.
    const Ref<Transform> view = GetTransform()->Find("View");
    m_SpriteView = view;
    if (m_Block) {
        m_Block->OnExplosionDamage.Add(this, &Propulsion::OnBombExplosion);
        m_Block->OnExplosionForce.Add(this, &Propulsion::OnBombForce);
    }
}

void Propulsion::OnBombExplosion(float damage)
{
    if (damage > 0.0f && m_Block && m_Block->IsAlive()) {
        m_Shaken = true;
    }
}

void Propulsion::OnBombForce(Vec2)
{
    if (ActivateByExplosionForce && m_Block && m_Block->IsAlive()) {
        m_Shaken = true;
    }
}

void Propulsion::OnPhysicsStep(float dt, GameModelTarnwick& model)
{
    m_model = &model;
    if (!m_Block) {
        return;
    }
    const bool alive = m_Block->IsAlive();
    // m_Shaken stays set until OnReset, so a shaken rocket burns on whatever its strength. One lit
    // by low strength alone is reset if its strength climbs back above the threshold.
    const bool fire = alive && (m_Block->Strength() <= StartThreshold || m_Shaken);
    if (fire && !m_Activated) {
        Activate();
    } else if (!fire && m_Activated && alive) {
        // A dead block also makes `fire` false; without the `alive` test its death would count as
        // a reset and bring back the unburnt sprite.
        OnReset();
    }
    if (!m_Activated) {
        return;
    }
    // Counted before the test for death, so the time of a dead rocket runs on and OnEnable can
    // tell that its thrust is over.
    m_Timer += dt;
    if (!alive) {
        return;
    }
    if (m_Timer < 0.0f) {
        Shake(1.0f);
        return;
    }
    if (m_Timer < Duration) {
        // StartPropulsion sets Active, so the later steps of the thrust pass this by and only
        // shake and push.
        if (m_Stage == Stage::Idle || m_Stage == Stage::Delay) {
            StartPropulsion();
        }
        Shake(0.25f);
        if (const Ref<Rigidbody2D> body = m_Block->Body()) {
            // Force is given in the block's own axes: (10, 0) on a block at a quarter turn pushes
            // along the world's y axis.
            body->AddForce(Rotated(Force, m_Block->Rotation().z));
        }
    } else if (m_Stage != Stage::Spent) {
        // StopPropulsion sets Spent, which keeps the explosion from being set off again on the
        // next step.
        StopPropulsion(false);
    }
}

void Propulsion::Activate()
{
    m_Activated = true;
    m_Stage = Stage::Delay;
    // With a Delay of 0.5 and steps of 0.02 s the timer stands at -0.48 after the step that
    // activates. With no delay that same step can already thrust.
    m_Timer = -Delay;
    if (Delay > 0.0f && DelayParticles) {
        m_Effect1 = Spawn(DelayParticles);
    }
    Post(DelaySound);
}

void Propulsion::StartPropulsion()
{
    m_Stage = Stage::Active;
    if (m_SpriteView) {
        m_SpriteView->SetLocalPosition(Vec3());
    }
    Destroy(m_Effect1);
    if (Particles) {
        m_Effect2 = Spawn(Particles);
    }
    Post(Sound);
    if (ActiveSprite) {
        ShowSprite(ActiveSprite);
    }
}

void Propulsion::StopPropulsion(bool forced)
{
    m_Stage = Stage::Spent;
    Destroy(m_Effect1);
    if (forced) {
        Destroy(m_Effect2);
    } else if (m_Effect2) {
        // The exhaust already in the air fades by itself; the emptied effect stays attached until
        // a reset or a disable destroys it.
        for (const Ref<ParticleSystem>& system : m_Effect2->GetComponentsInChildren<ParticleSystem>()) {
            system->Stop(ParticleStop::StopEmitting);
        }
    }
    StopSound(DelaySound);
    StopSound(Sound);
    if (EmptySprite) {
        ShowSprite(EmptySprite);
    }
    // The model is known only from the first physics step on, hence the null test.
    if (Detonate && !forced && m_model != nullptr) {
        if (const Ref<Dorrow> explosive = GetComponent<Dorrow>()) {
            explosive->Activate(*m_model, nullptr);
        }
    }
}

void Propulsion::OnReset()
{
    StopPropulsion(true);
    m_Activated = false;
    m_Shaken = false;
    // Must follow StopPropulsion, which leaves the stage at Spent. The timer needs no reset, as
    // Activate sets it.
    m_Stage = Stage::Idle;
    if (const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
        definition && !definition->DamageSprites().empty() && m_Block && m_Block->GetSpriteRenderer()) {
        m_Block->GetSpriteRenderer()->SetSprite(definition->DamageSprites().front().sprite);
    }
}

void Propulsion::OnEnable()
{
    if (!m_wasDisabled) {
        return;
    }
    m_wasDisabled = false;
    // Reached when the block was dead as its thrust ran out: the timer passed Duration but the
    // stage did not follow. The burn is closed here without sound or explosion.
    if (m_Activated && m_Timer >= Duration && m_Stage != Stage::Spent) {
        m_Stage = Stage::Spent;
        Destroy(m_Effect1);
        Destroy(m_Effect2);
        if (EmptySprite) {
            ShowSprite(EmptySprite);
        }
    }
}

void Propulsion::OnDisable()
{
    m_wasDisabled = true;
    StopSound(Sound);
    if (m_Stage == Stage::Spent) {
        StopSound(DelaySound);
        Destroy(m_Effect1);
        Destroy(m_Effect2);
    }
}

void Propulsion::Shake(float factor)
{
    if (DelayShake != 0.0f && m_SpriteView) {
        // The offset is set afresh, not added, so the view cannot wander off. A DelayShake of 0.2
        // with factor 0.25 keeps it within 0.05 of the centre.
        m_SpriteView->SetLocalPosition(Vec3(m_shakeRandom.InsideUnitCircle() * DelayShake * factor, 0.0f));
    }
}

void Propulsion::ShowSprite(const Asset<Sprite>& sprite)
{
    if (!m_Block) {
        return;
    }
    if (const Ref<SpriteRenderer> renderer = m_Block->GetSpriteRenderer()) {
        renderer->SetSprite(sprite);
    }
    // A single entry from 0 to 100 replaces the block's damage sprites, so that later damage has
    // no other sprite to switch to.
    DamageSprite only;
    only.sprite = sprite;
    only.min = 0;
    only.max = 100;
    m_Block->SetDamageSprites({only});
}

Ref<GameObject> Propulsion::Spawn(Ref<GameObject> effect)
{
    // The effect rides on the rocket and ends with it, so it is its own copy rather than one of the shared pool's.
    const Ref<GameObject> copy = Instantiate(effect, GetTransform());
    copy->GetTransform()->SetLocalPosition(Vec3());
    copy->GetTransform()->SetLocalAngle(0.0f);
    copy->SetActive(true);
    return copy;
}

void Propulsion::Post(const std::string& sound)
{
    if (!sound.empty()) {
        AudioWrapper::Instance()->PostEvent(sound, GetGameObject());
    }
}

void Propulsion::StopSound(const std::string& sound)
{
    if (!sound.empty()) {
        AudioWrapper::Instance()->StopEvent(sound, GetGameObject());
    }
}

} // namespace tarnwick
