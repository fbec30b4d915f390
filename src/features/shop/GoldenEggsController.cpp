/*
 * Matches destroyed objects against a list of eggs fetched at start, records each new find and
 * gets it written to the server. Finds go through a queue holding one entry per level, sent one at
 * a time from the front; success removes the entry and sends the next, failure waits and sends
 * again. Queries about finds merge the server's cached list with that queue, so a find counts from
 * the moment it is queued. A new find leads either to the acquisition popup or, on a space level,
 * to a wormhole into the reward level.
 */
#include "features/shop/GoldenEggsController.h"

#include "cloud/CloudErrorDialog.h"
#include "features/shop/GoldenEggPopups.h"
#include "framework/shell/GameEvents.h"
#include "hud/tutorials/TutorialsController.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"
#include "vudid/eagle/ZurirIdidiAttack.h"

#include <algorithm>

namespace tarnwick {
namespace {

using ServerResponse::GoldenEggAcquisition;

// Kept outside the controller, so the static accessors can answer while no instance exists.
struct Shared {
    int lastActiveLevelsPage = -1;
    bool initialized = false;
};

EngineLocal<Shared> shared;

/// The mooncake levels whose mooncake stands among objects of its own, which go with it: a level and one object a row.
constexpr std::pair<std::string_view, std::string_view> MooncakeBlockConnectionMap[]{
    {"LevelMC_537", "StaticBlockTheme23_05_24"},
    {"LevelMC_541", "StaticBlockTheme23_01_2"},
    {"LevelMC_450", "StaticBlockTheme23_01_1"},
    {"LevelMC_450", "ChineseGrass1_6"},
    {"LevelMC_453", "ChineseGrass1_15"},
    {"LevelMC_456", "StaticBlockTheme23_01_2"},
};

// The result points into `list` and is null when the name is absent. `AcquiredGoldenEggs` returns
// by value, so a caller that keeps the pointer must first keep the list in a variable.
const GoldenEggAcquisition* FindAcquisition(const std::vector<GoldenEggAcquisition>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &GoldenEggAcquisition::Name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

REGISTER_COMPONENT(GoldenEggsController);

int GoldenEggsController::LastActiveLevelsPage()
{
    return shared->lastActiveLevelsPage;
}

void GoldenEggsController::SetLastActiveLevelsPage(int page)
{
    shared->lastActiveLevelsPage = page;
}

bool GoldenEggsController::IsInitialized()
{
    return shared->initialized;
}

void GoldenEggsController::Awake()
{
    SetSingletonName();
    shared->initialized = true;
    shared->lastActiveLevelsPage = -1;
}

// Until the configuration arrives, and also if it is empty or fails, the egg list stays empty:
// hits then match nothing and the entry lookups find nothing.
void GoldenEggsController::Start()
{
    const auto arrived = Guarded(this, [this](const ServerResponse::GoldenEggsConfig& config) {
        if (config.GoldenEggLevels.empty()) {
            Log::Error("[GoldenEggsController] The golden eggs' configuration returned nothing");
            return;
        }
        m_goldenEggLevels = config.GoldenEggLevels;
        ApplyRewardLevelThemes();
    });
    const auto failed = [](const ManagedError::ErrorData& error) {
        Log::Error("[GoldenEggsController] The golden eggs' configuration could not be read: {}", error.ToString());
    };
    NetworkProvider::ConnectionMethods().GetGoldenEggs(arrived, failed);
    GameEvents::GamePlay::GoldenEggAcquisitionAnimationShown.Add(
        this, &GoldenEggsController::OnAcquisitionAnimationShown);
}

void GoldenEggsController::ApplyRewardLevelThemes() const
{
    // The episodes may have been read before the eggs: a reward level takes its egg's theme, such as space.
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    if (!episodes) {
        return;
    }
    for (const EpisodeItemDataPtr& episode : episodes->GetEpisodesFor(EpisodeWorld::GoldenEgg)) {
        // Summed from zero, so that running this again does not add the stars twice. The theme is
        // set before `GetStarCount` because the count depends on it: a space level, another themed
        // level and one without a theme give 3 + 1 + 0 = 4.
        episode->TotalStars = 0;
        for (ThemedLevel& level : episode->Levels) {
            if (const std::optional<std::string> theme = GetThemeForLevel(level.Name); theme && !theme->empty()) {
                level.Theme = *theme;
            }
            episode->TotalStars += GetStarCount(level);
        }
    }
}

void GoldenEggsController::OnDestroy()
{
    // Only the flag is cleared here; the remembered page stays until the next `Awake` resets it to
    // -1.
    shared->initialized = false;
    Singleton::OnDestroy();
}

// Starts empty when the connection has no cached list, so the result may hold queued finds alone.
std::vector<GoldenEggAcquisition> GoldenEggsController::AcquiredGoldenEggs()
{
    std::vector<GoldenEggAcquisition> list;
    if (const auto* cached = NetworkProvider::ConnectionMethods().GoldenEggAcquisitions()) {
        list = *cached;
    }
    // A find that has not been written yet still counts: it is found once, and it will be stored.
    if (const Ref<GoldenEggsController> controller = Find()) {
        for (const GoldenEggAcquisition& waiting : controller->m_pending) {
            const auto known = std::ranges::find(list, waiting.Name, &GoldenEggAcquisition::Name);
            if (known == list.end()) {
                list.push_back(waiting);
            } else {
                // The queued mark is the newer one: an egg stored as unplayed reads as played as
                // soon as that change is queued.
                known->Played = waiting.Played;
            }
        }
    }
    return list;
}

// Index 1 is the first element and `size()` the last, so 0 is refused like any other value out of
// range.
std::optional<GoldenEggsController::Entry> GoldenEggsController::GetEntryByIndex(int index) const
{
    if (index < 1 || index > static_cast<int>(m_goldenEggLevels.size())) {
        Log::Error("[GoldenEggsController] No golden egg entry at index {}", index);
        return std::nullopt;
    }
    return m_goldenEggLevels[static_cast<std::size_t>(index - 1)];
}

std::optional<GoldenEggsController::Entry> GoldenEggsController::GetEntryByEggNumber(int eggNumber) const
{
    const auto found = std::ranges::find(m_goldenEggLevels, eggNumber, &Entry::EggNumber);
    return found == m_goldenEggLevels.end() ? std::nullopt : std::optional(*found);
}

const GoldenEggsController::Entry* GoldenEggsController::FindBySource(std::string_view levelName) const
{
    const auto found = std::ranges::find(m_goldenEggLevels, levelName, &Entry::SourceLevel);
    return found == m_goldenEggLevels.end() ? nullptr : &*found;
}

const GoldenEggsController::Entry* GoldenEggsController::FindByReward(std::string_view rewardLevelName) const
{
    const auto found = std::ranges::find(m_goldenEggLevels, rewardLevelName, &Entry::RewardLevel);
    return found == m_goldenEggLevels.end() ? nullptr : &*found;
}

int GoldenEggsController::GetEggsteroidLevelIdToPlay(std::string_view playedLevelName) const
{
    if (const Entry* entry = FindBySource(playedLevelName)) {
        return entry->Id;
    }
    Log::Error("[GoldenEggsController] No golden egg entry found for source level '{}'", playedLevelName);
    return 0;
}

std::optional<std::string> GoldenEggsController::GetThemeForLevel(std::string_view rewardLevelName) const
{
    const Entry* entry = FindByReward(rewardLevelName);
    return entry ? std::optional(entry->Theme) : std::nullopt;
}

int GoldenEggsController::GetStarCount(const ThemedLevel& level)
{
    if (level.Theme.empty()) {
        return 0;
    }
    return GameController::IsSpaceLevel(level.Theme) ? 3 : 1;
}

// Scores are looked up by the short level name. A score of 3 stars on a level with an ordinary
// theme counts 1, on a space level 3, and on a level without a theme 0. If a level has several
// scores, the first one counts.
int GoldenEggsController::CountStars(const EpisodeItemData& episode, const std::vector<PlayerLevelScore>& scores)
{
    int stars = 0;
    for (const ThemedLevel& level : episode.Levels) {
        const auto score
            = std::ranges::find(scores, BirdIslandController::ShortLevelName(level.Name), &PlayerLevelScore::levelName);
        if (score != scores.end()) {
            stars += std::clamp(score->stars, 0, GetStarCount(level));
        }
    }
    return stars;
}

bool GoldenEggsController::IsGoldenEggAcquiredOnLevel(std::string_view levelName)
{
    return FindAcquisition(AcquiredGoldenEggs(), levelName) != nullptr;
}

// Finds are recorded under the level that hid the egg, so the reward level is first traced back to
// its source level.
bool GoldenEggsController::IsGoldenEggAcquiredForReward(std::string_view rewardLevelName) const
{
    const Entry* entry = FindByReward(rewardLevelName);
    return entry && IsGoldenEggAcquiredOnLevel(entry->SourceLevel);
}

bool GoldenEggsController::IsMooncakeLevel(std::string_view levelName)
{
    return std::ranges::count(MooncakeLevels, levelName) > 0;
}

// Counts the listed levels and not the finds, so the result stays between 0 and
// `TotalMooncakeLevels()` even if a find were listed twice.
int GoldenEggsController::UnlockedMooncakeLevelsCount()
{
    const std::vector<GoldenEggAcquisition> acquired = AcquiredGoldenEggs();
    return static_cast<int>(std::ranges::count_if(
        MooncakeLevels, [&](std::string_view level) { return FindAcquisition(acquired, level) != nullptr; }));
}

bool GoldenEggsController::MooncakeGoldenEggUnlocked()
{
    return UnlockedMooncakeLevelsCount() == TotalMooncakeLevels();
}

bool GoldenEggsController::IsGoldenEggBlock(std::string_view definition)
{
    return std::ranges::count(GoldenEggBlocks, definition) > 0;
}

// Whatever the caller had in `names` is dropped first. One level may have several rows:
// `LevelMC_450` gives `StaticBlockTheme23_01_1` and `ChineseGrass1_6`.
bool GoldenEggsController::MooncakeConnectedByBlock(std::string_view levelName, std::set<std::string>& names)
{
    names.clear();
    for (const auto& [level, object] : MooncakeBlockConnectionMap) {
        if (level == levelName) {
            names.emplace(object);
        }
    }
    return !names.empty();
}

// Both ends belong to the range: 29 and 36 are accepted, 28 and 37 are not.
bool GoldenEggsController::IsHolidayCalendarLevel(int id)
{
    return id >= HolidayCalendarLevelStartId && id <= HolidayCalendarLevelEndId;
}

// Mooncake finds are left out of the first check, because a single mooncake opens no reward level.
// Together they count as one egg, and only when all eight are found; its played mark is then read
// from the find on `MooncakeEggLevel`.
bool GoldenEggsController::AnyGoldenEggUnplayed()
{
    const std::vector<GoldenEggAcquisition> acquired = AcquiredGoldenEggs();
    const bool unplayedEgg = std::ranges::any_of(
        acquired, [](const GoldenEggAcquisition& egg) { return !egg.Played && !IsMooncakeLevel(egg.Name); });
    if (unplayedEgg) {
        return true;
    }
    const GoldenEggAcquisition* mooncake = FindAcquisition(acquired, MooncakeEggLevel);
    return MooncakeGoldenEggUnlocked() && mooncake && !mooncake->Played;
}

// Both the level and the object must match, so the same object destroyed in another level finds
// nothing.
void GoldenEggsController::CheckInGameHit(const GameOptions& options, std::string_view objectName, Vec2 position)
{
    const std::string levelName = options.LevelNameWithoutDotJson();
    const auto hit = std::ranges::find_if(m_goldenEggLevels,
        [&](const Entry& entry) { return entry.SourceLevel == levelName && entry.TargetObject == objectName; });
    if (hit != m_goldenEggLevels.end()) {
        // A copy: the acquisition may change the list's owner's state while it runs.
        CheckGoldenEggAcquisition(Entry(*hit), options, position);
    }
}

void GoldenEggsController::CheckGoldenEggAcquisition(const Entry& entry, const GameOptions& options, Vec2 position)
{
    if (IsGoldenEggAcquiredOnLevel(entry.SourceLevel)) {
        return;
    }
    // Counted before the save, since the queued find would be included right afterwards. With 3
    // mooncakes found earlier, the popup shows 4 / 8.
    const int mooncakesBefore = UnlockedMooncakeLevelsCount();
    // Saving comes before any popup or wormhole, so a second hit on the same egg is already turned
    // away by the check above, even if the write is still waiting.
    SaveAcquiredGoldenEgg(entry.SourceLevel, false);
    if (options.IsSpaceLevel) {
        // The callback runs after this method may have returned, when `entry` may be gone, so it
        // keeps its own copy of the name.
        const std::string source = entry.SourceLevel;
        WormHoleEggsteroid::Spawn(position, Guarded(this, [this, source] {
            GameController::Instance()->GoToEggsteroidLevel(GetEggsteroidLevelIdToPlay(source));
        }));
        return;
    }
    if (IsMooncakeLevel(entry.SourceLevel)) {
        PopupHost::Show<GoldenEggAcquisitionPopup>(MooncakeInfo{mooncakesBefore + 1, TotalMooncakeLevels()});
    } else {
        PopupHost::Show<GoldenEggAcquisitionPopup>();
    }
}

void GoldenEggsController::SaveAcquiredGoldenEgg(const std::string& levelName, bool played)
{
    Enqueue({levelName, played});
}

void GoldenEggsController::SaveGoldenEggForHolidayCalendar(const std::string& levelName, bool played)
{
    SaveAcquiredGoldenEgg(levelName, played);
}

// Does nothing for a reward level without an entry, for an egg not found yet, or for one already
// marked. Starting the same reward level again therefore queues no further write.
void GoldenEggsController::SetGoldenEggPlayedOnce(std::string_view rewardLevelName)
{
    const Entry* entry = FindByReward(rewardLevelName);
    if (!entry || entry->SourceLevel.empty()) {
        return;
    }
    const std::vector<GoldenEggAcquisition> acquired = AcquiredGoldenEggs();
    const GoldenEggAcquisition* egg = FindAcquisition(acquired, entry->SourceLevel);
    if (egg && !egg->Played) {
        SaveAcquiredGoldenEgg(entry->SourceLevel, true);
    }
}

void GoldenEggsController::Enqueue(Acquisition acquisition)
{
    // A later word on the same egg replaces one that is still waiting; every other find keeps its place.
    const auto waiting = std::ranges::find(m_pending, acquisition.Name, &Acquisition::Name);
    if (waiting != m_pending.end()) {
        waiting->Played = acquisition.Played;
    } else {
        m_pending.push_back(std::move(acquisition));
    }
    // A write in flight will send the next entry when it ends, and a running retry timer will do
    // so when it fires. Submitting here as well would put two writes under way at once.
    if (!m_isSubmitAcquisitionInProgress && !m_resubmitAcquisitionRoutine.IsRunning()) {
        SubmitNext();
    }
}

void GoldenEggsController::SubmitNext()
{
    if (m_pending.empty()) {
        m_isSubmitAcquisitionInProgress = false;
        return;
    }
    // Copied, because `Enqueue` may change or move the queue's elements while the write is under
    // way, and `OnSubmitted` must compare with what was really sent.
    const Acquisition next = m_pending.front();
    // Set before the request, as `OnSubmitAcquisitionFail` ignores a failure that arrives while
    // the flag is clear.
    m_isSubmitAcquisitionInProgress = true;
    const auto stored = Guarded(this, [this, next] { OnSubmitted(next); });
    const auto refused
        = Guarded(this, [this](const ManagedError::ErrorData& error) { OnSubmitAcquisitionFail(error); });
    NetworkProvider::ConnectionMethods().SubmitAcquisition(stored, refused, next);
}

void GoldenEggsController::OnSubmitted(const Acquisition& acquisition)
{
    Log::Info(m_wasRetried ? "GE acquisition re-submitted successfully" : "GE acquisition submitted");
    m_wasRetried = false;
    // The stored find leaves the queue, unless a newer word on the same egg came while it was written.
    const auto written = std::ranges::find(m_pending, acquisition.Name, &Acquisition::Name);
    // Comparing `Played` detects the change. If an entry was sent with false and
    // `SetGoldenEggPlayedOnce` has since made it true, it stays queued, and the `SubmitNext` below
    // sends it again with true.
    if (written != m_pending.end() && written->Played == acquisition.Played) {
        m_pending.erase(written);
    }
    m_isSubmitAcquisitionInProgress = false;
    SubmitNext();
}

void GoldenEggsController::OnSubmitAcquisitionFail(const ManagedError::ErrorData& error)
{
    // The flag is clear after `StopResubmitAcquisitionRoutine`, so a failure that arrives later
    // starts no new retry.
    if (!m_isSubmitAcquisitionInProgress) {
        return;
    }
    Log::Warning("GE acquisition submission failed. Retrying...");
    m_isSubmitAcquisitionInProgress = false;
    // With `SilentFailures` at 2, the first and second failures start the timer quietly and the
    // third opens the dialog.
    if (++m_submissionFailure <= SilentFailures) {
        ResubmitLater();
        return;
    }
    // The finds stay queued while the player decides; going on offline tries them again.
    CloudErrorDialog{.messageKey = "PLAYER_PROFILE_SAVE_SCORE_ERROR",
        .errorCode = error.errorCode,
        .recover = Guarded(this, [this] { ResubmitLater(); }),
        .continuationKey = "CONTINUE_OFFLINE_WARNING"}
        .Show();
}

void GoldenEggsController::ResubmitLater()
{
    // The controller outlives every scene, so the finds still waiting are tried again wherever the player goes.
    m_resubmitAcquisitionRoutine.Stop();
    m_resubmitAcquisitionRoutine = Invoke(ResubmitAcquisitionDelay, [this] {
        // Only chooses the log text in `OnSubmitted`, which clears it again.
        m_wasRetried = true;
        SubmitNext();
    });
}

// The queue itself is kept. With the timer stopped and the flag clear, the next `Enqueue` submits
// at once, beginning with the oldest entry.
void GoldenEggsController::StopResubmitAcquisitionRoutine()
{
    m_resubmitAcquisitionRoutine.Stop();
    m_isSubmitAcquisitionInProgress = false;
}

void GoldenEggsController::OnAcquisitionAnimationShown()
{
    if (TutorialsController::IsTutorialShown(TutorialType::GoldenEggs)) {
        return;
    }
    // The find is queued before its popup opens, so the very first one already gives a size of 1
    // here, whether or not it has been stored.
    if (AcquiredGoldenEggs().size() == 1) {
        PopupHost::Show<GoldenEggsTutorialPopup>();
    }
    // Marked even when nothing was shown: a player who already has two finds at this point will
    // not be shown the tutorial by a later find.
    TutorialsController::SetTutorialShown(TutorialType::GoldenEggs);
}

} // namespace tarnwick
