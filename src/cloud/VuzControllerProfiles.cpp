/*
 * Lists, selects, creates, deletes and updates player profiles. OriginalName ties the two halves
 * of a profile together: its document in the public zone, and the zone of its own that holds the
 * progress. GetProfiles fills m_listedProfiles, and a selection picks from that list and opens the
 * player's zone before m_selectedProfile changes. Updates alter the selected profile in memory,
 * then either save it at once or mark it with m_profileSyncRequested for SyncCurrentPlayerProfile
 * to save later. Without a selected profile the updates do nothing.
 */
#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "cloud/profiles/PlayerProfilePopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/PlayNowLevelQuery.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/LevelLeaderboardManager.h"
#include "server/TournamentNetworkHandler.h"
#include "server/login/LoginController.h"
#include "server/records/DocumentNames.h"
#include "server/records/RecordJson.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace tarnwick {
namespace {

using Connectors = CloudKitConnectorProvider;

// The predicate owns a copy of the name, so it stays valid while the profile that the name came
// from is being erased. It dereferences each entry, so the lists must hold no null.
auto Named(const std::string& originalName)
{
    return [originalName](const PlayerProfilePtr& profile) { return profile->OriginalName == originalName; };
}

void SaveProfileDocument(PlayerProfile& profile, Callback<double> success, CloudErrorCallback error)
{
    // Stamped before serialising, so the saved text carries the new time. The profile in memory
    // keeps it even if the save fails.
    profile.LastTimePlayed = WallClock::UtcNow();
    Connectors::PublicZoneInstance()->SaveGame(
        DocumentNames::ProfilePrefix + profile.OriginalName, VuzController::SerializeProfile(profile), success, error);
}

} // namespace

// Runs on reading and on writing, so an avatar that this build does not know is replaced by the
// default in memory and in the saved document.
void VuzController::FixPlayerProfile(PlayerProfile& profile)
{
    if (!AvatarsHost::GetAvatar(profile.Avatar)) {
        profile.Avatar = AvatarsHost::GetDefaultAvatarName();
    }
}

std::string VuzController::SerializeProfile(PlayerProfile& profile)
{
    FixPlayerProfile(profile);
    return RecordText(profile);
}

PlayerProfilePtr VuzController::DeserializeProfile(std::string_view text)
{
    // A failed parse is not caught here; ReadProfileDocument turns it into a blank profile.
    const auto profile = std::make_shared<PlayerProfile>(ParseRecord<PlayerProfile>(text));
    FixPlayerProfile(*profile);
    return profile;
}

/// The document's name is enough to find a profile's progress, so an unreadable document gives a blank profile.
PlayerProfilePtr VuzController::ReadProfileDocument(const SavedGame& document)
{
    PlayerProfilePtr profile;
    try {
        profile = DeserializeProfile(document.content);
    } catch (const std::exception& exception) {
        Log::Warning("{} cannot be read: {}", document.name, exception.what());
        profile = DeserializeProfile("{}");
    }
    // A blank profile arrives here without a name, and takes it from the document: ProfilePrefix
    // followed by "Robin" gives "Robin" as both OriginalName and PlayerName. The name must start
    // with the prefix, since substr cuts it off unchecked; the callers either test for it or build
    // the name with it.
    if (profile->OriginalName.empty()) {
        profile->OriginalName = document.name.substr(std::string_view(DocumentNames::ProfilePrefix).size());
        profile->PlayerName = profile->OriginalName;
    }
    return profile;
}

void VuzController::ListProfilesOfZones(const std::vector<ZoneInfo>& zones)
{
    const std::string_view zonePrefix = DocumentNames::PlayerZonePrefix;
    for (const ZoneInfo& zone : zones) {
        const std::string originalName = zone.name.substr(zonePrefix.size());
        if (!zone.name.starts_with(zonePrefix) || std::ranges::any_of(m_listedProfiles, Named(originalName))) {
            continue;
        }
        Log::Warning("The profile of {} cannot be read, so it is played under its zone's name", zone.name);
        // An empty record goes through the usual reader, which fills in the names from the
        // document name built here. Adding it to the list also keeps a repeated zone from being
        // listed twice.
        m_listedProfiles.push_back(ReadProfileDocument({DocumentNames::ProfilePrefix + originalName, 0, "{}"}));
    }
}

