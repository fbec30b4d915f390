/*
 * Combines a device setting and a mark in the cloud profile into one answer about an introduction.
 * Reading accepts either record, while writing stores the setting first and then touches the
 * profile if there is one.
 */
#include "cloud/profiles/SeenRecord.h"

#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

namespace {

PlayerProfilePtr SelectedProfile()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud ? cloud->SelectedProfile() : nullptr;
}

} // namespace

bool SeenRecord::Read() const
{
    // A flag takes precedence. Without one, member has to be set, because it is dereferenced
    // below.
    if (flag != nullptr) {
        const Ref<VuzController> cloud = VuzController::Find();
        return !cloud || cloud->CheckProfileFlag(flag) || Preference();
    }
    const PlayerProfilePtr profile = SelectedProfile();
    return !profile || (*profile).*member || Preference();
}

void SeenRecord::Write(bool seen) const
{
    SetPreference(seen);
    const PlayerProfilePtr profile = SelectedProfile();
    if (!profile || (!seen && settingSuffix != nullptr)) {
        return;
    }
    if (flag != nullptr) {
        VuzController::Instance()->UpdateProfileFlags(flag, seen);
    } else if (!((*profile).*member)) {
        std::invoke(markInProfile, *VuzController::Instance());
    }
}

bool SeenRecord::Preference() const
{
    return settingSuffix != nullptr && KeyValueStore::GetInt(PlayerPrefix() + settingSuffix) == 1;
}

void SeenRecord::SetPreference(bool seen) const
{
    if (settingSuffix != nullptr) {
        KeyValueStore::SetInt(PlayerPrefix() + settingSuffix, seen ? 1 : 0);
    }
}

std::string SeenRecord::PlayerPrefix()
{
    const PlayerProfilePtr profile = SelectedProfile();
    // With the key "Player 42" and the suffix "Intro", the setting is called "Player 42Intro".
    return profile && !profile->OriginalName.empty() ? profile->OriginalName : "editor";
}

} // namespace tarnwick
