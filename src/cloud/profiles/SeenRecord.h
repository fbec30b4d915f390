#pragma once

#include "cloud/VuzController.h"

namespace tarnwick {

/// That the player has seen an introduction: kept in a setting on this device, in the profile, or in both.
struct SeenRecord {
    /// Seen by either record. Without a profile to ask, everything counts as seen.
    bool Read() const;
    /// False does not clear the profile's record, unless that is the only one.
    void Write(bool seen) const;
    /// The setting alone.
    bool Preference() const;
    void SetPreference(bool seen) const;
    /// Begins the setting's name: the selected profile's key, or "editor".
    static std::string PlayerPrefix();

    const char* settingSuffix = nullptr;
    /// The profile's record is a member with the operation that sets and saves it, or else one of its `Flags`.
    bool PlayerProfile::*member = nullptr;
    void (VuzController::*markInProfile)() = nullptr;
    const char* flag = nullptr;
};

/// Gives a popup's class the questions about its record.
template <const SeenRecord& Record>
struct ShownOnce {
    static bool CanShow() { return !Record.Read(); }
    static bool IntroductionShown() { return Record.Read(); }
    static void SetIntroductionShown(bool shown) { Record.Write(shown); }
};

} // namespace tarnwick
