/*
 * Switches a block's character between open eyes and a blink on a timer, and shows a smile or fear
 * on request. SetState stores a state with its duration, Update counts that down, and SetSprite
 * turns the state into a sprite of the block's current damage stage. Initialize has to come first,
 * since it finds the block that the other methods read.
 */
#include "model/characters/CharacterAnimator.h"

#include "audio/CharacterAnimationAudio.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

namespace {

// The shortest and the longest time of each state, in seconds.
constexpr Vec2 OpenEyesTime{0.1f, 3.1f};
constexpr Vec2 BlinkTime{0.1f, 0.5f};
constexpr Vec2 FadingSmileTime{0.1f, 1.6f};
constexpr Vec2 FearTime{1.0f, 1.5f};

float Draw(Vec2 range)
{
    return CharacterAnimator::SetDuration(range.x, range.y);
}

} // namespace

bool CharacterAnimator::ShouldAnimate(std::string_view blockId)
{
    return Strings::Contains(blockId, "Piglette") || Strings::Contains(blockId, "BirbBlock");
}

float CharacterAnimator::SetDuration(float minimum, float maximum)
{
    return Random::Cosmetic().Range(minimum, maximum);
}

void CharacterAnimator::Initialize(Ref<BlockDefinition> definition)
{
    m_blockObject = GetComponentInParent<BlockObject>();
    m_definition = definition;
    m_currentState = CharacterState::Default;
    m_animTimer = Draw(OpenEyesTime);
    m_manual = false;
    // Relative to the present position, so a second call would move the object one more unit along
    // z.
    GetTransform()->SetPosition(GetTransform()->Position() - Vec3(0.0f, 0.0f, 1.0f));
}

void CharacterAnimator::Update()
{
    if (m_manual) {
        return;
    }
    m_animTimer -= Time::DeltaTime();
    // An infinite timer stays infinite after the subtraction, which is how a smile lasts until
    // SetSmileState(false).
    if (m_animTimer >= 0.0f) {
        return;
    }
    if (m_currentState == CharacterState::Blink) {
        SetState(CharacterState::Default, Draw(OpenEyesTime));
    } else {
        // Smile and Fear end here too, so they pass through a blink before the eyes open again.
        SetState(CharacterState::Blink, Draw(BlinkTime));
        Say("Blink");
    }
}

void CharacterAnimator::SetSmileState(bool enable)
{
    if (enable) {
        SetState(CharacterState::Smile, Infinity);
        Say("Laugh");
    } else {
        // The smile stays on the face for another 0.1 to 1.6 seconds; Update then ends it with a
        // blink.
        m_animTimer = Draw(FadingSmileTime);
    }
}

void CharacterAnimator::SetFearState()
{
    SetState(CharacterState::Fear, Draw(FearTime));
    Say("Fear");
}

void CharacterAnimator::SetState(CharacterState state, float duration)
{
    m_currentState = state;
    m_animTimer = duration;
    UpdateSprite();
}

void CharacterAnimator::DoReset()
{
    m_manual = false;
    // The state itself is kept. With nothing left on the timer, the next Update in which time
    // passes changes it, for example from Smile to Blink.
    m_animTimer = 0.0f;
    UpdateSprite();
}

void CharacterAnimator::SetSprite(CharacterState state)
{
    if (!m_definition || !m_blockObject || !m_blockObject->GetSpriteRenderer()) {
        return;
    }
    const DamageSprite& sprites = m_blockObject->CurrentDamageSprite();
    // Has to be tested before MaybeOverrideSprite, which would turn the smile of a frozen block
    // into the plain Frozen state.
    const bool smilesInIce = m_blockObject->IsFrozen() && state == CharacterState::Smile && sprites.frozenSmileSprite;
    const Asset<Sprite> sprite = smilesInIce ? sprites.frozenSmileSprite : SpriteFor(MaybeOverrideSprite(state));
    // A state without a sprite of its own falls back to the plain one of this damage stage. If
    // that is missing too, the renderer keeps what it shows.
    if (sprite || sprites.sprite) {
        m_blockObject->GetSpriteRenderer()->SetSprite(sprite ? sprite : sprites.sprite);
    }
}

Asset<Sprite> CharacterAnimator::SpriteFor(CharacterState state) const
{
    const DamageSprite& sprites = m_blockObject->CurrentDamageSprite();
    switch (state) {
    // Leaves the switch for the plain sprite at the end.
    case CharacterState::Default:
        break;
    case CharacterState::Blink:
        return sprites.blinkSprite;
    case CharacterState::Smile:
        return sprites.smileSprite;
    case CharacterState::Fear:
        return sprites.fearSprite;
    case CharacterState::Frozen:
        return sprites.frozenSprite;
    case CharacterState::Inflated:
        return m_definition->InflatedSprite();
    case CharacterState::Mutated:
        return m_definition->MutatedSprite();
    }
    return sprites.sprite;
}

bool CharacterAnimator::CanFreeze() const
{
    return m_blockObject && m_blockObject->CurrentDamageSprite().frozenSprite;
}

CharacterState CharacterAnimator::MaybeOverrideSprite(CharacterState desired) const
{
    switch (m_blockObject->GetAlteredState()) {
    case AlteredState::Normal:
        break;
    case AlteredState::Frozen:
        return CharacterState::Frozen;
    case AlteredState::Inflated:
        return CharacterState::Inflated;
    case AlteredState::Mutated:
        return CharacterState::Mutated;
    }
    return desired;
}

void CharacterAnimator::Say(std::string_view word)
{
    CharacterAnimationAudio::AnimationStarted(word, GetGameObject(), m_blockObject->SoundId());
}

} // namespace tarnwick
