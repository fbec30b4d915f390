/*
 * Turns a pig into a werepig when a moon orb is destroyed and back again when a dark one is. Both
 * directions run as a routine held in m_currentRoutine: set strength, defence and looks, let
 * StepStages walk through the transition sprites while the scale follows, then settle the final
 * values. m_WereStage, from 0 for pig to 1 for werepig, outlives a routine that is cut short, so
 * the opposite change continues from where the last one stopped. The values noted in Start are the
 * base for both ways.
 */
#include "world/pigs/Werepig.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/pigs/PigPuff.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float ScaleSmoothTime = 0.15f;
constexpr float BossTransformDelay = 1.0f;

} // namespace

REGISTER_COMPONENT(Werepig);

void Werepig::Start()
{
    m_Block = GetComponent<BlockObject>();
    if (m_Block) {
        m_OriginalMaxStrength = m_Block->MaxStrength();
        m_OriginalDefence = m_Block->Defence();
        if (const Ref<BlockDefinition> definition = m_Block->JsonDef()) {
            m_OriginalDamageSprites = definition->DamageSprites();
            m_OriginalInflateSprite = definition->InflatedSprite();
            m_Sprites = definition->Data().werepigData.m_werepigAdditionalTransitionSprites;
            // Set when a definition was found, which the transformations rely on as they use
            // JsonDef without a check; CanTransform tests this flag.
            m_hasSprites = true;
        }
        m_OriginalPigScale = GetTransform()->LocalScale();
        m_Animator = GetComponentInChildren<CharacterAnimator>();
    }
    GameEvents::GamePlay::MoonOrbDestroyed.Add(this, &Werepig::MoonOrbDestroyed);
    GameEvents::GamePlay::DarkMoonOrbDestroyed.Add(this, &Werepig::DarkMoonOrbDestroyed);
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.Add(this, &Werepig::ExitedFromLevel);
    CheckAttachedSliderJoints();
}

void Werepig::CheckAttachedSliderJoints()
{
    for (const Ref<SliderJoint2D>& joint : GetComponents<SliderJoint2D>()) {
        // The connected anchor then keeps its value and is not worked out again by the engine.
        joint->SetAutoConfigureConnectedAnchor(false);
    }
}

bool Werepig::CanTransform() const
{
    return GetGameObject()->ActiveInHierarchy() && m_Block && !m_Block->IsDestroyed() && m_hasSprites;
}

void Werepig::MoonOrbDestroyed()
{
    // The flag changes at the beginning of a transformation, not at its end. A second moon orb
    // during the change is therefore ignored, while a dark one can already reverse it.
    if (CanTransform() && !m_IsWerepig) {
        StartTransitionRoutine(TransformIntoWerepigRoutine());
    }
}

void Werepig::DarkMoonOrbDestroyed()
{
    // A boss werepig stays one, whatever dark orbs are destroyed.
    if (CanTransform() && m_IsWerepig && !m_BossLevelWerepig) {
        StartTransitionRoutine(TransformBackToPigRoutine());
    }
}

void Werepig::ExitedFromLevel()
{
    m_currentRoutine.Stop();
    m_currentRoutine = {};
}

void Werepig::StartTransitionRoutine(Routine routine)
{
    // Two transitions at once would both write the stage, the sprite and the scale, so the running
    // one is stopped first.
    m_currentRoutine.Stop();
    m_currentRoutine = StartRoutine(std::move(routine));
}

void Werepig::SetAsBossLevelWerepig()
{
    m_BossLevelWerepig = true;
    // The present scale becomes the base for the later growth, in place of any noted earlier.
    m_OriginalPigScale = GetTransform()->LocalScale();
    GetGameObject()->AddComponent<HingeJoint2D>();
    // The delay runs in unscaled time, so slow motion or a pause in game time does not stretch it.
    // Calling the orb handler directly keeps its usual guards.
    Tweens::DelayedCall(this, BossTransformDelay, [this] {
        MoonOrbDestroyed();
        AudioWrapper::Instance()->PostEvent("SFX/Characters/MoonlightMayhamBoss/Transform", GetGameObject());
    }).Unscaled();
}

Routine Werepig::TransformIntoWerepigRoutine()
{
    m_IsWerepig = true;
    // The delay applies only to a change from a complete pig. One that reverses a half-finished
    // change starts without waiting.
    if (m_WereStage == 0.0f) {
        co_await Seconds(TransformDelay);
    }
    CancelPigPuff();
    // From the pig's own maximum: a change that was cut short must not multiply it twice.
    m_Block->SetMaxStrength(m_OriginalMaxStrength * WerepigHealthMultiplier);
    m_Block->SetStrength(m_Block->MaxStrength());
    // A separate defence holds for the length of the transition and is replaced once the last
    // stage is reached.
    m_Block->SetDefence(TransitionDefence);
    const BlockData::WerepigData& looks = m_Block->JsonDef()->Data().werepigData;
    m_Block->SetDamageSprites(looks.m_werepigDamageSprites);
    // Must come before the event name is built, because the name contains the block's current
    // sound id.
    m_Block->SetSoundId(looks.werepigSoundID);

    const std::string sound = fmt::format("SFX/Characters/{}/Transform", m_Block->SoundId());
    co_await StepStages(1.0f, m_OriginalPigScale, m_OriginalPigScale * SizeMultiplier(), sound);

    // The smoothed scale trails behind its aim, so the exact size is set at the end.
    GetTransform()->SetLocalScale(m_OriginalPigScale * SizeMultiplier());
    m_WereStage = 1.0f;
    SetFaceAnimatorEnabled(true);
    m_Block->SetDefence(m_OriginalDefence * WerepigDefenceMultiplier);
    m_Block->JsonDef()->SetInflatedSprite(looks.m_werepigInflatedSprite);
    m_Block->JsonDef()->Data().scoreGradient = GradientType::Werepig;
    if (const Ref<PigAnimator> face = GetComponentInChildren<PigAnimator>()) {
        // The werepig keeps the face of its last transition sprite, at the size of its block.
        face->SetMutatedState(true);
        face->Rescale(1.0f);
    }
    m_currentRoutine = {};
}

