/*
 * Runs a fuse on a block and then explodes it. The first loss of strength after the start lights
 * the fuse, a tween makes the block pulse for the length of the timer, and its completion triggers
 * the explosion, which pushes and damages nearby blocks and shows a pressure wave. The activation
 * flag is set once and not cleared here, so a spark goes off a single time. The scale curve and
 * the hidden wave must be prepared in the start method, before the fuse can use them.
 */
#include "abilities/explosives/Spark.h"

#include "abilities/AbilityTools.h"
#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float ImpulsePerForce = 0.05f;
constexpr float ZeroLength = 0.00001f;
// Largest deviation from the rest scale, so the pulse stays between 0.75 and 1.25.
constexpr float PulseAmplitude = 0.25f;
constexpr float PulseDecay = 1.5f;
constexpr float PulseFrequency = 33.510323f;
constexpr float PulsePhase = 4.712389f;

} // namespace

REGISTER_COMPONENT(Spark);

void Spark::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_soundEffect", m_soundEffect);
    fields.Add("m_spriteBody", m_spriteBody);
    fields.Add("m_spriteLight", m_spriteLight);
    fields.Add("m_explosionRadius", m_explosionRadius);
    fields.Add("m_explosionForce", m_explosionForce);
    fields.Add("m_explosionDamageRadius", m_explosionDamageRadius);
    fields.Add("m_explosionDamage", m_explosionDamage);
    fields.Add("m_timer", m_timer);
    fields.Add("m_zeroThreshold", m_zeroThreshold);
    fields.Add("m_forceFieldName", m_forceFieldName);
    fields.Add("m_forceFieldAnimationDuration", m_forceFieldAnimationDuration);
    fields.Add("m_forceFieldStartSize", m_forceFieldStartSize);
    fields.Add("m_forceFieldEndSize", m_forceFieldEndSize);
}

void Spark::Start()
{
    m_obj = GetComponent<BlockObject>();
    m_spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    if (m_obj) {
        // Reference for the physics step: any strength below this value lights the fuse. Without a
        // block the spark never lights.
        m_startThreshold = m_obj->Strength();
    }
    // The wave is created once, hidden at its start size, and shown at the explosion. If it cannot
    // be created, the explosion simply has no wave.
    if (const Ref<GameObject> wave = BlockFactory::Instance()->CreateDynamicObject(m_forceFieldName)) {
        m_forceField = wave->GetComponent<BlockObject>();
        wave->GetTransform()->SetLocalScale(m_forceFieldStartSize);
        wave->SetActive(false);
    }
    SetupAnimationCurve();
}

void Spark::SetupAnimationCurve()
{
    m_scaleCurve = {};
    const float step = m_timer / static_cast<float>(m_animationCurveKeys);
    // A timer of zero gives a step of zero; the first condition then leaves the curve empty
    // instead of looping forever.
    for (int i = 0; step > 0.0f && static_cast<float>(i) * step <= m_timer; ++i) {
        const float t = static_cast<float>(i) * step;
        // A damped cosine around 1. The decay runs in seconds, so after 2 seconds the swing has
        // shrunk from 0.25 to about 0.25 * 0.05 = 0.012. At t = 0 the cosine is almost 0, so the
        // scale there is practically 1.
        const float value = 1.0f
            + PulseAmplitude * std::exp(-PulseDecay * t) * std::cos(PulseDecay * t * PulseFrequency + PulsePhase);
        // Key times are divided by the timer to fit the 0 to 1 range that the fuse tween passes to
        // Evaluate.
        m_scaleCurve.AddKey({.time = t / m_timer, .value = value});
    }
}

bool Spark::IsValueWithinThreshold(float value, float target, float threshold)
{
    return value >= target - threshold && value <= target + threshold;
}

void Spark::OnPhysicsStep(float, GameModelTarnwick& model)
{
    if (!m_activated && m_obj && m_obj->Strength() < m_startThreshold) {
        Activate(model, nullptr);
    }
}

void Spark::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    // Reads and sets the flag in one go, so a second call cannot start another fuse. The flag is
    // set even when there is no block.
    if (std::exchange(m_activated, true) || !m_obj) {
        return;
    }
    // Damage stays off while the fuse burns, and CreateExplosion turns it back on.
    m_obj->SetTakeDamage(false);
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/SparkCollision", m_obj->GetGameObject());
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/SparkFuse", GetGameObject());

    // Captured before the first pulse. Each pulse multiplies this fixed scale, as multiplying the
    // current one would compound from call to call.
    const Vec3 restScale = m_obj->GetTransform()->LocalScale();
    // The curve plays from its end to its start, so the pulses grow stronger as the fuse burns down.
    Tweens::Value(this, 1.0f, 0.0f, m_timer, [this, restScale](float v) {
        ShowPulse(v, restScale);
    }).OnComplete([this] {
        // The model is fetched anew when the fuse ends, and if none is running there is no
        // explosion.
        if (const Ref<GameModelTarnwick> running = GameController::Instance()->GameModel()) {
            CreateExplosion(*running);
        }
    });
}