// Both callbacks are taken by value, because the coroutine can be suspended long after its caller
// has returned.
Task<> VuzController::GetProfiles(Callback<const PlayerProfiles&> success, FailCallback fail)
{
    // The bypass serves one call only: the exchange clears it, and the next call reads from the
    // cloud again.
    if (std::exchange(m_bypassProfileLoads, false)) {
        success(PlayerProfiles(m_listedProfiles));
        co_return;
    }
    // Without a selected zone the caching connector refuses to load documents, so the listing
    // waits for the selection to finish.
    co_await Until([] { return Connectors::PublicZoneInstance()->ZoneSelectionTask().IsDone(); });

    const auto list = [this, success](const SavedGames& documents) {
        // The list is rebuilt, not extended. The selected profile survives this, as
        // m_selectedProfile shares ownership of its object.
        m_listedProfiles.clear();
        for (const SavedGame& document : documents) {
            if (document.name.starts_with(DocumentNames::ProfilePrefix)) {
                m_listedProfiles.push_back(ReadProfileDocument(document));
            }
        }
        if (!m_offlineMode) {
            // The callback gets a copy, so it may cause m_listedProfiles to change while it reads.
            success(PlayerProfiles(m_listedProfiles));
            return;
        }
        // Offline a damaged profile document is set aside until the store's copy can be had: its zone still holds
        // the progress, and is played under a profile read from the zone's name.
        const auto answer = [this, success] { success(PlayerProfiles(m_listedProfiles)); };
        const auto listZones = [this, answer](const std::vector<ZoneInfo>& zones) {
            ListProfilesOfZones(zones);
            answer();
        };
        // If the zones cannot be listed, the profiles read from documents are still given out;
        // this step never turns the listing into a failure.
        Connectors::PlayerZoneInstance()->FetchAllZones(listZones, [answer](int, const std::string&) { answer(); });
    };
    try {
        // The caching connector may call back before LoadGames returns, so an exception thrown
        // inside `list` or `success` can also end up in `fail`.
        Connectors::PublicZoneInstance()->LoadGames(list, ToErrorHandler(fail));
    } catch (const std::exception& exception) {
        Log::Error("GetProfiles failed: {}", exception.what());
        fail({ManagedError::CodeUnknown, exception.what()});
    }
}

// Settles connectivity first, then reloads the list, then selects from it. `uiLocker` runs only
// after the first step, not while the player is still being asked about the network.
void VuzController::SelectPlayer(
    const std::string& originalName, Callback<> success, FailCallback fail, Callback<> uiLocker)
{
    const auto begin = [=, this] {
        uiLocker();
        GetProfiles([=, this](const PlayerProfiles&) { SelectListedPlayer(originalName, success, fail); }, fail);
    };
    CheckConnectivity(begin, false);
}

void VuzController::SelectListedPlayer(const std::string& originalName, Callback<> success, FailCallback fail)
{
    const auto found = std::ranges::find_if(m_listedProfiles, Named(originalName));
    if (found == m_listedProfiles.end()) {
        fail({ManagedError::ProfileNotFound, "The specified profile was not found"});
        return;
    }
    // The selected profile changes only here, after its zone has been opened, so a failed
    // selection leaves the earlier profile in place. The captured pointer stays valid if the list
    // is rebuilt meanwhile.
    const auto select = [this, success, profile = *found] {
        m_selectedProfile = profile;
        success();
    };
    // The player's zone is already open, so only the pointer moves, to the object from the latest
    // listing.
    if (m_selectedProfile && m_selectedProfile->OriginalName == originalName) {
        select();
        return;
    }
    // A marked change belongs to the outgoing profile, and is saved before `select` replaces that
    // profile.
    if (m_profileSyncRequested) {
        ForceSyncCurrentPlayer(true);
    }
    SelectZone(
        Connectors::PlayerZoneInstance(), DocumentNames::PlayerZonePrefix + originalName, select, ToErrorHandler(fail));
}

