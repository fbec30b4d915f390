/*
 * Puts a crate or a guest bird into the slingshot. The crate is added in one go, while a guest
 * takes two phases: AddGuest pauses the input and swaps the bird in, and Disable resumes the input
 * and lets the guest greet. m_splash decides the time between them: with a splash GetDurationMs
 * gives 1000 ms, without one 0, and the controller then ends the power-up right after Activate.
 * Initialize must therefore have run before Activate.
 */
#include "vudid/powerups/ExtraBirdPowerups.h"

#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "view/input/InputManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

constexpr float GreetingDelay = 0.2f;

} // namespace

REGISTER_COMPONENT(PowerupTnt);
REGISTER_COMPONENT(PowerupVedoroz);
REGISTER_COMPONENT(PowerupSpaceEgg);

void PowerupTnt::Activate(GameModelTarnwick& model)
{
    const Ref<GameObject> crate = BlockFactory::Instance()->CreateTntPowerUp();
    if (!crate) {
        Log::Error("PowerupTNT Activate failed: CreateTNTPowerUp returned null gameobject");
        return;
    }
    const Ref<Bird> bird = crate->GetComponent<Bird>();
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/BoomboxActivate");
    // Mere decoration: if the effect fails, the crate still joins the birds.
    if (!EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            bird->JsonDef()->FindParticleByName("boomBoxActivation"), model.Slingshot()->GetPosition(),
            {.particleAmounts = Vec2(1.0f)})) {
        Log::Warning("PowerupTNT failed to GenerateParticleEffect");
    }
    model.AddBird(bird, GameModelTarnwick::BirdAddMode::Additional);
}

void GuestBirdPowerup::AddGuest(GameModelTarnwick& model, const std::string& birdName, std::string_view greeting)
{
    SlingshotInputManager::Instance()->ResetSling();
    // This pause lasts until Disable, so whatever ends the power-up has to go through there, or
    // the input stays blocked.
    InputManager::Instance()->SetPaused(true);
    m_bird = model.CreateAndReplaceBird(birdName, GameModelTarnwick::BirdAddMode::Additional);
    m_greeting = greeting;
}

void GuestBirdPowerup::Disable(GameModelTarnwick&)
{
    Destroy(m_splash);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->SetPaused(false);
    }
    // Empty if Activate has not run or no bird was made; there is then nobody to greet.
    if (m_bird) {
        PlayAppearEffects(*m_bird);
    }
}

void GuestBirdPowerup::PlayAppearEffects(const Bird& bird) const
{
    AudioWrapper::Instance()->PostEvent(m_greeting, GreetingDelay);
    for (const Ref<GameObject>& effect : {bird.SecondaryCollisionParticle(), bird.TertiaryCollisionParticle()}) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            effect, bird.GetPosition(), {.particleAmounts = bird.JsonDef()->ParticleAmounts()});
    }
}

void PowerupVedoroz::Initialize(Ref<BlockDefinition>)
{
    const bool isSpace = GameController::Instance()->Options()->IsSpaceLevel;
    const Ref<GameObject> splash = EffectFactory::Instance()->VedorozSplash(isSpace);
    // Without a template m_splash stays empty, so the guest arrives with no wait and without the
    // activation sound.
    if (!splash) {
        Log::Warning("The template of the vedoroz splash could not be initialised");
        return;
    }
    m_splash = Instantiate(splash);
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/VedorozActivate");
}

void PowerupVedoroz::Activate(GameModelTarnwick& model)
{
    AddGuest(
        model, model.Options()->IsSpaceLevel ? "SpaceVedorozBird" : "VedorozBird", "SFX/Characters/Vedoroz/Select");
}

void PowerupSpaceEgg::Activate(GameModelTarnwick& model)
{
    AddGuest(model, "BirdAntennaEgg", "SFX/Characters/SpaceEgg/Select");
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/SpaceEggActivate");
}

} // namespace tarnwick