void Spark::ShowPulse(float progress, Vec3 restScale)
{
    const float a = m_scaleCurve.Evaluate(progress);
    m_obj->GetTransform()->SetLocalScale(restScale * a);
    if (!m_spriteRenderer) {
        return;
    }
    // The sprite changes only when the scale crosses 1, with m_lightOn remembering which one is
    // shown. A scale of exactly 1 keeps the current sprite.
    if (a > 1.0f && !m_lightOn) {
        m_spriteRenderer->SetSprite(m_spriteLight);
        m_lightOn = true;
    } else if (a < 1.0f && m_lightOn) {
        m_spriteRenderer->SetSprite(m_spriteBody);
        m_lightOn = false;
    }
}

void Spark::CreateExplosion(GameModelTarnwick& model)
{
    if (!m_obj || !m_obj->JsonDef()) {
        return;
    }
    if (!m_soundEffect.empty()) {
        AbilityTools::PlaySoundAt(m_obj->Position(), m_soundEffect);
    }
    AbilityTools::ShakeCameraByForce(m_explosionForce);
    // Undoes the protection set in Activate before the strength drops to zero.
    m_obj->SetTakeDamage(true);
    m_obj->SetStrength(0.0f);
    const Transform& source = *m_obj->GetTransform();
    // A copy, because hits on blocks may alter the model's list while it is being walked.
    for (const Ref<BlockObject>& block : std::vector(model.Blocks())) {
        if (!block) {
            continue;
        }
        ApplyExplosion(source, *block, MinimumDistance);
        // The callback does not depend on whether the explosion reached this block; it receives
        // the centre and the radius instead.
        if (block->Name() == "BOSS_CRYSTAL_MACHINE_1" && SparkDamageDZBoss5Callback) {
            SparkDamageDZBoss5Callback(source.Position2D(), m_explosionRadius);
        }
    }
    SpawnPressureWave();
}

void Spark::ApplyExplosion(const Transform& source, BlockObject& block, float minimumDistance) const
{
    const Ref<Rigidbody2D> body = block.Body();
    if (block.IgnoreExplosion() || !body) {
        return;
    }
    const Vec2 offset = block.Position() - source.Position2D();
    // The lower bound keeps the divisions below from growing without limit for blocks very close
    // to the centre.
    const float distance = std::max(Length(offset), minimumDistance);
    if (!(m_explosionRadius > distance)) {
        return;
    }
    Vec2 direction = Length(offset) <= ZeroLength ? Vec2() : offset / Length(offset);
    // A block on the very centre has no direction of its own and is pushed along positive x.
    if ((std::abs(direction.x) <= m_zeroThreshold && std::abs(direction.y) <= m_zeroThreshold)
        || block.Position() == source.Position2D()) {
        direction = {1.0f, 0.0f};
    }
    if (!body->IsStatic()) {
        // Old motion is cleared so that the impulse alone decides how the block leaves.
        body->SetLinearVelocity({});
    }
    // The impulse falls off with distance: a force of 1000 gives 1000 * 0.05 / 5 = 10 at distance
    // 5, and 5 at distance 10.
    block.OnExplosionImpulse(direction * m_explosionForce * ImpulsePerForce / distance);
    if (!block.Controllable() && !block.IgnoreExplosionDamage() && distance < m_explosionDamageRadius) {
        // Damage also falls off with distance, and defence is subtracted afterwards: damage 100 at
        // distance 4 against defence 5 gives 100 / 4 - 5 = 20.
        block.OnExplosionHit(m_explosionDamage / distance - block.Defence());
    }
}

void Spark::SpawnPressureWave()
{
    if (!m_forceField) {
        return;
    }
    const Ref<GameObject> wave = m_forceField->GetGameObject();
    wave->SetActive(true);
    wave->GetTransform()->SetPosition(m_obj->Position());
    m_forcefieldTween.clear();
    m_forcefieldTween.push_back(
        Tweens::Scale(wave, m_forceFieldEndSize, m_forceFieldAnimationDuration).OnComplete([wave] {
            // The wave may have been destroyed before its tween ends, so the captured reference is
            // tested again.
            if (wave) {
                wave->SetActive(false);
            }
        }));
}

} // namespace tarnwick