void VuzController::SelectPlayerAfterReconnect(const std::string& originalName, Callback<> onSuccess)
{
    // Builds a failure callback for each step, so the dialog can tell a failed listing from a
    // failed selection. Recovery from either repeats both.
    const auto failedWith = [=, this](const char* messageKey) {
        return [=, this](const ErrorData& error) {
            OnLoadingState.Raise(false);
            CloudErrorDialog{
                messageKey, error.errorCode, [=, this] { SelectPlayerAfterReconnect(originalName, onSuccess); }}
                .Show();
        };
    };
    const auto select = [=, this](const PlayerProfiles&) {
        SelectPlayer(originalName, onSuccess, failedWith("PLAYER_PROFILE_SELECTING_ERROR"));
    };
    GetProfiles(select, failedWith("PLAYER_PROFILE_RETRIEVE_ERROR"));
}

void VuzController::CreateProfile(const std::string& originalName, const std::string& playerName,
    const std::string& avatar, Callback<> success, FailCallback fail)
{
    CreateOrUpdateProfile(
        std::make_shared<PlayerProfile>(PlayerProfile{originalName, playerName, avatar}), success, fail);
}

void VuzController::CreateOrUpdateProfile(PlayerProfilePtr profile, Callback<> success, FailCallback fail)
{
    // The list changes only after the save has succeeded. Erasing first makes this an update for a
    // known name: the new object replaces the old one and moves to the end, and no duplicate
    // appears.
    const auto saved = [this, profile, success](double) {
        std::erase_if(m_listedProfiles, Named(profile->OriginalName));
        m_listedProfiles.push_back(profile);
        success();
    };
    SaveProfileDocument(*profile, saved, ToErrorHandler(fail));
}

// Runs as a chain: list the zones, delete the profile's document, delete its zone, then forget it
// locally. If the document cannot be deleted, the zone is not touched.
void VuzController::DeleteProfile(const std::string& originalName, Callback<> success, FailCallback fail)
{
    const CloudErrorCallback failed = ToErrorHandler(fail);
    const auto finish = [=, this] {
        LevelLeaderboardManager::RemovePlayer(originalName);
        RemoveProfileLocally(originalName);
        success();
    };
    // The cache remembers a deletion that the cloud has not confirmed, and sends it again by itself.
    const auto zoneDeletionFailed = [=](int code, const std::string& description) {
        // Only an unrecoverable code counts as a failure; after any other the profile is removed
        // locally as if the zone were gone.
        IsUnrecoverableError({code, description}) ? failed(code, description) : finish();
    };
    const auto deleteListed = [=](const std::vector<ZoneInfo>& zones) {
        const auto zone = std::ranges::find(zones, DocumentNames::PlayerZonePrefix + originalName, &ZoneInfo::name);
        // A profile without a zone skips the zone step and finishes as soon as its document is
        // deleted.
        Callback<> next = finish;
        if (zone != zones.end()) {
            next
                = [=, zone = *zone] { Connectors::PlayerZoneInstance()->DeleteZone(zone, finish, zoneDeletionFailed); };
        }
        Connectors::PublicZoneInstance()->DeleteGame(DocumentNames::ProfilePrefix + originalName, next, failed);
    };
    // The listing comes first, so that a store which does not answer leaves the profile whole.
    Connectors::PlayerZoneInstance()->FetchAllZones(deleteListed, failed);
}

void VuzController::RemoveProfileLocally(const std::string& originalName)
{
    std::erase_if(m_listedProfiles, Named(originalName));
    // No profile stays selected, whichever was deleted, because the player zone's connector is
    // replaced next. The new connector has no handlers yet, so ListenToConnectors must follow the
    // reset.
    m_selectedProfile = nullptr;
    Connectors::ResetPlayerZone();
    ListenToConnectors();
}

