/*
 * Suspends or lifts one block for a set time, with a glow on its sprites. Apply stores the
 * settings and the block's gravity scale, OnPhysicsStep counts the time down and keeps the float
 * or the lift going, and Deactivate restores the gravity, fades the glows and removes the
 * component. m_self doubles as the sign that the effect is running: Apply fills it, Deactivate
 * empties it, and On and OnPhysicsStep test it.
 */
#include "abilities/gravity/AntiGravityEffect.h"

#include "abilities/lift/Bubble.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimatable.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

void GravityBurst::Describe(Fields& fields)
{
    fields.Add("gravityBurstRadius", radius);
    fields.Add("gravityReverseDuration", liftDuration);
    fields.Add("gravityLiftForce", liftForce);
    fields.Add("gravityLiftEndDamage", liftEndDamage);
    fields.Add("gravityGlow", glow);
}

REGISTER_COMPONENT(AntiGravityEffect);

Ref<AntiGravityEffect> AntiGravityEffect::On(const BlockObject& block)
{
    for (const Ref<AntiGravityEffect>& effect : block.GetComponents<AntiGravityEffect>()) {
        if (effect->m_self) {
            return effect;
        }
    }
    return {};
}

void AntiGravityEffect::Apply(float duration, const AntiGravity::GlowSettings& glow, Vec2 liftGravity,
    float effectEndDamage, AntiGravityEffectMode mode)
{
    m_duration = duration;
    m_glow = glow;
    m_liftGravity = liftGravity;
    m_effectEndDamage = effectEndDamage;
    m_effectMode = mode;
    m_self = GetComponent<BlockObject>();
    m_rb = m_self->Body();
    m_originalGravity = m_rb->GravityScale();
    if (mode == AntiGravityEffectMode::ZeroGravity) {
        m_rb->SetGravityScale(0.0f);
    }
    if (m_glow.Material) {
        AddGlows();
    }
}

void AntiGravityEffect::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!m_self) {
        return;
    }
    m_duration -= dt;
    if (m_duration <= 0.0f) {
        if (m_effectEndDamage > 0.0f) {
            // Should this hit lead to OnDelete, the effect ends there, and the Deactivate below
            // finds m_self empty and returns.
            m_self->OnHit(m_effectEndDamage);
        }
        Deactivate();
    } else if (m_effectMode == AntiGravityEffectMode::GravityLift) {
        Bubble::Lift(*m_rb, m_liftGravity);
    } else if (m_rb->GravityScale() != 0.0f) {
        // The scale was changed from elsewhere since the last step, so the new value becomes the
        // one to restore. If 1 was stored and 0.5 is found here, the block ends up with 0.5.
        m_originalGravity = m_rb->GravityScale();
        m_rb->SetGravityScale(0.0f);
    }
}

void AntiGravityEffect::Deactivate()
{
    // Emptied before anything else, so that a second call returns at once and restores nothing
    // twice.
    const Ref<BlockObject> block = std::exchange(m_self, nullptr);
    if (!block) {
        return;
    }
    if (m_effectMode == AntiGravityEffectMode::ZeroGravity) {
        m_rb->SetGravityScale(m_originalGravity);
        // Or it would sleep on in mid-air.
        m_rb->WakeUp();
    }
    std::erase(m_glows, nullptr);
    for (const Ref<SpriteRenderer>& glow : m_glows) {
        FadeOut(glow);
    }
    block->DestroyBehaviour(this);
}

void AntiGravityEffect::AddGlows()
{
    // A character glows through its main sprite alone, without the WantsGlow test.
    if (const Ref<CharacterAnimatable> character = GetComponentInChildren<CharacterAnimatable>()) {
        AddGlow(*character->MainSpriteRenderer());
        return;
    }
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>()) {
        if (WantsGlow(*renderer)) {
            AddGlow(*renderer);
        }
    }
}

bool AntiGravityEffect::WantsGlow(const SpriteRenderer& renderer) const
{
    if (renderer.ObjectName() == GlowFadingName || renderer.GetTransform()->Find(GlowChildName)) {
        return false;
    }
    // Goes from the renderer up to this object, itself included, so an ignored name anywhere on
    // that path rules the renderer out.
    for (Ref<Transform> part = renderer.GetTransform(); part != GetTransform()->Parent(); part = part->Parent()) {
        if (std::ranges::count(m_glow.IgnoreObjectNames, part->ObjectName()) > 0) {
            return false;
        }
    }
    return true;
}

void AntiGravityEffect::AddGlow(const SpriteRenderer& source)
{
    constexpr float SmallestExtent = 0.001f;
    if (!source.GetSprite()) {
        return;
    }
    // Extents are half sizes, so the glow sticks out by WorldSize on each side: with 0.5 and an
    // extent of 2 the scale is 1.25, and 2 becomes 2.5. The lower bound keeps a flat sprite from
    // dividing by zero.
    const Vec2 scale = m_glow.WorldSize / glm::max(source.GetSprite()->Bounds().Extents(), SmallestExtent) + 1.0f;
    const Ref<SpriteRenderer> glow
        = GameObject::Create(GlowChildName, source.GetTransform())->AddComponent<SpriteRenderer>();
    glow->GetTransform()->SetLocalScale(scale * m_glow.FadeInScale);
    glow->SetSprite(source.GetSprite());
    glow->SetFlipX(source.FlipX());
    glow->SetFlipY(source.FlipY());
    glow->SetSharedMaterial(m_glow.Material);
    glow->SetSortingLayerName("Default");
    glow->SetSortingOrder(source.SortingOrder() - 1);
    glow->SetAlpha(0.0f);
    Tweens::Scale(glow, scale, m_glow.FadeInDuration).SetDelay(m_glow.FadeInDelay).SetEase(Ease::OutBack);
    Tweens::Alpha(glow, 1.0f, m_glow.FadeInDuration).SetDelay(m_glow.FadeInDelay).SetEase(Ease::OutBack);
    m_glows.push_back(glow);
}

void AntiGravityEffect::FadeOut(Ref<SpriteRenderer> glow) const
{
    // Under the new name WantsGlow no longer finds it as a running glow, so a new effect can add
    // its own while this one fades, and the fading glow gets none itself.
    glow->GetGameObject()->SetName(GlowFadingName);
    // The fade-in may still be running and would work against the fade-out.
    Tweens::Cancel(glow);
    Tweens::Scale(glow, glow->GetTransform()->LocalScale() * m_glow.FadeOutScale, m_glow.FadeOutDuration)
        .SetDelay(m_glow.FadeOutDelay)
        .SetEase(Ease::OutQuad);
    Tweens::Alpha(glow, 0.0f, m_glow.FadeOutDuration)
        .SetDelay(m_glow.FadeOutDelay)
        .SetEase(Ease::OutQuad)
        .OnComplete([glow] { Destroy(glow->GetGameObject()); });
}

} // namespace tarnwick
