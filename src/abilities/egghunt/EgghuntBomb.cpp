/*
 * Runs a timed countdown when activated, showing three poses in turn, and then sets off one
 * explosion. The waiting happens in a routine, so Activate returns at once and the blast comes
 * later, if the model still exists by then.
 */
#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "abilities/explosives/Explosive.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/characters/CharacterAnimator.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "vudid/birds/BirdSprites.h"

namespace tarnwick {

/// Swells through three poses, then blasts everything but its own block.
class EgghuntBomb final : public Explosive {
public:
    void Describe(Fields& fields) override
    {
        Explosive::Describe(fields);
        m_blast.Describe(fields);
        fields.Add("m_particleEffect", m_particleEffect);
    }

    void Activate(GameModelTarnwick& model, const InputActivateBirdPower*) override { StartRoutine(CountDown(&model)); }

    // The flags govern only the sound and the particles; the camera shake and the blast happen in
    // either case.
    void CreateExplosion(GameModelTarnwick& model, bool showEffects, bool playAudio)
    {
        if (playAudio) {
            AbilityTools::PlaySoundAt(
                Position(), model.Options()->IsSpaceLevel ? "SFX/Characters/SpaceDorrow/Ability" : "Run/TNT/Explode");
        }
        // The shake takes the blast's own force, so tuning that value changes both.
        AbilityTools::ShakeCameraByForce(m_blast.force);
        if (showEffects) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                m_particleEffect, Position(), {.scale = EffectScale()});
        }
        m_blast.ApplyToLevel(model, Position(), OwnBlock().Get());
    }

private:
    // The waits are a half, a quarter and a quarter of CollisionTriggerDuration, so they add up to
    // exactly that time: a duration of 2 seconds would give 1, 0.5 and 0.5. The model is held as a
    // Ref because it has to be checked again after the waits.
    Routine CountDown(Ref<GameModelTarnwick> model)
    {
        // Manual mode comes before the first pose, so that the animator leaves the sprites to this
        // routine.
        if (const Ref<CharacterAnimator> animator = GetComponentInChildren<CharacterAnimator>()) {
            animator->SetManual(true);
        }
        ChangeSprite(BirdSprites::SpriteSpecial1);
        co_await Seconds(CollisionTriggerDuration / 2.0f);
        ChangeSprite(BirdSprites::SpriteSpecial2);
        co_await Seconds(CollisionTriggerDuration / 4.0f);
        ChangeSprite(BirdSprites::SpriteSpecial3);
        co_await Seconds(CollisionTriggerDuration / 4.0f);
        if (model) {
            CreateExplosion(*model, true, true);
            ChangeSprite(BirdSprites::SpriteCollision);
        }
    }

    void ChangeSprite(BirdSprites pose) const
    {
        // A missing pose is only logged, so the countdown goes on and the bomb still explodes.
        if (!AbilityTools::ShowPose(*this, pose)) {
            Log::Error("Unable to find additional sprite for {}", EnumName(pose));
        }
    }

    Blast m_blast{.radius = 12.0f, .force = 10000.0f, .damageRadius = 10.0f, .damage = 1000.0f};
    Ref<GameObject> m_particleEffect;
};

REGISTER_COMPONENT(EgghuntBomb);

} // namespace tarnwick
