/*
 * Keeps the settings in a cache that Awake fills from the key-value store; reads come from the
 * cache and writes go to both. TypeOf decides the type of each setting, and the typed getters and
 * setters check it through CheckType before they touch a value. GetValue in the header skips that
 * check.
 */
#include "framework/shell/SettingsManager.h"

#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

REGISTER_COMPONENT(SettingsManager);

namespace {

using Setting = SettingsManager::Setting;

enum class SettingType { Boolean, Int32, String };

// A new setting needs a case here. Without one, Awake reads it as a number and the typed accessors
// refuse it.
std::optional<SettingType> TypeOf(Setting id)
{
    switch (id) {
    case Setting::SfxDisabled:
    case Setting::MusicDisabled:
        return SettingType::Boolean;
    case Setting::Language:
    case Setting::Locale:
    case Setting::LastWheelDisplayTime:
    case Setting::AccountPreferences:
        return SettingType::String;
    case Setting::SlingshotType:
    case Setting::CameraZoom:
    case Setting::LastPiggyTowerFloor:
    case Setting::ClientSessionCounter:
    case Setting::TermsAndConditionsAccepted:
    case Setting::AppLaunchCount:
    case Setting::NotificationPermissionDialogState:
        return SettingType::Int32;
    }
    return std::nullopt;
}

bool CheckType(Setting id, SettingType requested)
{
    const std::optional<SettingType> declared = TypeOf(id);
    if (!declared) {
        Log::Error("No type defined for setting {}", EnumName(id));
    } else if (declared != requested) {
        Log::Error("Trying to access setting {}({}) as {}", EnumName(id), EnumName(*declared), EnumName(requested));
    }
    // An empty optional equals no type, so an undeclared setting is refused as well.
    return declared == requested;
}

} // namespace

int SettingsManager::GetInt(Setting id) const
{
    // Boolean settings are refused too: GetInt for MusicDisabled logs an error and gives 0,
    // whereas GetValue with `int` reads the cached number.
    return CheckType(id, SettingType::Int32) ? GetValue(id, 0) : 0;
}

void SettingsManager::SetInt(Setting id, int value)
{
    if (CheckType(id, SettingType::Int32)) {
        KeyValueStore::SetInt(GetKeyName(id), value);
        m_cache[id] = value;
    }
}

std::string SettingsManager::GetString(Setting id, const std::string& defaultValue) const
{
    // The wrong type gives the empty text, not `defaultValue`.
    return CheckType(id, SettingType::String) ? GetValue(id, defaultValue) : "";
}

void SettingsManager::SetString(Setting id, const std::string& value)
{
    if (CheckType(id, SettingType::String)) {
        KeyValueStore::SetString(GetKeyName(id), value);
        m_cache[id] = value;
    }
}

std::string SettingsManager::GetKeyName(Setting id)
{
    // Language is the fifth enumerator, number 4, so its key is Setting_4.
    return fmt::format("Setting_{}", static_cast<int>(id));
}

void SettingsManager::Awake()
{
    SetSingletonName();
    // Afterwards each setting has an entry of its stored type, booleans as numbers, so GetValue
    // uses its default only before this has run.
    for (const Setting id : EnumValues<Setting>()) {
        if (TypeOf(id) == SettingType::String) {
            m_cache[id] = KeyValueStore::GetString(GetKeyName(id));
        } else {
            m_cache[id] = KeyValueStore::GetInt(GetKeyName(id));
        }
    }
}

} // namespace tarnwick
