#pragma once

#include "abilities/gravity/AntiGravity.h"

namespace tarnwick {

class Fields;
class Rigidbody2D;
class SpriteRenderer;

enum class AntiGravityEffectMode { ZeroGravity, GravityLift };

/// What a gravity burst does to the blocks round it.
struct GravityBurst {
    float radius = 5.0f;
    float liftDuration = 2.0f;
    /// Added to a slow block's upward speed each step.
    float liftForce = 2.8f;
    float liftEndDamage = 1.0f;
    AntiGravity::GlowSettings glow;

    /// "gravityBurstRadius" and the rest, as the abilities that take a light beam's gravity charge name them.
    void Describe(Fields& fields);
};

/// Makes the block that it is added to glow, and float or rise, for a time. Then it removes itself.
class AntiGravityEffect final : public BlockBehaviour {
public:
    static constexpr std::string_view GlowChildName = "AntiGravGlow";
    static constexpr std::string_view GlowFadingName = "AntiGravGlowFading";

    /// The block's running effect. One that has ended stays on the object until the frame is over.
    static Ref<AntiGravityEffect> On(const BlockObject& block);

    void Apply(float duration, const AntiGravity::GlowSettings& glow, Vec2 liftGravity, float effectEndDamage,
        AntiGravityEffectMode mode);
    void Deactivate();
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnDelete(GameModelTarnwick&) override { Deactivate(); }

private:
    void AddGlows();
    bool WantsGlow(const SpriteRenderer& renderer) const;
    void AddGlow(const SpriteRenderer& source);
    void FadeOut(Ref<SpriteRenderer> glow) const;

    /// Empty once the effect has ended.
    Ref<BlockObject> m_self;
    Ref<Rigidbody2D> m_rb;
    float m_duration = 0.0f;
    float m_originalGravity = 1.0f;
    AntiGravity::GlowSettings m_glow;
    AntiGravityEffectMode m_effectMode = AntiGravityEffectMode::ZeroGravity;
    Vec2 m_liftGravity;
    float m_effectEndDamage = 0.0f;
    std::vector<Ref<SpriteRenderer>> m_glows;
};

} // namespace tarnwick