void VuzController::ShowProfileSelectionPopup(bool closable)
{
    if (const Ref<PlayerProfilePopup> open = PopupHost::Get<PlayerProfilePopup>()) {
        open->Close();
    }
    const auto show = [closable](const PlayerProfiles& profiles) {
        // A login may have put its own list up while this one waited for the cloud.
        const Ref<PlayerProfilePopup> other = PopupHost::TopmostPopup().As<PlayerProfilePopup>();
        // A popup that is already disappearing, such as the one closed above, does not count as
        // another list.
        if (other && !other->IsDisappearing()) {
            return;
        }
        PlayerProfilePopup::PlayerProfileContent content{{}, closable};
        for (const PlayerProfilePtr& profile : profiles) {
            content.Players.push_back({profile->OriginalName, profile->PlayerName, profile->Avatar,
                profile->LastTimePlayed, profile->CurrentStars});
        }
        PopupHost::Show<PlayerProfilePopup>(content);
    };
    const auto failed = [this](const ErrorData& error) {
        CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", error.errorCode, [this] { ShowProfileSelectionPopup(true); }}
            .Show();
    };
    GetProfiles(show, failed);
}

// False only marks the profile, true saves it now. Totals, level and experience changed after one
// level thus set the same mark three times and cost one save.
void VuzController::ForceSyncCurrentPlayer(bool force)
{
    if (!force) {
        m_profileSyncRequested = true;
    } else if (m_selectedProfile) {
        // Cleared as the save starts, so a change made while it is under way can ask for another.
        // With no profile selected the mark is left alone.
        m_profileSyncRequested = false;
        SaveProfileDocument(*m_selectedProfile, {}, [](int code, const std::string& description) {
            Log::Warning("Updating player's last activity failed ({}): {}", code, description);
        });
    }
}

void VuzController::SyncCurrentPlayerProfile()
{
    // The order matters: while a tournament submission is still open the exchange is not reached,
    // and the mark waits for the next call.
    if (TournamentNetworkHandler::IsSubmissionComplete() && std::exchange(m_profileSyncRequested, false)) {
        ForceSyncCurrentPlayer(true);
    }
}

void VuzController::UpdateCurrentPlayerTotals(int totalStars, int totalFeathers)
{
    // Zero feathers are valid, zero stars are not: 12 stars with 0 feathers are taken, 0 stars
    // with 5 feathers are ignored. Unchanged totals request no save.
    if (totalFeathers < 0 || totalStars < 1 || !m_selectedProfile
        || (totalStars == m_selectedProfile->CurrentStars && totalFeathers == m_selectedProfile->CurrentFeathers)) {
        return;
    }
    m_selectedProfile->CurrentStars = totalStars;
    m_selectedProfile->CurrentFeathers = totalFeathers;
    ForceSyncCurrentPlayer(false);
}

void VuzController::UpdateCurrentPlayerLevel(int level)
{
    // The exchange stores the new level and returns the old one: going from 4 to 5 compares 4 with
    // 5 and marks the profile, while 5 to 5 does not. The earlier tests keep it from touching a
    // null profile.
    if (level >= 1 && m_selectedProfile && std::exchange(m_selectedProfile->CurrentPlayerLevel, level) != level) {
        ForceSyncCurrentPlayer(false);
    }
}

void VuzController::AddCurrentPlayerExperience(int xp)
{
    if (xp >= 1 && m_selectedProfile) {
        // This adds to the total, so reporting the same gain twice counts it twice.
        m_selectedProfile->CurrentPlayerExperience += xp;
        ForceSyncCurrentPlayer(false);
    }
}

