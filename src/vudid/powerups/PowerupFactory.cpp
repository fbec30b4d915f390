/*
 * Turns a PowerupId into a live component by looking the id up in a table of recipes. A recipe
 * pairs the id with a template name, which may be empty, and with the function that adds the
 * component. CreatePowerup finds the recipe, has CreateObject make the object under the shared
 * power-up container, then adds the component, gives it its id and initialises it, in that order.
 */
#include "vudid/powerups/PowerupFactory.h"

#include "model/blocks/BlockDefinition.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "vudid/powerups/ExtraBirdPowerups.h"
#include "vudid/powerups/PowerupBirdQuake.h"
#include "vudid/powerups/PowerupFlockOfVudid.h"
#include "vudid/powerups/PowerupHammer.h"
#include "vudid/powerups/PowerupPigPuffer.h"
#include "vudid/powerups/PowerupSuperSeed.h"
#include "vudid/powerups/SlingPowerups.h"

namespace tarnwick {
namespace {

struct Recipe {
    PowerupId id;
    /// In the core bundle; empty for a bare object.
    std::string_view templateName;
    Ref<PowerupBase> (*addComponent)(GameObject&);
};

template <class Powerup>
Ref<PowerupBase> Add(GameObject& object)
{
    return object.AddComponent<Powerup>();
}

// Undefined, Unused1, Unused2 and SpaceVedoroz have no row, so asking for one of them gives an
// empty reference.
constexpr Recipe Recipes[] = {
    {PowerupId::SuperSeed, "SuperSeed", Add<PowerupSuperSeed>},
    {PowerupId::SlingScope, "SlingScope", Add<PowerupSlingScope>},
    {PowerupId::KingSling, "KingSling", Add<PowerupKingSling>},
    {PowerupId::BirdQuake, "BirdQuake", Add<PowerupBirdQuake>},
    {PowerupId::Tnt, "", Add<PowerupTnt>},
    {PowerupId::Vedoroz, "", Add<PowerupVedoroz>},
    {PowerupId::FlockOfVudid, "FlockOfVudid", Add<PowerupFlockOfVudid>},
    {PowerupId::PigPuffer, "PigPuffer", Add<PowerupPigPuffer>},
    {PowerupId::SpaceEgg, "SpaceEgg", Add<PowerupSpaceEgg>},
    {PowerupId::Hammer, "PowerupHammer", Add<PowerupHammer>},
};

Ref<GameObject> CreateObject(const Recipe& recipe)
{
    // The container is made on first use and shared by later power-ups; it is made again if the
    // stored reference has become empty.
    if (!PowerupBase::PowerupContainer()) {
        PowerupBase::SetPowerupContainer(GameObject::Create("Container_Powerups"));
    }
    const Ref<Transform> container = PowerupBase::PowerupContainer()->GetTransform();
    if (recipe.templateName.empty()) {
        return GameObject::Create("Powerup_" + EnumName(recipe.id), container);
    }
    const Ref<GameObject> source = BundleManager::Instance()->GetAssetFromCoreBundle(recipe.templateName);
    return source ? Instantiate(source, container) : nullptr;
}

} // namespace

Ref<PowerupBase> PowerupFactory::CreatePowerup(PowerupId id)
{
    const Recipe* recipe = std::ranges::find(Recipes, id, &Recipe::id);
    const Ref<GameObject> object = recipe != std::end(Recipes) ? CreateObject(*recipe) : nullptr;
    if (!object) {
        return {};
    }
    const Ref<PowerupBase> powerup = recipe->addComponent(*object);
    powerup->SetPowerupId(id);
    // The definition sits on the template. A bare object is created without one, so the Initialize
    // of such a recipe must cope with an empty reference.
    powerup->Initialize(object->GetComponent<BlockDefinition>());
    return powerup;
}

} // namespace tarnwick
