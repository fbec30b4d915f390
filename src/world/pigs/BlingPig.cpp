/*
 * Runs a shaman's aura and the pigs it strengthens. The shaman shows and scales the aura, shrinks
 * it once its block's strength is gone, and raises Deactivated when it ends or is disabled. A pig
 * enters through its trigger callback, subscribes to that shaman and transforms, at once or after
 * a short wait near its own start. Leaving the trigger and the Deactivated event both lead to
 * OnSpellAreaExit, which cancels a pending change or undoes a finished one. The pig's original
 * maximum strength and defence, noted in Start, are the base for both directions.
 */
#include "world/pigs/BlingPig.h"

#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/pigs/PigPuff.h"

#include <array>

namespace tarnwick {

REGISTER_COMPONENT(BlingShamanPig);
REGISTER_COMPONENT(BlingPig);

void BlingShamanPig::Describe(Fields& fields)
{
    fields.Add("spellVisuals", m_spellVisuals);
    fields.Add("glowEffect", m_glowEffect);
}

void BlingShamanPig::Start()
{
    m_block = GetComponent<BlockObject>();
    if (!m_block) {
        return;
    }
    ReadAuraScale();
    ShowAura();
}

void BlingShamanPig::ReadAuraScale()
{
    // The block's distance doubles as the aura's scale; zero or a negative distance falls back to
    // 1 so that the aura does not vanish or flip.
    m_auraScale = m_block->Distance() > 0.0f ? m_block->Distance() : 1.0f;
}

void BlingShamanPig::ShowAura()
{
    if (!m_spellVisuals) {
        return;
    }
    m_spellVisuals->SetActive(true);
    m_spellVisuals->GetTransform()->SetLocalScale(m_auraScale);
    ApplyAuraSorting();
    ApplyAuraColor();
    if (m_glowEffect) {
        m_vfx = EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_glowEffect, m_block->Position(), {.sortingLayer = "Default", .orderInLayer = -1, .useDelayHelper = true});
        if (m_vfx) {
            // Parented to the shaman so that the glow moves with it.
            m_vfx->GetTransform()->SetParent(GetTransform());
        }
    }
}

void BlingShamanPig::ApplyAuraSorting() const
{
    const Ref<Transform> holder = GetTransform()->Find("View/SpriteHolder");
    const Ref<SpriteRenderer> shaman = holder ? holder->GetComponent<SpriteRenderer>() : nullptr;
    if (!shaman) {
        return;
    }
    // Inactive children are included, so parts switched on later already have the right layer. One
    // below the shaman's own order draws the aura behind it: a shaman at order 12 gives 11.
    for (const Ref<SpriteRenderer>& renderer :
        m_spellVisuals->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        renderer->SetSortingLayer(shaman->GetSortingLayer());
        renderer->SetSortingOrder(shaman->SortingOrder() - 1);
    }
}

void BlingShamanPig::ApplyAuraColor() const
{
    for (const Ref<SpriteRenderer>& renderer :
        m_spellVisuals->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // Only the hue is replaced; a renderer keeps its own alpha, so soft parts of the aura stay
        // soft.
        renderer->SetColor(AuraColor.WithAlpha(renderer->GetColor().a));
    }
}

void BlingShamanPig::UpdateAuraScale()
{
    if (m_block && m_spellVisuals) {
        ReadAuraScale();
        m_spellVisuals->GetTransform()->SetLocalScale(m_auraScale);
    }
}

void BlingShamanPig::Update()
{
    // Strength is polled, and m_shrinking latches so that the routine starts once and not again on
    // later frames.
    if (!m_shrinking && m_block && m_spellVisuals && m_block->Strength() <= 0.0f) {
        m_shrinking = true;
        StartRoutine(ShrinkAura());
    }
}

Routine BlingShamanPig::ShrinkAura()
{
    const Ref<Transform> aura = m_spellVisuals->GetTransform();
    const Vec3 startScale = aura->LocalScale();
    for (float elapsed = 0.0f; elapsed < ShrinkDuration;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // Scales from the size at the start of the shrink, not from the last frame: after 0.25 of
        // 1 second the aura has 0.75 of that size. The clamp keeps a long last frame from turning
        // the scale negative.
        aura->SetLocalScale(startScale * (1.0f - Clamp01(elapsed / ShrinkDuration)));
    }
    aura->SetLocalScale(Vec3(0.0f));
    Deactivated.Raise();
    m_spellVisuals->SetActive(false);
}