void VuzController::UpdateLastPlayedLevelState(bool quit)
{
    const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options();
    if (!m_selectedProfile || !options) {
        return;
    }
    // LevelIndex counts from zero and the stored level from one, so index 4 is kept as level 5.
    const LastPlayedLevel current{BirdIslandController::Instance()->EpisodeID(), options->LevelIndex + 1, quit};
    if (Constants::Worlds::IsLastPlayedValidWorld(options->World)
        && !Constants::EpisodeIds::IsBonusLevelEpisode(current.episode)
        // A level that is not the episode's own, such as a golden egg's or an event's played with another episode
        // selected, would send the play button to a level never played.
        && PlayNowLevelQuery::IsLevelOfEpisode(current.episode, current.level, options->LevelName)
        && current != m_selectedProfile->LastPlayedData()) {
        SaveLastPlayedToCloud(current.episode, current.level, quit ? 1 : 0);
    }
}

void VuzController::SaveLastPlayedToCloud(int episodeId, int levelNumber, int quitStatus)
{
    // Episode 3, level 5, finished at second 1000, gives "3_5_0_1000"; a level that was quit has 1
    // in the third place. The caller must have checked that a profile is selected.
    const std::string text = fmt::format("{}_{}_{}_{}", episodeId, levelNumber, quitStatus, WallClock::UnixSeconds());
    m_selectedProfile->LastPlayedLevelString = text;
    Log::Info("@@ Saving last played level: {}", text);
    KeyValueStore::SetString(m_selectedProfile->LastPlayedLevelKey(), text);
    // A quit level is kept in memory and in the local store only; it reaches the cloud when
    // something else saves the profile.
    if (quitStatus == 0) {
        ForceSyncCurrentPlayer(false);
    }
}

void VuzController::UpdateCurrentPlayerVersion()
{
    const std::optional<Version> version = Version::Parse(Application::Version());
    // A version that cannot be parsed changes nothing. The exchange stores the running version and
    // returns the previous one, so the event is raised once for each change.
    if (m_selectedProfile && version && std::exchange(m_selectedProfile->LastVersionPlayed, *version) != *version) {
        // Raised before the save, so that anything its listeners change in the profile is saved
        // with it.
        GameEvents::GameVersionUpdated.Raise();
        ForceSyncCurrentPlayer(true);
    }
}

bool VuzController::CheckProfileFlag(std::string_view key) const
{
    // Without a selected profile every flag reads as unset.
    return m_selectedProfile && std::ranges::count(m_selectedProfile->Flags, key) > 0;
}

void VuzController::UpdateProfileFlags(const std::string& key, bool value)
{
    // Leaving when the flag already has the wanted value keeps each key in the list at most once,
    // and avoids a needless save.
    if (!m_selectedProfile || CheckProfileFlag(key) == value) {
        return;
    }
    if (value) {
        m_selectedProfile->Flags.push_back(key);
    } else {
        std::erase(m_selectedProfile->Flags, key);
    }
    ForceSyncCurrentPlayer(true);
}

// Returns true only for the first visit in a new player's login flow, since it then ends that flow
// and sets the flag tested above. With `sync` false the change is neither saved nor marked here.
bool VuzController::UpdateMainMenuVisitedState(bool sync)
{
    if (!m_selectedProfile || !LoginController::NewPlayerLoginFlow() || m_selectedProfile->MainMenuVisited) {
        return false;
    }
    LoginController::SetNewPlayerLoginFlow(false);
    m_selectedProfile->MainMenuVisited = true;
    if (sync) {
        ForceSyncCurrentPlayer(true);
    }
    return true;
}

void VuzController::SetBeakImpact2PageVisited()
{
    if (m_selectedProfile) {
        // Set before MarkShown, whose save then includes the time.
        m_selectedProfile->BeakImpactPageVisitTime = WallClock::UtcNow();
    }
    MarkShown(&PlayerProfile::BeakImpact2LevelsPageVisited);
}

// The member pointer lets one method serve any boolean flag of the profile. It saves on each call,
// even if the flag was already set.
void VuzController::MarkShown(bool PlayerProfile::*flag)
{
    if (m_selectedProfile) {
        *m_selectedProfile.*flag = true;
        ForceSyncCurrentPlayer(true);
    }
}

} // namespace tarnwick