Routine Werepig::TransformBackToPigRoutine()
{
    m_IsWerepig = false;
    // An exact comparison works here because a finished change assigns 1 outright.
    if (m_WereStage == 1.0f) {
        co_await Seconds(TransformDelay);
    }
    CancelPigPuff();
    m_Block->SetMaxStrength(m_OriginalMaxStrength);
    m_Block->SetStrength(m_OriginalMaxStrength);
    m_Block->SetDefence(TransitionDefence);
    m_Block->SetDamageSprites(m_OriginalDamageSprites);
    if (const Ref<PigAnimator> face = GetComponentInChildren<PigAnimator>()) {
        face->SetMutatedState(false);
    }

    // The block still has the werepig's sound id here, so the event comes from that character; the
    // pig's own id returns after the last stage.
    const std::string sound = fmt::format("SFX/Characters/{}/TransformBack", m_Block->SoundId());
    co_await StepStages(0.0f, m_OriginalPigScale * SizeMultiplier(), m_OriginalPigScale, sound);

    GetTransform()->SetLocalScale(m_OriginalPigScale);
    m_WereStage = 0.0f;
    SetFaceAnimatorEnabled(true);
    m_Block->SetDefence(m_OriginalDefence);
    m_Block->SetSoundId(m_Block->JsonDef()->SoundId());
    m_Block->JsonDef()->SetInflatedSprite(m_OriginalInflateSprite);
    m_Block->JsonDef()->Data().scoreGradient = GradientType::Pig;
    m_currentRoutine = {};
}

Routine Werepig::StepStages(float towards, Vec3 startScale, Vec3 targetScale, std::string soundEvent)
{
    // The number of steps between sprites, one less than their count. With one sprite or none, the
    // time below is zero or less, the loop is skipped and the caller sets the final look at once.
    const int stageCount = static_cast<int>(m_Sprites.size()) - 1;
    const float distance = std::abs(towards - m_WereStage);
    // Only the remaining part of the way takes time. With five sprites there are 4 steps;
    // reversing at stage 0.5 leaves 0.5 * 4, so two step times.
    float timeRemaining = distance * static_cast<float>(stageCount) * WerepigTransformStepTime;
    const float stageStep = timeRemaining > 0.0f ? distance / timeRemaining : 0.0f;
    const float direction = towards > m_WereStage ? 1.0f : -1.0f;

    // The face animators are off while the loop below writes the sprite itself; the calling
    // routine turns them on again after the last stage.
    SetFaceAnimatorEnabled(false);
    Vec3 scaleVelocity{};
    const Ref<SpriteRenderer> renderer = m_Block->GetSpriteRenderer();
    while (timeRemaining > 0.0f) {
        const float dt = Time::FixedDeltaTime;
        timeRemaining -= dt;
        m_WereStage = Clamp01(m_WereStage + direction * dt * stageStep);
        // Halves round to even.
        const int index = static_cast<int>(std::nearbyint(m_WereStage * static_cast<float>(stageCount)));
        // The sprite at the starting end is not shown, so the block keeps its present one until
        // the first real step. With 4 steps on the way to werepig, stage 0.1 rounds to index 0 and
        // changes nothing, and stage 0.2 rounds to index 1.
        const int restingIndex = towards > 0.0f ? 0 : stageCount;
        if (index != restingIndex && renderer) {
            const Asset<Sprite>& sprite = m_Sprites[static_cast<std::size_t>(index)].sprite;
            // The loop runs on physics ticks, many of which show the same sprite; the sound is
            // posted only when the picture changes.
            if (renderer->GetSprite() != sprite) {
                AudioWrapper::Instance()->PostEvent(soundEvent, GetGameObject());
            }
            renderer->SetSprite(sprite);
        }
        // Progress is measured over the whole way, not from the point of reversal. Going back from
        // stage 0.6 it starts at 0.4, which aims at the size belonging to that stage and so avoids
        // a jump.
        const float progress = Clamp01(towards > 0.0f ? m_WereStage : 1.0f - m_WereStage);
        const Vec3 aim = startScale + (targetScale - startScale) * progress;
        GetTransform()->SetLocalScale(SmoothDamp(GetTransform()->LocalScale(), aim, scaleVelocity, ScaleSmoothTime,
            std::numeric_limits<float>::infinity(), dt));
        co_await FixedTick();
    }
}

void Werepig::CancelPigPuff() const
{
    if (const Ref<PigPuff> puff = GetComponent<PigPuff>()) {
        // Keeps the present size and face, since the transition sets its own from here.
        puff->Cancel(false);
    }
}

void Werepig::SetFaceAnimatorEnabled(bool enabled) const
{
    if (m_Animator) {
        m_Animator->SetEnabled(enabled);
    }
    if (const Ref<PigAnimator> face = GetComponentInChildren<PigAnimator>()) {
        face->SetEnabled(enabled);
    }
}

} // namespace tarnwick
