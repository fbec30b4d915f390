/*
 * Small components that each answer one engine callback: four post a sound event on their own
 * object, and Extinguish changes its block's state when it touches water. The trampoline, turbine
 * and steam sounds first ask IsControllableObject, which judges the other object by the material
 * of its BlockDefinition. They keep no state, so a second qualifying contact posts the event
 * again.
 */
#include "world/machines/WorldSounds.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/scenery/LevelWater.h"
#include "world/fields/WaterField.h"

namespace tarnwick {

REGISTER_COMPONENT(Extinguish);
REGISTER_COMPONENT(MosquitoWingsAudio);
REGISTER_COMPONENT(TrampolineAudio);
REGISTER_COMPONENT(WindTurbineAudio);
REGISTER_COMPONENT(SteamAudioEffect);

namespace {

// A collider can sit on a different object from the rigidbody that moves it. The body's object is
// preferred, since the BlockDefinition is then looked up there; a collider without a body answers
// with its own object.
Ref<GameObject> OwnerOf(const Collider2D& collider)
{
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    return body ? body->GetGameObject() : collider.GetGameObject();
}

} // namespace

bool IsControllableObject(const GameObject& object)
{
    // An object with no definition, or a definition with no material, counts as not launched.
    const Ref<BlockDefinition> definition = object.GetComponent<BlockDefinition>();
    return definition && definition->Material() && definition->Material()->controllable;
}

void Extinguish::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (!other) {
        return;
    }
    const Ref<GameObject> object = other->GetGameObject();
    if (!object->GetComponent<WaterField>() && !object->GetComponent<LevelWater>()) {
        return;
    }
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->SetExtinguishState();
    }
}

void MosquitoWingsAudio::OnDisable()
{
    AudioWrapper::Instance()->PostEvent(WingsOffSound, GetGameObject());
}

void TrampolineAudio::OnCollisionEnter2D(const Collision2D& collision)
{
    if (collision.gameObject && IsControllableObject(*collision.gameObject)) {
        AudioWrapper::Instance()->PostEvent(HitSound, GetGameObject());
    }
}

void WindTurbineAudio::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (other && IsControllableObject(*OwnerOf(*other))) {
        AudioWrapper::Instance()->PostEvent(ActivateSound, GetGameObject());
    }
}

void SteamAudioEffect::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (other && IsControllableObject(*other->GetGameObject())) {
        AudioWrapper::Instance()->PostEvent(BurstSound, GetGameObject());
    }
}

} // namespace tarnwick
