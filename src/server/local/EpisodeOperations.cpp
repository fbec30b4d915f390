/*
 * Keeps the player's episode progress, golden egg acquisitions and random level logs in two
 * copies: m_episodesState in memory and the stored EpisodesState document. GetEpisodesState has to
 * load the state first; before that, changes fail and the cached lists are null. The submit, prune
 * and unlock calls hand ChangeEpisodesState a function that alters both copies, and live memory
 * takes the change only after the save. Scores go another way: MakeNewEpisodesState builds the
 * document within a caller's step, and TakeEpisodeIntoMemory follows once that step has ended
 * well. Star and feather totals are then passed on to the profile, where they can only rise.
 */
#include "cloud/VuzController.h"
#include "cloud/merge/DocumentMerge.h"
#include "features/shop/GoldenEggsController.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "server/local/DummyConnectionMethods.h"

#include <algorithm>

namespace tarnwick {

using namespace ServerResponse;

namespace {

constexpr const char* EpisodesKey = "episodes";
constexpr const char* RandomLevelStateKey = "randomLevelState";

/// Where one of the random levels' logs lies in memory and in the document, and what identifies its entries.
template <class Entry>
struct RandomLevelLog {
    // Pointers to members let one template serve all three logs:
    // `memory.RandomLevelState.*log.list` picks the vector, and `entry.*log.id` the text that
    // tells its entries apart.
    std::vector<Entry> RandomLevelState::*list;
    std::string Entry::*id;
    const char* listKey;
    // Has to be the key under which ToJson writes the id; otherwise the search by it finds nothing
    // and a repeated entry is stored twice.
    const char* idKey;
};

constexpr RandomLevelLog<RandomLevelBlockAcquisition> BlockLog{
    &RandomLevelState::BlockAcquisitions, &RandomLevelBlockAcquisition::Id, "blockAcquisitions", "id"};
constexpr RandomLevelLog<RandomLevelRewardClaimed> RewardLog{
    &RandomLevelState::RewardsClaimed, &RandomLevelRewardClaimed::Id, "rewardsClaimed", "id"};
// Opened levels are told apart by their seed, so opening the same seed twice leaves one entry.
constexpr RandomLevelLog<RandomLevelOpened> OpenedLog{
    &RandomLevelState::LevelsOpened, &RandomLevelOpened::Seed, "levelsOpened", "s"};

template <class Entry>
auto AddingTo(const RandomLevelLog<Entry>& log, const Entry& entry)
{
    // Log and entry are captured by value, because the change may run after the submitting call
    // has returned.
    return [log, entry](BirdIslandEpisodesState& memory, Json& document) {
        std::vector<Entry>& entries = memory.RandomLevelState.*log.list;
        // Each copy is checked by itself, since one may hold the entry while the other does not.
        // It also makes a second run harmless: the entry is found and nothing is added.
        if (std::ranges::count(entries, entry.*log.id, log.id) == 0) {
            entries.push_back(entry);
        }
        Json& stored = document[RandomLevelStateKey][log.listKey];
        if (FindElement(stored, log.idKey, entry.*log.id) == nullptr) {
            stored.Push(ToJson(entry));
        }
    };
}

std::optional<DateTime> ParseDay(const Json& text)
{
    return text.IsString() ? DateTime::ParseExact(text.AsString(), "dd.MM.yyyy") : std::nullopt;
}

/// The day of the daily level that a box or a wheel was claimed in: its seed text, which the box's id ends with,
/// begins with "yyyyMMdd#".
std::optional<DateTime> SeedDay(std::string_view claimId)
{
    constexpr size_t DayDigits = 8;
    // The id "box20240305#7" gives "box20240305", whose last eight characters stand for 5 March
    // 2024.
    const std::string_view beforeHash = claimId.substr(0, claimId.find('#'));
    // Without a '#', substr keeps the whole id, so equal sizes mean that there is no seed in it.
    // The check for eight characters keeps the subtraction below from wrapping around.
    if (beforeHash.size() < DayDigits || beforeHash.size() == claimId.size()) {
        return std::nullopt;
    }
    return DateTime::ParseExact(beforeHash.substr(beforeHash.size() - DayDigits), "yyyyMMdd");
}

/// The same as AddingTo, but a claim that is new to a log lost in both copies is refused when its level is of the day
/// of the loss or before: the lost log may have held it, and it is never paid on a guess.
template <class Entry>
auto ClaimingIn(const RandomLevelLog<Entry>& log, const Entry& entry)
{
    return [log, entry, add = AddingTo(log, entry)](BirdIslandEpisodesState& memory, Json& document) {
        Json* state = document.Find(RandomLevelStateKey);
        Json* stored = state != nullptr ? state->Find(log.listKey) : nullptr;
        const Json* lostAt = state != nullptr ? state->Find(DocumentMerge::LostAtKey) : nullptr;
        // A claim that the document already lists skips the check of its day, so repeating it is
        // no error. The second run, on live memory, relies on this: it is given the document with
        // the entry already in it.
        const bool isNew = stored == nullptr || FindElement(*stored, log.idKey, entry.*log.id) == nullptr;
        if (isNew && lostAt != nullptr && lostAt->IsNumber()) {
            const std::optional<DateTime> day = SeedDay(entry.*log.id);
            // Date() drops the time: with a loss noted at 14:00 on 5 March, a claim for 5 March is
            // refused and one for 6 March goes through. A claim whose day cannot be read is
            // refused as well.
            if (!day || *day <= DateTime::FromUnixSeconds(lostAt->AsInt64()).Date()) {
                throw ManagedException({ManagedError::CodeBadRequest, "The daily levels' claims of then were lost"});
            }
        }
        add(memory, document);
    };
}

// Drops the entries dated before the oldest valid date from the document, then rebuilds the list
// in memory from what is left. If the date cannot be read or the document has no such list, both
// copies stay as they are.
template <class Entry>
auto Pruning(const RandomLevelLog<Entry>& log, const std::string& oldestValidDate)
{
    return [log, cutoff = ParseDay(oldestValidDate)](BirdIslandEpisodesState& memory, Json& document) {
        Json* state = document.Find(RandomLevelStateKey);
        Json* stored = state != nullptr ? state->Find(log.listKey) : nullptr;
        if (!cutoff || stored == nullptr) {
            return;
        }
        // The cutoff day itself stays: with "05.03.2024", an entry of "04.03.2024" goes and one of
        // "05.03.2024" is kept. Entries without a readable day go too, as no cutoff would ever
        // reach them.
        std::erase_if(stored->Items(), [&](const Json& entry) {
            const std::optional<DateTime> day = ParseDay(entry.Get("d"));
            return !day || *day < *cutoff;
        });
        memory.RandomLevelState.*log.list = ReadRecord<std::vector<Entry>>(*stored);
    };
}

// Puts the episodes in one by one, matched by id, instead of replacing the list, so stored
// episodes that memory does not know remain.
void PutEpisodes(Json& document, const BirdIslandEpisodesState& memory)
{
    for (const EpisodeCurrentState& episode : memory.Episodes) {
        PutElement(MemberOf(document, EpisodesKey), "id", ToJson(episode));
    }
}

} // namespace

BirdIslandEpisodesState& DummyConnectionMethods::EpisodesState()
{
    if (!m_episodesState) {
        // Inside a gated step this exception ends the step and reaches its fail callback.
        throw std::logic_error("The episodes' state has not been loaded");
    }
    return *m_episodesState;
}

// Queues one change in the player's zone. The change is called twice, first on copies and then on
// live memory, so it must be repeatable and have no effect beyond its two arguments.
void DummyConnectionMethods::ChangeEpisodesState(
    const char* label, Callback<> success, FailCallback fail, EpisodesStateChange change)
{
    m_documents.RunGated(CloudZone::Player, label, fail, [=, this](GatedStep& step) {
        // Without a stored document the state in memory is the base, so the first save writes all
        // of it and not just the change.
        Json document = step.Document(DocumentNames::EpisodesState).value_or(ToJson(EpisodesState()));
        BirdIslandEpisodesState memory = EpisodesState();
        // A change that throws here ends the step before its document is listed, and live memory
        // stays untouched.
        change(memory, document);
        // The state in memory takes the change once it is saved, so that a failed save does not read as made.
        step.Save(DocumentNames::EpisodesState, document, [this, change, document] {
            Json saved = document;
            // The change is applied again, rather than the copy assigned, because a load may have
            // replaced live memory while the save ran.
            change(EpisodesState(), saved);
        });
        step.Then(success);
    });
}

// Works out the episode's stars, feathers and lock, and returns the whole document without listing
// it for saving, which is left to the caller. Memory follows in the step's continuation.
Json DummyConnectionMethods::MakeNewEpisodesState(GatedStep& step, int episodeId)
{
    // Worked out on a copy: the state in memory takes the episode's new values only once they are saved.
    BirdIslandEpisodesState state = EpisodesState();
    std::vector<EpisodeCurrentState>& episodes = state.Episodes;
    if (std::ranges::count(episodes, episodeId, &EpisodeCurrentState::Id) == 0) {
        episodes.push_back({episodeId});
    }
    // Looked up only after the push_back, which may move the elements and leave an earlier
    // reference dangling.
    EpisodeCurrentState& episode = *std::ranges::find(episodes, episodeId, &EpisodeCurrentState::Id);
    const std::optional<int> goldenEggStars = GoldenEggStars(episodeId);
    episode.Stars = goldenEggStars.value_or(m_levelScores[episodeId].Stars());
    episode.Feathers = m_levelScores[episodeId].Feathers();

    std::optional<Json> document = step.Document(DocumentNames::EpisodesState);
    if (document) {
        if (const Json* stored = FindElement(MemberOf(*document, EpisodesKey), "id", episodeId)) {
            // The golden eggs' stored count may hold every star their scores reached; the merged scores count them.
            if (!goldenEggStars) {
                // A stored count is not lowered: with 40 stars from the scores and 43 stored, 43
                // stays.
                episode.Stars = std::max(episode.Stars, stored->At("s").AsInt());
            }
            episode.Feathers = std::max(episode.Feathers, stored->Get("f", 0).AsInt());
        }
        // Any star opens the episode, and an open one is not locked again, since &= can only clear
        // the flag. This must follow the maximum above and precede PutEpisodes, which writes the
        // result.
        episode.Islocked &= episode.Stars <= 0;
        PutEpisodes(*document, state);
    } else {
        episode.Islocked &= episode.Stars <= 0;
    }
    // Also when the document did not change, and so was not written: memory then follows what is stored.
    step.Then([this, saved = episode] { TakeEpisodeIntoMemory(saved); });
    // With no document yet, the whole state is returned, so the other episodes are stored along
    // with this one.
    return document ? *document : ToJson(state);
}

void DummyConnectionMethods::TakeEpisodeIntoMemory(const EpisodeCurrentState& saved)
{
    std::vector<EpisodeCurrentState>& episodes = EpisodesState().Episodes;
    const auto known = std::ranges::find(episodes, saved.Id, &EpisodeCurrentState::Id);
    if (known == episodes.end()) {
        episodes.push_back(saved);
    } else {
        // Only the three values that were worked out are copied; anything else in the known entry
        // stays.
        known->Stars = saved.Stars;
        known->Feathers = saved.Feathers;
        known->Islocked = saved.Islocked;
    }
    RaiseProfileTotals();
}

/// The profile's totals are kept in the public zone, which no step shares with the scores; they follow from the
/// episodes' state, saved in one step with the scores, whenever it is read or saved. Never downwards: another
/// device's results may reach the profile before its scores reach this one.
void DummyConnectionMethods::RaiseProfileTotals() const
{
    const Ref<VuzController> cloud = VuzController::Find();
    const PlayerProfilePtr profile = cloud ? cloud->SelectedProfile() : nullptr;
    // The check of the state also guards TotalStarsAndFeathers, whose value() throws when nothing
    // is loaded.
    if (!profile || !m_episodesState) {
        return;
    }
    const auto [stars, feathers] = TotalStarsAndFeathers();
    // One higher total is enough to send both, each at its larger value: 120 stars and 30 feathers
    // against a profile's 110 and 35 send 120 and 35.
    if (stars > profile->CurrentStars || feathers > profile->CurrentFeathers) {
        cloud->UpdateCurrentPlayerTotals(
            std::max(stars, profile->CurrentStars), std::max(feathers, profile->CurrentFeathers));
    }
}

std::pair<int, int> DummyConnectionMethods::TotalStarsAndFeathers() const
{
    std::pair totals(0, 0);
    for (const EpisodeCurrentState& episode : m_episodesState.value().Episodes) {
        if (!Constants::EpisodeIds::IsBonusLevelEpisode(episode.Id)) {
            totals.first += episode.Stars;
            totals.second += episode.Feathers;
        }
    }
    return totals;
}

// Nothing means that the episode is not a golden egg one or cannot be looked up now; callers then
// use the count they have from elsewhere.
std::optional<int> DummyConnectionMethods::GoldenEggStars(int episodeId) const
{
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    const EpisodeItemDataPtr episode = episodes ? episodes->FindEpisode(episodeId) : nullptr;
    if (!episode || episode->World != EpisodeWorld::GoldenEgg) {
        return std::nullopt;
    }
    const TournamentScores* scores = m_levelScores.Find(episodeId);
    return GoldenEggsController::CountStars(
        *episode, scores != nullptr ? scores->playerScores : std::vector<PlayerLevelScore>());
}

void DummyConnectionMethods::RecountGoldenEggStars()
{
    if (!m_episodesState) {
        return;
    }
    for (EpisodeCurrentState& episode : m_episodesState->Episodes) {
        // Without scores the count would be made from an empty list and replace the loaded one, so
        // such episodes are left alone.
        if (m_levelScores.Find(episode.Id) == nullptr) {
            continue;
        }
        if (const std::optional<int> stars = GoldenEggStars(episode.Id)) {
            episode.Stars = *stars;
        }
    }
}

void DummyConnectionMethods::GetEpisodesState(Answer<BirdIslandEpisodesState> success, FailCallback fail)
{
    const auto adopt = [this, success](const BirdIslandEpisodesState& state) {
        // Set first, because the two calls below work on the member. The caller is answered last
        // and so gets the recounted stars.
        m_episodesState = state;
        RecountGoldenEggStars();
        RaiseProfileTotals();
        success(*m_episodesState);
    };
    m_documents.GetFromCloudOrDefault<BirdIslandEpisodesState>(DocumentNames::EpisodesState, adopt, fail);
}

void DummyConnectionMethods::UnlockNextEpisode(int nextEpisodeId, Callback<> success, FailCallback fail)
{
    ChangeEpisodesState(
        "SaveEpisodeState", success, fail, [nextEpisodeId](BirdIslandEpisodesState& memory, Json& document) {
            for (EpisodeCurrentState& episode : memory.Episodes) {
                // The comparison is false only for the matching id: for 5, episode 5 opens and
                // episode 4 keeps its flag. An id that memory does not hold changes no flag.
                episode.Islocked &= episode.Id != nextEpisodeId;
            }
            PutEpisodes(document, memory);
        });
}

void DummyConnectionMethods::SubmitAcquisition(
    Callback<> success, FailCallback fail, const GoldenEggAcquisition& acquisition)
{
    ChangeEpisodesState(
        "SubmitAcquisition", success, fail, [acquisition](BirdIslandEpisodesState& memory, Json& document) {
            const auto known = std::ranges::find(memory.Acquisitions, acquisition.Name, &GoldenEggAcquisition::Name);
            if (known == memory.Acquisitions.end()) {
                memory.Acquisitions.push_back(acquisition);
            } else {
                // A known acquisition takes only the new Played value in memory, while the
                // document is given the whole entry.
                known->Played = acquisition.Played;
            }
            PutElement(document["acquisitions"], "n", ToJson(acquisition));
        });
}

const std::vector<EpisodeCurrentState>* DummyConnectionMethods::CachedEpisodeCurrentStates() const
{
    // Points into the live state without copying it. Later loads and changes alter that list, so
    // neither the pointer nor references to elements should be kept across them.
    return m_episodesState ? &m_episodesState->Episodes : nullptr;
}

const std::vector<GoldenEggAcquisition>* DummyConnectionMethods::GoldenEggAcquisitions() const
{
    return m_episodesState ? &m_episodesState->Acquisitions : nullptr;
}

const std::vector<RandomLevelBlockAcquisition>* DummyConnectionMethods::RandomLevelBlockAcquisitions() const
{
    return m_episodesState ? &m_episodesState->RandomLevelState.BlockAcquisitions : nullptr;
}

void DummyConnectionMethods::SubmitRandomLevelBlockAcquisition(
    Callback<> success, FailCallback fail, const RandomLevelBlockAcquisition& acquisition)
{
    ChangeEpisodesState("SubmitRandomLevelBlockAcquisition", success, fail, ClaimingIn(BlockLog, acquisition));
}

void DummyConnectionMethods::PruneRandomLevelBlockAcquisitions(
    Callback<> success, FailCallback fail, const std::string& oldestValidDate)
{
    ChangeEpisodesState("PruneRandomLevelBlockAcquisitions", success, fail, Pruning(BlockLog, oldestValidDate));
}

const std::vector<RandomLevelRewardClaimed>* DummyConnectionMethods::RandomLevelRewardsClaimed() const
{
    return m_episodesState ? &m_episodesState->RandomLevelState.RewardsClaimed : nullptr;
}

void DummyConnectionMethods::SubmitRandomLevelRewardClaimed(
    Callback<> success, FailCallback fail, const RandomLevelRewardClaimed& rewardClaimed)
{
    ChangeEpisodesState("SubmitRandomLevelRewardClaimed", success, fail, ClaimingIn(RewardLog, rewardClaimed));
}

void DummyConnectionMethods::PruneRandomLevelRewardsClaimed(
    Callback<> success, FailCallback fail, const std::string& oldestValidDate)
{
    ChangeEpisodesState("PruneRandomLevelRewardsClaimed", success, fail, Pruning(RewardLog, oldestValidDate));
}

const std::vector<RandomLevelOpened>* DummyConnectionMethods::RandomLevelsOpened() const
{
    return m_episodesState ? &m_episodesState->RandomLevelState.LevelsOpened : nullptr;
}

void DummyConnectionMethods::SubmitRandomLevelOpened(
    Callback<> success, FailCallback fail, const RandomLevelOpened& openedLevel)
{
    // Uses AddingTo and not ClaimingIn, so noting an opened level is not refused after a log was
    // lost.
    ChangeEpisodesState("SubmitRandomLevelOpened", success, fail, AddingTo(OpenedLog, openedLevel));
}

void DummyConnectionMethods::PruneRandomLevelsOpened(
    Callback<> success, FailCallback fail, const std::string& oldestValidDate)
{
    ChangeEpisodesState("PruneRandomLevelsOpened", success, fail, Pruning(OpenedLog, oldestValidDate));
}

} // namespace tarnwick
