#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class PigAnimator;

/// A shaman pig's spell: a coloured aura round it. Bling pigs inside it turn tough while it lasts; once the shaman's
/// strength is gone the aura shrinks away in a second and lets them go.
class BlingShamanPig final : public Component {
public:
    static constexpr float ShrinkDuration = 1.0f;
    static constexpr Color AuraColor{0.8353f, 0.4039f, 0.7904f, 1.0f};

    /// Raised when the aura ends.
    Event<> Deactivated;

    void Describe(Fields& fields) override;
    void UpdateAuraScale();
    float AuraScale() const { return m_auraScale; }
    bool IsShrinking() const { return m_shrinking; }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void ShowAura();
    void ApplyAuraSorting() const;
    void ApplyAuraColor() const;
    void ReadAuraScale();
    Routine ShrinkAura();

    Ref<GameObject> m_spellVisuals;
    Ref<GameObject> m_glowEffect;
    Ref<BlockObject> m_block;
    float m_auraScale = 1.0f;
    bool m_shrinking = false;
    Ref<GameObject> m_vfx;
};

/// A pig that a shaman's aura "blings": it wears its jewellery and is four times as tough, with five times the defence,
/// while it stands inside.
class BlingPig final : public Component {
public:
    static constexpr float BlingPigHealthMultiplier = 4.0f;
    static constexpr float BlingPigDefenceMultiplier = 5.0f;
    /// Seconds: a pig that is inside an aura as the level starts is blinged this long after its contact.
    static constexpr float LevelStartTransformDelay = 1.0f;
    static constexpr float LevelStartGraceWindow = 0.5f;
    static constexpr std::string_view TransformEffectName = "smokeBuff";

    void Describe(Fields& fields) override;
    bool IsBlinged() const { return m_isBlingPig; }
    bool IsPending() const { return m_delayedTransform.IsRunning(); }

    void OnSpellAreaEnter();
    void OnSpellAreaExit();

private:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void InitializeDecorations();
    void OnShamanDeactivated();
    void ClearShamanSubscription();
    void OnBlockDamaged(float damage);
    Routine DelayedTransform();
    void TransformIntoBlingPig();
    void TransformBackToPig();
    void PlayTransformEffect() const;
    void CancelPigPuff() const;

    Ref<BlockObject> m_block;
    bool m_isBlingPig = false;
    Ref<PigAnimator> m_pigAnimator;
    float m_originalDefence = 0.0f;
    float m_originalMaxStrength = 0.0f;
    float m_startTime = 0.0f;
    RoutineHandle m_delayedTransform;
    Ref<GameObject> m_decoBlock;
    Ref<GameObject> m_decoNoseRing;
    Ref<GameObject> m_decoEarRing;
    Ref<GameObject> m_decoNecklace;
    Ref<GameObject> m_decoNecklace2;
    Ref<GameObject> m_decoHeadband;
    Ref<BlingShamanPig> m_shamanAura;
    ListenerId m_shamanListener{};
};

} // namespace tarnwick