void BlingShamanPig::OnDisable()
{
    // Covers a shaman that is disabled before or during its shrink. After a finished shrink this
    // raises the event again, but a pig drops its listener on the first raise.
    Deactivated.Raise();
}

void BlingPig::Describe(Fields& fields)
{
    fields.Add("decoBlock", m_decoBlock);
    fields.Add("decoNoseRing", m_decoNoseRing);
    fields.Add("decoEarRing", m_decoEarRing);
    fields.Add("decoNecklace", m_decoNecklace);
    fields.Add("decoNecklace2", m_decoNecklace2);
    fields.Add("decoHeadband", m_decoHeadband);
}

void BlingPig::Start()
{
    m_block = GetComponent<BlockObject>();
    if (!m_block) {
        return;
    }
    // Noted before any transformation, since later code multiplies and restores from these two
    // values.
    m_originalMaxStrength = m_block->MaxStrength();
    m_originalDefence = m_block->Defence();
    m_pigAnimator = GetComponentInChildren<PigAnimator>();
    m_startTime = Time::Now();
    if (m_decoBlock) {
        m_decoBlock->SetActive(false);
    }
    InitializeDecorations();
    // The three kinds of damage share one handler, which looks at the strength left and ignores
    // the amount.
    m_block->OnDamage.Add(this, &BlingPig::OnBlockDamaged);
    m_block->OnEagleDamage.Add(this, &BlingPig::OnBlockDamaged);
    m_block->OnExplosionDamage.Add(this, &BlingPig::OnBlockDamaged);
}

void BlingPig::InitializeDecorations()
{
    // The ornaments come in fixed pairs, one of which is picked at random; the ear ring belongs to
    // two of them. The index must stay within 0 to 2.
    const std::array<std::array<Ref<GameObject>, 2>, 3> sets{{
        {m_decoNoseRing, m_decoEarRing},
        {m_decoEarRing, m_decoNecklace2},
        {m_decoHeadband, m_decoNecklace},
    }};
    const auto& chosen = sets[static_cast<std::size_t>(Random::Range(0, 3))];
    for (const Ref<GameObject>& ornament :
        {m_decoNoseRing, m_decoEarRing, m_decoNecklace, m_decoNecklace2, m_decoHeadband}) {
        if (ornament) {
            // Ornaments outside the chosen pair are switched off explicitly, whatever state they
            // were in before.
            ornament->SetActive(std::ranges::find(chosen, ornament) != chosen.end());
        }
    }
}

void BlingPig::OnDestroy()
{
    ClearShamanSubscription();
}

void BlingPig::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<BlingShamanPig> shaman = other->GetComponentInParent<BlingShamanPig>();
    // A shaman may touch the pig with more than one collider; contact with the one already
    // subscribed to changes nothing.
    if (!shaman || shaman == m_shamanAura) {
        return;
    }
    // The old listener has to go before m_shamanAura is overwritten, because removal needs the old
    // shaman together with its listener id.
    ClearShamanSubscription();
    m_shamanAura = shaman;
    m_shamanListener = shaman->Deactivated.Add(this, &BlingPig::OnShamanDeactivated);
    OnSpellAreaEnter();
}

void BlingPig::OnTriggerExit2D(Ref<Collider2D> other)
{
    if (other->GetComponentInParent<BlingShamanPig>()) {
        ClearShamanSubscription();
        OnSpellAreaExit();
    }
}

void BlingPig::OnShamanDeactivated()
{
    // Unsubscribes first, so that a later raise from the same shaman does not reach this pig.
    ClearShamanSubscription();
    OnSpellAreaExit();
}

void BlingPig::ClearShamanSubscription()
{
    if (m_shamanAura) {
        m_shamanAura->Deactivated.Remove(m_shamanListener);
    }
    m_shamanAura = nullptr;
}

