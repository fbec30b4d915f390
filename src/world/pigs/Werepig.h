#pragma once

#include "model/blocks/BlockSprites.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class CharacterAnimator;

/// A pig that grows into a much tougher werepig when a moon orb breaks and shrinks back when a dark one does. It steps
/// through the transition sprites of its definition's werepig data while its size follows.
class Werepig final : public Component {
public:
    static constexpr float WerepigHealthMultiplier = 3.0f;
    static constexpr float WerepigDefenceMultiplier = 5.0f;
    static constexpr float WerepigSizeMultiplier = 1.2f;
    static constexpr float BossWerepigSizeMultiplier = 2.0f;
    /// Seconds for which each transition sprite shows.
    static constexpr float WerepigTransformStepTime = 0.2f;
    /// Seconds of waiting before a change that starts from a finished state.
    static constexpr float TransformDelay = 1.0f;
    /// The defence while it changes, either way.
    static constexpr float TransitionDefence = 5000.0f;

    float SizeMultiplier() const { return m_BossLevelWerepig ? BossWerepigSizeMultiplier : WerepigSizeMultiplier; }
    bool IsTransforming() const { return m_currentRoutine.IsRunning(); }
    bool IsWerepig() const { return m_IsWerepig; }
    /// 0 is a pig, 1 a werepig.
    float WereStage() const { return m_WereStage; }

    void MoonOrbDestroyed();
    void DarkMoonOrbDestroyed();
    void ExitedFromLevel();
    /// The werepig of the boss level: twice as large, pinned by a hinge, and it never turns back.
    void SetAsBossLevelWerepig();

private:
    void Start() override;
    void CheckAttachedSliderJoints();
    bool CanTransform() const;
    void StartTransitionRoutine(Routine routine);
    Routine TransformIntoWerepigRoutine();
    Routine TransformBackToPigRoutine();
    /// Steps the stage towards `towards` (0 or 1) and shows its sprite, growing or shrinking between the two scales.
    Routine StepStages(float towards, Vec3 startScale, Vec3 targetScale, std::string soundEvent);
    void CancelPigPuff() const;
    void SetFaceAnimatorEnabled(bool enabled) const;

    Ref<BlockObject> m_Block;
    float m_OriginalMaxStrength = 0.0f;
    float m_OriginalDefence = 0.0f;
    Vec3 m_OriginalPigScale{1.0f};
    std::vector<AdditionalSprite> m_Sprites;
    bool m_hasSprites = false;
    std::vector<DamageSprite> m_OriginalDamageSprites;
    Asset<Sprite> m_OriginalInflateSprite;
    bool m_IsWerepig = false;
    float m_WereStage = 0.0f;
    RoutineHandle m_currentRoutine;
    Ref<CharacterAnimator> m_Animator;
    bool m_BossLevelWerepig = false;
};

} // namespace tarnwick
