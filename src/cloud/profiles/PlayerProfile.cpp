/*
 * Reconciles the copies of one player's record: the last played level with the one mirrored in the
 * settings, and the totals, keys and shown flags with the cloud's copy. The last played level is
 * kept as one text split at "_", whose fourth part, a time, decides which copy is newer. Absorbing
 * the cloud's copy never takes anything away: totals keep the larger value, key lists are united
 * and shown flags are or-ed. The settings and the cloud's copy are only read here; this record is
 * what changes.
 */
#include "cloud/profiles/PlayerProfile.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>

namespace tarnwick {
namespace {

// The positions double as length checks: a part exists when the text has more parts than its
// position. Reordering them would misread texts that are already stored.
enum LastPlayedField { EpisodeField, LevelField, QuitField, TimeField };

/// 0 for a text without a time; nothing for a time that is no number.
std::optional<long long> TimeOf(const std::string& lastPlayed)
{
    const std::vector<std::string> fields = Strings::Split(lastPlayed, '_');
    // "3_12_1_900" gives 900 and "3_12" gives 0, so a text without a time loses to one with a
    // positive time.
    return fields.size() > TimeField ? Strings::ParseInteger(fields[TimeField]) : 0;
}

LastPlayedLevel ParseLastPlayed(const std::string& text)
{
    const std::vector<std::string> fields = Strings::Split(text, '_');
    if (fields.size() <= LevelField) {
        return {};
    }
    const auto episode = Strings::ParseInteger(fields[EpisodeField]);
    const auto level = Strings::ParseInteger(fields[LevelField]);
    // An unreadable number and a bonus episode both end in the default result, -1 for episode and
    // level, so callers cannot tell them from a profile that never played.
    if (!episode || !level || Constants::EpisodeIds::IsBonusLevelEpisode(static_cast<int>(*episode))) {
        return {};
    }
    return {
        static_cast<int>(*episode), static_cast<int>(*level), fields.size() > QuitField && fields[QuitField] == "1"};
}

// Keeps the order of first appearance, those of `first` leading, and drops repeats within one list
// too: {a, b} and {b, c} give {a, b, c}.
std::vector<std::string> Union(const std::vector<std::string>& first, const std::vector<std::string>& second)
{
    std::vector<std::string> keys;
    for (const auto* list : {&first, &second}) {
        for (const std::string& key : *list) {
            if (std::ranges::count(keys, key) == 0) {
                keys.push_back(key);
            }
        }
    }
    return keys;
}

} // namespace

void PlayerProfile::Describe(Fields& fields)
{
    fields.Add("OriginalName", OriginalName);
    fields.Add("PlayerName", PlayerName);
    fields.Add("Avatar", Avatar);
    fields.Add("LastTimePlayed", LastTimePlayed);
    fields.Add("LastVersionPlayed", LastVersionPlayed);
    fields.Add("LevelsPassed", LevelsPassed);
    fields.Add("Flags", Flags);
    fields.Add("BirdTutorials", BirdTutorials);
    fields.Add("CurrentStars", CurrentStars);
    fields.Add("CurrentFeathers", CurrentFeathers);
    fields.Add("CurrentPlayerLevel", CurrentPlayerLevel);
    fields.Add("CurrentPlayerExperience", CurrentPlayerExperience);
    fields.Add("BeakImpactPageVisitTime", BeakImpactPageVisitTime);
    fields.Add("LastPlayedLevelString", LastPlayedLevelString);
    fields.Add("DefaultTutorial", DefaultTutorial);
    fields.Add("TvOSTutorial", TvOSTutorial);
    fields.Add("DiscordInvitationShown", DiscordInvitationShown);
    fields.Add("ProfileSwitchTutorial", ProfileSwitchTutorial);
    fields.Add("WinterEventIntroductionShown", WinterEventIntroductionShown);
    fields.Add("WinterEventEndPopupShown", WinterEventEndPopupShown);
    fields.Add("BeakImpact2LevelsPageVisited", BeakImpact2LevelsPageVisited);
    fields.Add("BeakImpact2UnlockPopupShown", BeakImpact2UnlockPopupShown);
    fields.Add("LeaderboardTutorialShown", LeaderboardTutorialShown);
    fields.Add("MirrorWorldsTutorialShown", MirrorWorldsTutorialShown);
    fields.Add("MirrorWorldsUnlockPopupShown", MirrorWorldsUnlockPopupShown);
    fields.Add("HowToPlayTutorialShown", HowToPlayTutorialShown);
    fields.Add("MainMenuVisited", MainMenuVisited);
    fields.Add("SpecialAbilitiesTutorialShown", SpecialAbilitiesTutorialShown);
    fields.Add("DangerZoneBossTutorialShown", DangerZoneBossTutorialShown);
    fields.Add("EggHuntHowToPlayTutorialShown", EggHuntHowToPlayTutorialShown);
}

LastPlayedLevel PlayerProfile::LastPlayedData()
{
    const std::string stored = KeyValueStore::GetString(LastPlayedLevelKey());
    const auto ownTime = TimeOf(LastPlayedLevelString);
    const auto storedTime = TimeOf(stored);
    // Without two readable times there is no order between the texts, so the record keeps its own.
    if (!ownTime || !storedTime) {
        Log::Warning("Unable to convert LastPlayedLevel string {}", ownTime ? stored : LastPlayedLevelString);
    } else if (*ownTime < *storedTime) {
        // On equal times the record's own text stays. Adopting the newer one changes this record,
        // which is why the method is not const.
        LastPlayedLevelString = stored;
    }
    return ParseLastPlayed(LastPlayedLevelString);
}

void PlayerProfile::TakeBestTotalsOf(const PlayerProfile& other)
{
    using P = PlayerProfile;
    for (const auto total : {&P::LevelsPassed, &P::CurrentStars, &P::CurrentFeathers, &P::CurrentPlayerLevel,
             &P::CurrentPlayerExperience}) {
        // Each total is compared by itself, so the result may mix both sides: 40 stars and 10
        // feathers against 35 and 12 give 40 and 12.
        this->*total = std::max(this->*total, other.*total);
    }
}

void PlayerProfile::Absorb(const PlayerProfile& cloud)
{
    Flags = Union(cloud.Flags, Flags);
    BirdTutorials = Union(cloud.BirdTutorials, BirdTutorials);
    TakeBestTotalsOf(cloud);

    using P = PlayerProfile;
    // A flag set on either side stays set. A new flag has to be listed here to be carried over;
    // fields not named in this method, such as the name and avatar, keep this record's values.
    for (const auto shown : {&P::DefaultTutorial, &P::TvOSTutorial, &P::DiscordInvitationShown,
             &P::ProfileSwitchTutorial, &P::BeakImpact2LevelsPageVisited, &P::BeakImpact2UnlockPopupShown,
             &P::LeaderboardTutorialShown, &P::MirrorWorldsTutorialShown, &P::MirrorWorldsUnlockPopupShown,
             &P::HowToPlayTutorialShown, &P::MainMenuVisited, &P::SpecialAbilitiesTutorialShown,
             &P::DangerZoneBossTutorialShown, &P::EggHuntHowToPlayTutorialShown}) {
        this->*shown |= cloud.*shown;
    }
}

} // namespace tarnwick
