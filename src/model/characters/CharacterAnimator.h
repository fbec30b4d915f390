#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockDefinition;
class BlockObject;
class Sprite;

enum class CharacterState { Default, Blink, Smile, Fear, Frozen, Inflated, Mutated };

/// Animates a character that has one whole sprite for each state, taken from its block's damage sprites.
class CharacterAnimator final : public Component {
public:
    static bool ShouldAnimate(std::string_view blockId);

    void Initialize(Ref<BlockDefinition> definition);
    /// While it is set, the character changes its state only when told to.
    bool Manual() const { return m_manual; }
    void SetManual(bool manual) { m_manual = manual; }

    void SetSmileState(bool enable);
    void SetFearState();
    void SetState(CharacterState state, float duration);
    void DoReset();
    void UpdateSprite() { SetSprite(m_currentState); }
    void SetSprite(CharacterState state);
    bool CanFreeze() const;
    /// The block's altered state when it has one, else `desired`.
    CharacterState MaybeOverrideSprite(CharacterState desired) const;
    static float SetDuration(float minimum, float maximum);

private:
    void Update() override;
    Asset<Sprite> SpriteFor(CharacterState state) const;
    void Say(std::string_view word);

    Ref<BlockObject> m_blockObject;
    Ref<BlockDefinition> m_definition;
    float m_animTimer = 0.0f;
    CharacterState m_currentState = CharacterState::Default;
    bool m_manual = false;
};

} // namespace tarnwick
