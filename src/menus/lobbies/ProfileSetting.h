#pragma once

#include <string>

namespace tarnwick {

/// A number in this device's settings that each profile has for itself.
struct ProfileSetting {
    /// The key is the selected profile's original name followed by this.
    std::string suffix;
    int fallback = 0;

    int Get() const;
    void Set(int value) const;
    bool IsOn() const { return Get() == 1; }
    void SetOn(bool on) const { Set(on ? 1 : 0); }
};

} // namespace tarnwick
