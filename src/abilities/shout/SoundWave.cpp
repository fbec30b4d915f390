#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "audio/AudioWrapper.h"
#include "audio/CharacterAnimationAudio.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

/// A shout that makes the pigs near by jump, and those up to twice as far away squeal.
class SoundWave final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    void Startle(BlockObject& pig) const;

    float m_soundRadius = 0.0f;
    /// An impulse, so small pigs jump higher.
    float m_soundForce = 0.0f;
    Ref<GameObject> m_defaultEffect;
};

REGISTER_COMPONENT(SoundWave);

void SoundWave::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("soundRadius", m_soundRadius);
    fields.Add("soundForce", m_soundForce);
    fields.Add("defaultEffect", m_defaultEffect);
}

void SoundWave::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Bird& bird = *GetComponent<Bird>();
    PlaySound(bird.GetSoundId());
    AbilityTools::ShowEffect(*this, AbilityTools::SpecialParticle(bird, m_defaultEffect));
    for (const Ref<BlockObject>& pig : model.LevelManager().Pigs()) {
        if (pig && pig->IsAlive()) {
            Startle(*pig);
        }
    }
}

void SoundWave::Startle(BlockObject& pig) const
{
    const float distance = Distance(GetTransform()->Position2D(), pig.Position());
    // A goal without a voice, such as a boss's machine or a balloon, does not squeal.
    const std::string& soundId = pig.JsonDef()->SoundId();
    if (distance < 2.0f * m_soundRadius && CharacterAnimationAudio::HasVoice(soundId)) {
        const std::string voice = CharacterAnimationAudio::GetCharacterAudioEventBasePath(soundId);
        AudioWrapper::Instance()->PostEvent(voice + "Squeal", pig.GetGameObject());
    }
    if (distance < m_soundRadius) {
        pig.Body()->AddForce(pig.GetTransform()->Up() * m_soundForce, ForceMode2D::Impulse);
    }
}

} // namespace tarnwick
