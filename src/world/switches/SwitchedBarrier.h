#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class BoxCollider2D;
class Sprite;
class SpriteRenderer;

/// What moon doors and magnetic gates share: two end pieces the block's `Distance` above and below its centre, a
/// stretched barrier between them, and a change between open and closed 1 s after a switch, with a sound and smoke.
/// A type is a number: 0 stays closed and ignores every switch.
class SwitchedBarrier : public Component {
public:
    static constexpr float SmokeEffectScaleX = 3.0f;
    static constexpr float SwitchDelay = 1.0f;
    static constexpr float WaitDuringEffect = 0.25f;

    bool IsOpen() const { return m_IsOpen; }
    int BarrierType() const { return m_Type; }
    /// Back to the state of the level's start: closed, or open for the type that starts open.
    void Reset();

protected:
    /// Names the fields as the subclass calls them.
    void DescribeParts(Fields& fields, std::string_view spriteRenderer, std::string_view top, std::string_view bottom);
    /// Finds its parts and reads its type; then `Reset`.
    void Setup(int typeFromId, int openAtStart, std::optional<Vec2> smokeAmounts);
    /// A switch towards `target`: barriers of that type open, the others close.
    void SwitchTowards(int target);

private:
    Routine Transition(int target);
    void ShowState();
    void SetEndDistance();
    void SetBarrierSpriteBounds();
    void SetSmokeEffectBounds();
    void PlaySmoke() const;

    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<Transform> m_Top;
    Ref<Transform> m_Bottom;
    Ref<BlockObject> m_Block;
    Ref<BoxCollider2D> m_Collider;
    Asset<Sprite> m_Sprite;
    bool m_IsOpen = false;
    int m_SmokeParticlesAmount = 40;
    float m_SmokeEffectSizeY = 6.0f;
    int m_Type = 0;
    int m_OpenAtStart = 0;
    std::optional<Vec2> m_SmokeAmounts;
    RoutineHandle m_currentRoutine;
};

} // namespace tarnwick
