/*
 * Keeps player-related settings: a key suffix taken from the selected cloud profile, and a stored
 * switch for the power-up panel.
 */
#include "hud/PlayerSettings.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

namespace {

constexpr const char* PowerUpsMenuKey = "PowerUpsMenuEnabled";

} // namespace

std::string PlayerSuffix()
{
    const Ref<VuzController> cloud = VuzController::Find();
    // An empty name counts as no name, so a key never ends in nothing.
    const bool hasName = cloud && cloud->SelectedProfile() && !cloud->SelectedProfile()->OriginalName.empty();
    return hasName ? cloud->SelectedProfile()->OriginalName : "editor";
}

bool PowerUpsMenuEnabled()
{
    // The default of 1 shows the panel until a choice is stored.
    return KeyValueStore::GetInt(PowerUpsMenuKey, 1) == 1;
}

void SetPowerUpsMenuEnabled(bool enabled)
{
    KeyValueStore::SetInt(PowerUpsMenuKey, enabled ? 1 : 0);
}

} // namespace tarnwick
