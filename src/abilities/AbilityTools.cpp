/*
 * Gives abilities their common actions on blocks, birds, effects, sound and the camera. The free
 * functions keep no state: they work on what they are handed and reach the factories and the audio
 * through shared instances. `CollisionTrigger` does keep state, a pending flag that its timer
 * shares. Ask `IsDue` before `Start`, because `Start` does not check the flag itself.
 */
#include "abilities/AbilityTools.h"

#include "abilities/ISpecialty.h"
#include "audio/BirdAudioKiller.h"
#include "features/carnival/SkinUtil.h"
#include "framework/helpers/TimeUtil.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraShaker.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace AbilityTools {

void ForEachBlock(GameModelTarnwick& model, const std::function<void(BlockObject&)>& visit)
{
    // Goes by index and reads the size anew each time, since a visit may add blocks, as
    // `SpawnBlock` does, and that could invalidate an iterator. Blocks added at the end are
    // visited too.
    for (std::size_t index = 0; index < model.Blocks().size(); ++index) {
        if (const Ref<BlockObject> block = model.Blocks()[index]; block && block->IsAlive()) {
            visit(*block);
        }
    }
}

Ref<BlockObject> SpawnBlock(GameModelTarnwick& model, std::string_view id, Vec2 position)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(id, position);
    // Callers get an empty reference when the factory makes nothing, and the level manager is left
    // alone.
    if (!object) {
        return {};
    }
    object->SetActive(true);
    const Ref<BlockObject> block = object->GetComponent<BlockObject>();
    model.LevelManager().AddBlock(block);
    return block;
}

void ShakeCamera(float amount)
{
    if (const Ref<CameraShaker> shaker = CameraShaker::Find()) {
        shaker->SetShake(shaker->GetGameObject(), true, amount, CameraShaker::ExplosionShakeTime);
    }
}

void ShakeCameraByForce(float explosionForce)
{
    ShakeCamera(explosionForce / CameraShaker::ExplosionShakeDivider);
}

void PlaySoundAt(Vec2 position, std::string_view eventName)
{
    BirdAudioKiller::Instance()->RegisterEvent(position, eventName);
}

void ShowEffect(const SceneObject& object, Ref<GameObject> effect)
{
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, object.GetTransform()->Position2D(),
        {.particleAmounts = object.GetComponent<BlockDefinition>()->ParticleAmounts()});
}

Ref<GameObject> SpecialParticle(const Bird& bird, Ref<GameObject> fallback)
{
    const Ref<GameObject> costumed = SkinUtil::MaybeParticle(bird.BirdSkin(), "specialParticle");
    return costumed ? costumed : fallback;
}

void Relaunch(Rigidbody2D& body, Vec2 direction, float speedFactor)
{
    constexpr float FullLaunchSpeed = 46.25f;
    // With the old velocity gone, the impulse alone sets the new one. The mass cancels out, so a
    // unit direction and a factor of 0.5 give any body a speed of 23.125.
    body.SetLinearVelocity({});
    body.AddForce(direction * body.Mass() * FullLaunchSpeed * speedFactor, ForceMode2D::Impulse);
}

bool ShowPose(const SceneObject& object, BirdSprites pose)
{
    const std::string key = BlockDefinition::ToAdditionalSprite(pose);
    for (const AdditionalSprite& entry : object.GetComponent<BlockDefinition>()->AdditionalSprites()) {
        if (Strings::EqualsIgnoreCase(entry.key, key)) {
            object.GetComponentInChildren<SpriteRenderer>()->SetSprite(entry.sprite);
            return true;
        }
    }
    // Without an entry for the pose the current sprite stays, and the caller can tell by the
    // result.
    return false;
}

void SeparateNewBird(Ref<Bird> bird, float seconds)
{
    const Ref<GameObject> object = bird->GetGameObject();
    // The layer is set before the object becomes active, so the bird is never active on its former
    // layer.
    object->SetLayer(Layers::NameToLayer("NewBird"));
    object->SetActive(true);
    bird->Invoke(seconds, [object] { object->SetLayer(Layers::NameToLayer("Vudid")); });
}

void SetFlying(Bird& bird, Vec2 velocity)
{
    Rigidbody2D& body = *bird.GetRigidbody2D();
    // Comes before the velocity because Box2D ignores a velocity set on a static body.
    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.SetLinearVelocity(velocity);
    body.SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
}

} // namespace AbilityTools

bool CollisionTrigger::IsDue(const Bird& bird) const
{
    return !*m_isPending && bird.BirdState() == IBird::State::DCollided && bird.Specialty()
        && bird.Specialty()->SpecialtyAvailable();
}

void CollisionTrigger::Start(GameModelTarnwick& model, Ref<Bird> bird, float seconds)
{
    *m_isPending = true;
    // The callback holds its own copy of the `m_isPending` pointer instead of `this`, so it does
    // not reach back into the trigger.
    model.StartTimer(TimeUtil::FloatToMilliseconds(seconds), false, [&model, bird, isPending = m_isPending] {
        *isPending = false;
        // The bird may be gone or finished by the time the timer fires. The flag is cleared before
        // this check, so the trigger does not stay pending either way.
        if (bird && bird->BirdState() != IBird::State::EFinished) {
            bird->TriggerPower(model, nullptr);
        }
    });
}

} // namespace tarnwick
