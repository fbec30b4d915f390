/*
 * Rings a bell and applies its sound wave to the blocks of the level. Hard hits and explosions set
 * the full radius and ring at once; a wave from another bell sets a reduced radius and rings after
 * a delay. Both ways end in the same `Activate`, which reads `m_radius` and `m_chainActivate`, so
 * these must be set before it is called. The shake tween doubles as the cooldown.
 */
#include "abilities/bells/Shatter.h"

#include "abilities/AbilityTools.h"
#include "bosses/classic/BossSilentFlightHelicopter.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collision2D.h"

namespace tarnwick {

REGISTER_COMPONENT(Shatter);

void Shatter::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_view", m_view);
    fields.Add("m_minCollisionSpeed", m_minCollisionSpeed);
    fields.Add("m_speedOfSound", m_speedOfSound);
    fields.Add("m_maxRadius", m_maxRadius);
    fields.Add("m_force", m_force);
    fields.Add("m_fading", m_fading);
    fields.Add("m_explosionEffect", m_explosionEffect);
}

void Shatter::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    m_initialized = true;
    m_self = GetComponent<BlockObject>();
    if (m_self) {
        m_self->OnExplosionDamage.Add(this, &Shatter::OnExplosion);
        // Rings on a hard hit, and lets the hit damage the bell as usual.
        m_self->AddCollisionResolver(this, [this](const Collision2D& collision) {
            if (Length(collision.relativeVelocity) > m_minCollisionSpeed) {
                m_radius = m_maxRadius;
                Activate();
            }
            return false;
        });
    }
    m_cooldown = false;
    m_chainActivate = false;
}

void Shatter::Clear()
{
    // Takes back what `Initialize` registered on the block, so that a cleared bell no longer
    // reacts to hits or blasts.
    if (m_self) {
        m_self->OnExplosionDamage.RemoveAll(this);
        m_self->RemoveCollisionResolvers(this);
    }
    m_initialized = false;
    SpecialtyBase::Clear();
}

void Shatter::OnExplosion(float)
{
    // A chained ring may have left a smaller radius behind, so a direct one sets the full reach
    // again.
    m_radius = m_maxRadius;
    Activate();
}

void Shatter::Activate()
{
    if (const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel()) {
        Activate(*model, nullptr);
    }
}

void Shatter::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    if (m_cooldown || !m_self) {
        return;
    }
    const Vec2 position = m_self->Position();
    AbilityTools::PlaySoundAt(position, m_chainActivate ? "SFX/Gameplay/Bell/HitChain" : "SFX/Gameplay/Bell/Hit");
    AbilityTools::ShakeCameraByForce(m_force);
    if (m_explosionEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_explosionEffect, position, {.scale = Vec2(m_chainActivate ? ChainedEffectScale : 1.0f)});
    }
    // Set before the wave touches any block, so whatever the wave sets off cannot ring this bell
    // again meanwhile. The end of the tween below lifts it.
    m_cooldown = true;
    const Ref<GameObject> view = m_view ? m_view->GetGameObject() : GetGameObject();
    Tweens::ScaleX(view, ShakeScaleX, ShakeSeconds)
        .SetEase(Ease::InOutBounce)
        .SetPingPong(ShakeLoops)
        .OwnedBy(this)
        .OnComplete(this, &Shatter::CooldownElapsed);
    const Transform& source = *m_self->GetTransform();
    // Walks a copy of the list, since hits may destroy blocks and change the model's own list
    // during the loop.
    for (const Ref<BlockObject>& block : std::vector(model.Blocks())) {
        if (block) {
            ShatterBlock(source, *block);
        }
    }
}

void Shatter::ShatterBlock(const Transform& source, BlockObject& target)
{
    if (&target == &*m_self) {
        return;
    }
    const float distance = Distance(source.Position2D(), target.Position());
    // A block at exactly the radius is still reached; the distance is measured to its position,
    // not its edge.
    if (m_radius < distance) {
        return;
    }
    if (const Ref<BossSilentFlightHelicopter> helicopter
        = target.GetComponentInChildren<BossSilentFlightHelicopter>()) {
        helicopter->HelicopterShattered();
    }
    // The first matching case wins: an armoured bell loses its armour and does not ring in this
    // wave.
    if (IsLightBlock(target)) {
        target.OnHit(target.Strength());
    } else if (target.Armor() > 0.0f) {
        target.SetArmor(0.0f);
    } else if (const Ref<Shatter> bell = target.GetComponent<Shatter>()) {
        // With the default values, a full wave reaching a bell at distance 17.5 rings it after
        // 17.5 / 35 = 0.5 seconds with radius 0.8 * 30 = 24. The next bell in the chain gets 19.2,
        // so the chain dies out.
        bell->ChainActivate(distance / m_speedOfSound, m_fading * m_radius);
    }
}

void Shatter::ChainActivate(float delay, float newRadius)
{
    m_radius = newRadius;
    m_chainActivate = true;
    if (m_self) {
        m_self->StartRoutine(DelayActivate(delay));
    }
}

Routine Shatter::DelayActivate(float delay)
{
    co_await Seconds(delay);
    Activate();
    // Cleared only after ringing, because `Activate` picks the sound and the effect size by it. It
    // is cleared even when the cooldown kept the bell silent.
    m_chainActivate = false;
}

bool Shatter::IsLightBlock(const BlockObject& block)
{
    const Ref<BlockDefinition> definition = block.JsonDef();
    return definition && definition->Data().group == LightBlocksGroup;
}

} // namespace tarnwick
