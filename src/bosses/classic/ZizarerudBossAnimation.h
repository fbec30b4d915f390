#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class Sprite;
class SpriteRenderer;

enum class ZizarerudBossAnimState { Idle = 0, Eating = 1, Bloated = 2, Damaged = 3, Inhale = 4, Exhale = 5 };

/// Shows the eating planet: its frames on the main renderer and, on each overlay renderer, the sprite and place of
/// the same frame. The planet's logic chooses the state and the damage level (0 to 2).
class ZizarerudBossAnimation final : public Component {
public:
    struct ZizarerudBossAnimationSet {
        std::vector<Asset<Sprite>> m_sprites;
        void Describe(Fields& fields);
    };
    struct ZizarerudBossAnimationState {
        ZizarerudBossAnimState m_state = ZizarerudBossAnimState::Idle;
        /// Seconds of scaled time.
        float m_timePerFrame = 0.1f;
        /// One set for each damage level.
        std::vector<ZizarerudBossAnimationSet> m_animationSet;
        void Describe(Fields& fields);
    };
    struct OverlaySprite {
        /// The renderer's local position for this frame.
        Vec2 position = Vec2(0.0f);
        Asset<Sprite> sprite;
        void Describe(Fields& fields);
    };
    struct OverlayAnimationSet {
        std::vector<OverlaySprite> m_sprites;
        void Describe(Fields& fields);
    };
    struct OverlayState {
        ZizarerudBossAnimState m_state = ZizarerudBossAnimState::Idle;
        std::vector<OverlayAnimationSet> m_animationSet;
        void Describe(Fields& fields);
    };
    struct OverlaySlot {
        Ref<SpriteRenderer> m_renderer;
        std::vector<OverlayState> m_states;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void InitAnimation();
    /// Ignored while the planet's object is inactive; otherwise the state starts again from its first frame.
    void SetAnimationState(ZizarerudBossAnimState state, int damageState);
    const ZizarerudBossAnimationState* GetState(ZizarerudBossAnimState state) const;
    void UpdateOverlay(ZizarerudBossAnimState state, int damageState, std::size_t frame);

    ZizarerudBossAnimState CurrentState() const { return m_current; }
    int CurrentDamageState() const { return m_currentDamage; }

private:
    Routine Animate(const ZizarerudBossAnimationState& state, int damageState);

    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<ZizarerudBossAnimationState> m_animationStates;
    std::vector<OverlaySlot> m_overlays;
    RoutineHandle m_animationRoutineReference;
    ZizarerudBossAnimState m_current = ZizarerudBossAnimState::Idle;
    int m_currentDamage = 0;
};

} // namespace tarnwick
