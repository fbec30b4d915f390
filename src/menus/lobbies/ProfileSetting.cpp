/*
 * Reads and writes whole numbers in the key-value store under a key built afresh on each call, so
 * switching profiles switches values.
 */
#include "menus/lobbies/ProfileSetting.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

namespace {

std::string KeyOf(const ProfileSetting& setting)
{
    // Without a selected profile the key is the bare suffix.
    const PlayerProfilePtr& profile = VuzController::Instance()->SelectedProfile();
    return (profile ? profile->OriginalName : "") + setting.suffix;
}

} // namespace

int ProfileSetting::Get() const
{
    return KeyValueStore::GetInt(KeyOf(*this), fallback);
}

void ProfileSetting::Set(int value) const
{
    KeyValueStore::SetInt(KeyOf(*this), value);
}

} // namespace tarnwick
