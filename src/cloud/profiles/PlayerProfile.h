#pragma once

#include "platform/core/Version.h"
#include "platform/time/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;

/// The level that a profile played last; episode and level are -1 when there is none.
struct LastPlayedLevel {
    int episode = -1;
    /// Counted from 1.
    int level = -1;
    /// The level was started and never finished.
    bool quit = false;

    bool operator==(const LastPlayedLevel&) const = default;
};

/// One of the players of an account. Its progress lives in a zone of its own; this is what the others may see of it,
/// and what it has been shown already.
struct PlayerProfile {
    /// The key of the profile's document, zone and settings; fixed at its creation.
    std::string OriginalName;
    std::string PlayerName;
    std::string Avatar;
    DateTime LastTimePlayed;
    /// The version whose news the player has seen.
    Version LastVersionPlayed;
    int LevelsPassed = 0;
    /// The keys of single events that have been handled.
    std::vector<std::string> Flags;
    std::vector<std::string> BirdTutorials;
    int CurrentStars = 0;
    int CurrentFeathers = 0;
    int CurrentPlayerLevel = 1;
    int CurrentPlayerExperience = 0;
    DateTime BeakImpactPageVisitTime;
    /// Episode, level, quit flag and Unix seconds, joined by "_".
    std::string LastPlayedLevelString;
    bool DefaultTutorial = false;
    bool TvOSTutorial = false;
    bool DiscordInvitationShown = false;
    bool ProfileSwitchTutorial = false;
    bool WinterEventIntroductionShown = false;
    bool WinterEventEndPopupShown = false;
    bool BeakImpact2LevelsPageVisited = false;
    bool BeakImpact2UnlockPopupShown = false;
    bool LeaderboardTutorialShown = false;
    bool MirrorWorldsTutorialShown = false;
    bool MirrorWorldsUnlockPopupShown = false;
    bool HowToPlayTutorialShown = false;
    bool MainMenuVisited = false;
    bool SpecialAbilitiesTutorialShown = false;
    bool DangerZoneBossTutorialShown = false;
    bool EggHuntHowToPlayTutorialShown = false;

    /// The newer of this record's last played level and the one in the stored settings, which it then adopts.
    LastPlayedLevel LastPlayedData();
    /// The stored setting that mirrors `LastPlayedLevelString`.
    std::string LastPlayedLevelKey() const { return "last_playey_level_" + OriginalName; }
    /// Takes the larger of each total.
    void TakeBestTotalsOf(const PlayerProfile& other);
    /// Takes the totals, flags and tutorials that the cloud's copy of this profile has gained.
    void Absorb(const PlayerProfile& cloud);
    void Describe(Fields& fields);
};

using PlayerProfilePtr = std::shared_ptr<PlayerProfile>;
using PlayerProfiles = std::vector<PlayerProfilePtr>;

} // namespace tarnwick
