#pragma once

#include "framework/runtime/Singleton.h"

#include <map>
#include <variant>

namespace tarnwick {

/// The numbered player settings, kept in the key-value store. Using one as the wrong type logs an error.
class SettingsManager final : public Singleton<SettingsManager> {
public:
    /// The numbers are part of the stored keys.
    enum class Setting {
        SfxDisabled,
        MusicDisabled,
        SlingshotType,
        CameraZoom,
        Language,
        Locale,
        LastWheelDisplayTime,
        LastPiggyTowerFloor,
        ClientSessionCounter,
        TermsAndConditionsAccepted,
        AppLaunchCount,
        NotificationPermissionDialogState,
        AccountPreferences,
    };

    int GetInt(Setting id) const;
    void SetInt(Setting id, int value);
    /// A setting that was never set reads as the empty text, not as the default.
    std::string GetString(Setting id, const std::string& defaultValue = {}) const;
    void SetString(Setting id, const std::string& value);

    /// `T` is `int` or `std::string`; the wrong one throws.
    template <class T>
    T GetValue(Setting id, T defaultValue) const
    {
        const auto cached = m_cache.find(id);
        return cached == m_cache.end() ? defaultValue : std::get<T>(cached->second);
    }

    static std::string GetKeyName(Setting id);

private:
    void Awake() override;

    std::map<Setting, std::variant<int, std::string>> m_cache;
};

} // namespace tarnwick