void BlingPig::OnBlockDamaged(float)
{
    // The second necklace is lost with the first damage that leaves the block below its maximum;
    // this class does not put it back on.
    if (m_block->Strength() < m_block->MaxStrength() && m_decoNecklace2) {
        m_decoNecklace2->SetActive(false);
    }
}

void BlingPig::OnSpellAreaEnter()
{
    // A pig that is already transformed, or waiting to be, is left alone; otherwise its strength
    // would be refilled and a second wait started.
    if (!GetGameObject()->ActiveInHierarchy() || !m_block || m_block->IsDestroyed() || m_isBlingPig
        || m_delayedTransform.IsRunning()) {
        return;
    }
    // Measured from this pig's Start, with the limit included. Contact at 0.3 seconds transforms
    // it at about 1.3; contact at 0.6 transforms it at once.
    if (Time::Now() - m_startTime <= LevelStartGraceWindow) {
        m_delayedTransform = StartRoutine(DelayedTransform());
    } else {
        TransformIntoBlingPig();
    }
}

Routine BlingPig::DelayedTransform()
{
    co_await Seconds(LevelStartTransformDelay);
    // The handle is cleared before the change, so IsPending no longer reports a wait. The block
    // may have been destroyed meanwhile, hence the second check.
    m_delayedTransform = {};
    if (!m_block->IsDestroyed()) {
        TransformIntoBlingPig();
    }
}

void BlingPig::OnSpellAreaExit()
{
    if (!GetGameObject()->ActiveInHierarchy() || !m_block) {
        return;
    }
    // Leaving during the wait only cancels it. Nothing has been altered yet, so there is nothing
    // to undo.
    if (m_delayedTransform.IsRunning()) {
        m_delayedTransform.Stop();
        m_delayedTransform = {};
        return;
    }
    if (!m_block->IsDestroyed() && m_isBlingPig) {
        TransformBackToPig();
    }
}

void BlingPig::TransformIntoBlingPig()
{
    if (m_decoBlock) {
        m_decoBlock->SetActive(true);
    }
    m_isBlingPig = true;
    if (m_pigAnimator) {
        m_pigAnimator->SetBlingedState(true);
    }
    PlayTransformEffect();
    // A swelling in progress is stopped without restoring size or face, as this change takes the
    // pig over.
    CancelPigPuff();
    m_block->SetMaxStrength(m_originalMaxStrength * BlingPigHealthMultiplier);
    // Entering also heals: a pig with a maximum of 100 that is down to 30 comes out with 400 of
    // 400.
    m_block->SetStrength(m_block->MaxStrength());
    m_block->SetDefence(m_originalDefence * BlingPigDefenceMultiplier);
    if (const Ref<BlockDefinition> definition = m_block->JsonDef()) {
        m_block->SetSoundId(definition->Data().werepigData.werepigSoundID);
    }
}

void BlingPig::TransformBackToPig()
{
    if (m_decoBlock) {
        m_decoBlock->SetActive(false);
    }
    m_isBlingPig = false;
    if (m_pigAnimator) {
        m_pigAnimator->SetBlingedState(false);
    }
    PlayTransformEffect();
    CancelPigPuff();
    m_block->SetMaxStrength(m_originalMaxStrength);
    // Damage taken while transformed counts only below the old maximum. With an original 100, a
    // pig at 250 returns with 100, and one at 60 keeps 60.
    m_block->SetStrength(std::min(m_block->Strength(), m_originalMaxStrength));
    m_block->SetDefence(m_originalDefence);
    if (const Ref<BlockDefinition> definition = m_block->JsonDef()) {
        m_block->SetSoundId(definition->SoundId());
    }
}

void BlingPig::PlayTransformEffect() const
{
    const Ref<BlockDefinition> definition = m_block->JsonDef();
    if (const Ref<GameObject> effect = definition ? definition->FindParticle(TransformEffectName) : nullptr) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            effect, m_block->Position(), {.useDelayHelper = true});
    }
}

void BlingPig::CancelPigPuff() const
{
    if (const Ref<PigPuff> puff = GetComponent<PigPuff>()) {
        puff->Cancel(false);
    }
}

} // namespace tarnwick
