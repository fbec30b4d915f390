/*
 * Merges the cached and the cloud side of a zone, document by document. ZoneMerge reads both
 * copies as a typed record, merges them, may lay the result over the cloud's raw tree to keep what
 * the record does not know, and takes the newer copy of the remaining documents. For a player's
 * zone, readable copies are then preferred, lost claim logs are marked, and paid stars are united,
 * in that order, since these steps work on what the earlier ones left. MarkLostWhileOffline runs
 * the marking alone, without a cloud side. ReadsAsItsRecord decides for those later steps whether
 * a copy counts as readable.
 */
#include "cloud/merge/DocumentMerge.h"

#include "cloud/profiles/PlayerProfile.h"
#include "platform/Engine.h"
#include "server/LevelLeaderboardManager.h"
#include "server/records/DocumentNames.h"
#include "server/records/RecordJson.h"
#include "server/records/ServerResponse.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarnwick::DocumentMerge {
namespace {

using namespace ServerResponse;
using ScoresDocument = OrderedMap<std::string, TournamentScores>;

/// The key that identifies an array's objects, by the key of the array.
const std::map<std::string_view, std::string_view> CompareKeyMap{{"episodes", "id"}, {"acquisitions", "n"},
    {"blockAcquisitions", "id"}, {"rewardsClaimed", "id"}, {"levelsOpened", "s"}, {"items", "i"},
    {"nonConsumables", "name"}, {"levelScores", "l"}, {"achs", "name"}};

/// Objects of a known array are the same when their identities are; everything else when it is equal.
const Json* FindSameElement(const Json& array, const Json& element, std::string_view arrayKey)
{
    // The identity is looked up in the element first. An element of a known array that lacks its
    // identity key is compared as a whole, like one of an unknown array. In "items", two objects
    // with the same "i" match even if their quantities differ.
    const auto identityKey = CompareKeyMap.find(arrayKey);
    const Json* identity = identityKey != CompareKeyMap.end() ? element.Find(identityKey->second) : nullptr;
    for (const Json& candidate : array.Items()) {
        if (identity != nullptr ? candidate.Get(identityKey->second) == *identity : candidate == element) {
            return &candidate;
        }
    }
    return nullptr;
}

Json MergedArray(const Json& cloud, const Json& fresh, std::string_view arrayKey)
{
    Json merged = Json::Array();
    // The fresh elements keep their order and the cloud's others follow: fresh [1, 2] and cloud
    // [2, 3] give [1, 2, 3]. An element that was taken out of the fresh array on purpose therefore
    // comes back from the cloud.
    for (const Json& element : fresh.Items()) {
        const Json* match = FindSameElement(cloud, element, arrayKey);
        // The key passed down is empty because an element has none of its own. An array directly
        // within an array is thus matched by equality, while arrays within an object get their key
        // from MergedObject.
        merged.Push(match != nullptr ? GetMergedJson(*match, element, "") : element);
    }
    for (const Json& element : cloud.Items()) {
        if (FindSameElement(fresh, element, arrayKey) == nullptr) {
            merged.Push(element);
        }
    }
    return merged;
}

Json MergedObject(const Json& cloud, const Json& fresh)
{
    Json merged = Json::Object();
    // The fresh value wins where both have a plain one, and the cloud adds its missing keys: cloud
    // {"a": 1, "b": 2} with fresh {"a": 5} gives {"a": 5, "b": 2}. The key goes along so that an
    // array under it finds its identity key.
    for (const auto& [key, value] : fresh.Members()) {
        const Json* match = cloud.Find(key);
        merged[key] = match != nullptr ? GetMergedJson(*match, value, key) : value;
    }
    for (const auto& [key, value] : cloud.Members()) {
        if (!fresh.Contains(key)) {
            merged[key] = value;
        }
    }
    return merged;
}

/// Appends the entries of `other` that `list` lacks, and lets `combine` fold in those that it has.
template <class Entry, class Key, class Combine>
void Unite(std::vector<Entry>& list, const std::vector<Entry>& other, Key key, Combine combine)
{
    for (const Entry& entry : other) {
        // The search also covers entries appended by this loop, so an entry that `other` holds
        // twice is added once and then combined with itself. The two lists must be different
        // vectors, as push_back may move the storage.
        const auto own = std::ranges::find(list, std::invoke(key, entry), key);
        if (own == list.end()) {
            list.push_back(entry);
        } else {
            std::invoke(combine, *own, entry);
        }
    }
}

template <class Entry, class Key>
void Unite(std::vector<Entry>& list, const std::vector<Entry>& other, Key key)
{
    // Without a combination the list's own entry stays as it is, and `other` merely fills gaps.
    Unite(list, other, key, [](Entry&, const Entry&) {});
}

template <class T>
std::optional<T> TryParse(const SavedGame& document)
{
    try {
        return ParseRecord<T>(document.content);
    } catch (const std::exception& exception) {
        Log::Warning("One side of {} cannot be read and is left out of the merge: {}", document.name, exception.what());
        return std::nullopt;
    }
}

ScoresDocument ReadableScores(const SavedGames& documents)
{
    const SavedGame* document = FindGame(documents, DocumentNames::Scores);
    // A missing document and an unreadable one both count as no scores.
    return document != nullptr ? TryParse<ScoresDocument>(*document).value_or(ScoresDocument()) : ScoresDocument();
}

/// Throws unless the tree is an object that reads as the record.
template <class T>
void ReadAs(const Json& tree)
{
    if (!tree.IsObject()) {
        throw JsonError("expected an object");
    }
    // The record is thrown away; what matters is whether reading it throws.
    ReadRecord<T>(tree);
}

/// Throws unless `key` holds a list of objects that each have `elementKeys`: the game changes such a list in place, and
/// a record without it would read as empty and take no change.
void RequireList(const Json& tree, std::string_view key, std::initializer_list<std::string_view> elementKeys)
{
    const Json* list = tree.Find(key);
    if (list == nullptr || !list->IsArray()) {
        throw JsonError(fmt::format("\"{}\" is no list", key));
    }
    // An empty list passes. Without element keys the inner loop has nothing to test, so the
    // elements may be plain values as well as objects, which is how the "claimed" list is checked.
    for (const Json& element : list->Items()) {
        for (const std::string_view elementKey : elementKeys) {
            if (!element.IsObject() || !element.Contains(elementKey)) {
                throw JsonError(fmt::format("an element of \"{}\" has no \"{}\"", key, elementKey));
            }
        }
    }
}

void ReadAsInventory(const Json& tree)
{
    ReadAs<Inventory>(tree);
    RequireList(tree, "items", {"i", "gq", "uq"});
}

void ReadAsEpisodesState(const Json& tree)
{
    ReadAs<BirdIslandEpisodesState>(tree);
    RequireList(tree, "episodes", {"id"});
}

/// Throws unless `key` holds an object: a log keeps its claims there, and a log without it would read as one that
/// nothing was claimed from.
void RequireObject(const Json& tree, std::string_view key)
{
    const Json* member = tree.Find(key);
    if (member == nullptr || !member->IsObject()) {
        throw JsonError(fmt::format("\"{}\" is no object", key));
    }
}

void ReadAsFortuneLog(const Json& tree)
{
    ReadAs<FortuneWheelLog>(tree);
    RequireList(tree, "rewards", {"itemId", "timeStamp"});
    for (const FortuneWheelPastReward& reward : ReadRecord<FortuneWheelLog>(tree).Rewards) {
        // The result is dropped. The call is made so that a time stamp that throws counts against
        // the document here, since the merge filters and sorts by it.
        reward.TimeStamp();
    }
}

void ReadAsHolidayCalendarLog(const Json& tree)
{
    ReadAs<HolidayCalendarLog>(tree);
    RequireList(tree, "claimed", {});
}

void ReadAsVudiriRidozLog(const Json& tree)
{
    ReadAs<VudiriridozLog>(tree);
    RequireList(tree, "levelSets", {"id"});
}

void ReadAsSpaceHogLog(const Json& tree)
{
    ReadAs<SpaceHogLog>(tree);
    RequireList(tree, "rewards", {"challengeId", "rewardId"});
    // Read for its possible exception alone; MergeSpaceHogLog compares these times.
    ReadRecord<SpaceHogLog>(tree).LastZapTimeStamp();
}

void ReadAsQuestProgress(const Json& tree)
{
    ReadAs<QuestsProgress>(tree);
    RequireObject(tree, "progress");
}

void ReadAsLeaderboardsRewardLog(const Json& tree)
{
    ReadAs<LeaderboardsRewardLog>(tree);
    RequireList(tree, "rewards", {"weekId"});
}

void ReadAsEventRewardLog(const Json& tree)
{
    ReadAs<EventsRewardLog>(tree);
    RequireObject(tree, "rewards");
}

void ReadAsZephrokState(const Json& tree)
{
    ReadAs<ZephrokState>(tree);
    const ZephrokState state = ReadRecord<ZephrokState>(tree);
    // The three values are dropped; an exception from one of them makes ReadsAsItsRecord answer
    // false.
    state.LastZephrok();
    state.LastZurirIdidi();
    state.LastSkarra();
}

/// Each competition's entry must hold its table of scores, which a result raises in place.
void ReadAsCompetitionBoard(const Json& tree)
{
    ReadAs<CompetitionLeaderboardData>(tree);
    RequireObject(tree, "competitions");
    // At may be used because RequireObject has just established that the member exists. An empty
    // object of competitions passes.
    for (const auto& [id, competition] : tree.At("competitions").Members()) {
        RequireObject(competition, "scores");
    }
}

/// Whether keys and elements that only the cloud's tree has are added to a merged record.
enum class KeepCloudExtras { No, Yes };

/// Collects the documents that a zone is to hold.
class ZoneMerge {
public:
    // Keeps references to both lists of documents, so the two sides must outlive the merge.
    ZoneMerge(const ConflictInfo& cached, const ConflictInfo& cloud)
        : m_cached(cached.Games)
        , m_cloud(cloud.Games)
    {
    }

    /// `merge` takes the cached and the cloud record, and returns the merged one.
    template <class T, class Merge>
    void Add(const std::string& name, Merge merge, KeepCloudExtras keepExtras = KeepCloudExtras::Yes)
    {
        const SavedGame* cached = FindGame(m_cached, name);
        const SavedGame* cloud = FindGame(m_cloud, name);
        // Nothing to merge with one copy; Finish takes over whichever exists.
        if (cached == nullptr || cloud == nullptr) {
            return;
        }
        const std::optional<T> cachedRecord = TryParse<T>(*cached);
        const std::optional<T> cloudRecord = TryParse<T>(*cloud);
        if (!cachedRecord || !cloudRecord) {
            // The readable copy is kept whatever the dates say. When neither can be read, the
            // cloud's is kept, so the document does not vanish and later steps can still see that
            // it is damaged.
            m_merged.push_back(cachedRecord ? *cached : *cloud);
            return;
        }
        Json tree = ToJson<T>(merge(*cachedRecord, *cloudRecord));
        if (keepExtras == KeepCloudExtras::Yes) {
            // The merged record counts as the fresh version here, so its values win and the cloud
            // adds keys that the record type does not know. Cloud array elements without a match
            // are added too. A list without an identity key would get a changed entry twice:
            // "levelSets" with a set raised from state 1 to 2 would regain the set with state 1.
            // Such documents are added with KeepCloudExtras::No.
            tree = GetMergedJson(Json::Parse(cloud->content), tree, "");
        }
        // The later of the two dates is kept, not the time of the merge: 100 and 250 give 250.
        m_merged.push_back({name, std::max(cached->modificationDate, cloud->modificationDate), tree.Dump()});
    }

    /// False when either side lacks the document.
    bool IsCachedNewer(const std::string& name) const
    {
        const SavedGame* cached = FindGame(m_cached, name);
        const SavedGame* cloud = FindGame(m_cloud, name);
        // Equal dates count as not newer, so the cloud's copy wins a tie.
        return cached != nullptr && cloud != nullptr && cached->modificationDate > cloud->modificationDate;
    }

    /// The merged documents, and the newer side of all others.
    SavedGames Finish()
    {
        // Documents that Add has put into m_merged are passed over, so a merged one is not
        // replaced by a single side's copy. Call this after the last Add.
        for (const SavedGame& cached : m_cached) {
            const SavedGame* cloud = FindGame(m_cloud, cached.name);
            if (FindGame(m_merged, cached.name) == nullptr) {
                m_merged.push_back(cloud == nullptr || IsCachedNewer(cached.name) ? cached : *cloud);
            }
        }
        // Adds the documents that exist in the cloud alone; those already present stay unchanged.
        Unite(m_merged, m_cloud, &SavedGame::name);
        return m_merged;
    }

private:
    const SavedGames& m_cached;
    const SavedGames& m_cloud;
    SavedGames m_merged;
};

ScoresDocument MergeScoresDocument(ScoresDocument merged, const ScoresDocument& cloud)
{
    for (const auto& [episodeId, scores] : cloud) {
        // The index creates an episode that only the cloud has, and its levels are then all
        // appended. Levels that both sides know are combined one by one, not as a whole episode.
        Unite(merged[episodeId].playerScores, scores.playerScores, &PlayerLevelScore::levelName,
            &PlayerLevelScore::TakeBestOf);
    }
    return merged;
}

BirdIslandEpisodesState MergeEpisodesStateDocument(
    BirdIslandEpisodesState merged, const BirdIslandEpisodesState& cloud, const ScoresDocument& mergedScores)
{
    Unite(merged.Episodes, cloud.Episodes, &EpisodeCurrentState::Id, [&](auto& own, const auto& other) {
        // With merged scores at hand, stars and feathers follow them, because the best results may
        // come from different sides and neither side's count need fit. Without scores for the
        // episode the higher count is taken: 12 and 9 give 12. An episode that one side alone has
        // is copied without this step.
        const TournamentScores* scores = mergedScores.Find(std::to_string(own.Id));
        own.Stars = scores != nullptr ? scores->Stars() : std::max(own.Stars, other.Stars);
        own.Feathers = scores != nullptr ? scores->Feathers() : std::max(own.Feathers, other.Feathers);
        // One side that has unlocked the episode is enough: it stays locked only if both have it
        // locked.
        own.Islocked &= other.Islocked;
    });
    Unite(merged.Acquisitions, cloud.Acquisitions, &GoldenEggAcquisition::Name,
        [](auto& own, const auto& other) { own.Played |= other.Played; });

    // These lists record things that happened, so they are united: an entry that either side holds
    // is kept, and the cached one stands where both have it.
    RandomLevelState& logs = merged.RandomLevelState;
    Unite(logs.BlockAcquisitions, cloud.RandomLevelState.BlockAcquisitions, &RandomLevelBlockAcquisition::Id);
    Unite(logs.RewardsClaimed, cloud.RandomLevelState.RewardsClaimed, &RandomLevelRewardClaimed::Id);
    Unite(logs.LevelsOpened, cloud.RandomLevelState.LevelsOpened, &RandomLevelOpened::Seed);
    return merged;
}

Inventory MergeInventoryDocument(Inventory merged, const Inventory& cloud)
{
    Unite(merged.items, cloud.items, &Inventory::Item::ItemName, [](auto& own, const auto& other) {
        // Gained and used counts are raised separately. Gained 10 and used 4 here, with gained 8
        // and used 6 in the cloud, give gained 10 and used 6, so neither a gain nor a use known to
        // one side is taken back.
        own.GainedQuantity = std::max(own.GainedQuantity, other.GainedQuantity);
        own.UsedQuantity = std::max(own.UsedQuantity, other.UsedQuantity);
    });
    Unite(
        merged.NonConsumables, cloud.NonConsumables, &Inventory::NonConsumable::Name, [](auto& own, const auto& other) {
            // The lower of the two prices is kept, and the item stays enabled only when both sides
            // have it enabled.
            own.Price = std::min(own.Price, other.Price);
            own.PaidPrice = std::min(own.PaidPrice, other.PaidPrice);
            own.Enabled &= other.Enabled;
        });
    return merged;
}

MilestonesRewardLog MergeMilestonesRewardLog(MilestonesRewardLog merged, const MilestonesRewardLog& cloud)
{
    Unite(merged.Rewards, cloud.Rewards, &MilestonesRewardEntry::Key);
    return merged;
}

// A claim that either copy of a log holds stays claimed: a merge that dropped it would have it paid once more, since
// what it paid is merged into the inventory.

QuestsProgress MergeQuestsProgress(QuestsProgress merged, const QuestsProgress& cloud)
{
    for (const auto& [questId, theirs] : cloud.Progress) {
        QuestProgress* own = merged.Progress.Find(questId);
        if (own == nullptr) {
            merged.Progress[questId] = theirs;
            continue;
        }
        // Count and reward are settled apart. A count of 3 without a reward and a count of 5 with
        // one give 5 and the cloud's reward; a reward that the cached copy holds is not replaced.
        own->Count = std::max(own->Count, theirs.Count);
        if (!own->Reward) {
            own->Reward = theirs.Reward;
        }
    }
    return merged;
}

LeaderboardsRewardLog MergeLeaderboardsRewardLog(LeaderboardsRewardLog merged, const LeaderboardsRewardLog& cloud)
{
    Unite(merged.Rewards, cloud.Rewards, &LeaderboardsRewardEntry::WeekId);
    return merged;
}

EventsRewardLog MergeEventsRewardLog(EventsRewardLog merged, const EventsRewardLog& cloud)
{
    for (const auto& [bundleId, claimed] : cloud.Rewards) {
        if (!merged.Rewards.contains(bundleId)) {
            merged.Rewards[bundleId] = claimed;
        }
    }
    return merged;
}

HolidayCalendarLog MergeHolidayCalendarLog(HolidayCalendarLog merged, const HolidayCalendarLog& cloud)
{
    // The entries are their own identity: [1, 2] and [2, 5] give [1, 2, 5].
    Unite(merged.Claimed, cloud.Claimed, std::identity());
    return merged;
}

SpaceHogLog MergeSpaceHogLog(SpaceHogLog merged, const SpaceHogLog& cloud)
{
    // Neither id is enough alone: the same reward may appear under two challenges, so the pair is
    // compared.
    Unite(merged.Rewards, cloud.Rewards,
        [](const SpaceHogReward& reward) { return std::pair(reward.ChallengeId, reward.RewardId); });
    // Time and level belong to the same zap and move together. Equal times keep the cached ones.
    if (cloud.LastZapTimeStamp() > merged.LastZapTimeStamp()) {
        merged.LastZapTimeStampStr = cloud.LastZapTimeStampStr;
        merged.LastZapLevel = cloud.LastZapLevel;
    }
    return merged;
}

VudiriridozLog MergeVudiriridozLog(VudiriridozLog merged, const VudiriridozLog& cloud)
{
    Unite(merged.LevelSets, cloud.LevelSets, &VudiriridozLevelSet::id,
        [](VudiriridozLevelSet& own, const VudiriridozLevelSet& other) {
            // The higher state wins, so a merge does not set a level set back behind either copy.
            own.state = std::max(own.state, other.state);
        });
    return merged;
}

/// Every prize of the wheel that either copy holds, each told by its time, stays claimed. The tickets of time 0 may be
/// alike, as the tickets of boxes, and cannot be told apart: the copy that holds more of them is the later. They come
/// first, as they are added, and the prizes follow by time.
FortuneWheelLog MergeFortuneWheelLog(FortuneWheelLog cached, const FortuneWheelLog& cloud)
{
    const auto isTickets = [](const FortuneWheelPastReward& reward) { return reward.TimeStamp() == 0; };
    const auto tickets = [&](const FortuneWheelLog& log) { return std::ranges::count_if(log.Rewards, isTickets); };
    std::vector<FortuneWheelPastReward> merged;
    // Equal numbers of tickets keep the cached ones. Take 2 cached tickets with a prize at time
    // 50, and 3 cloud tickets with prizes at 40 and the same 50: the result is the cloud's 3
    // tickets, then the prizes at 40 and 50.
    std::ranges::copy_if(
        (tickets(cloud) > tickets(cached) ? cloud : cached).Rewards, std::back_inserter(merged), isTickets);
    std::vector<FortuneWheelPastReward> prizes;
    // The time alone is not enough, so two prizes of the same time with another item or count are
    // both kept.
    const auto same = [](const FortuneWheelPastReward& a, const FortuneWheelPastReward& b) {
        return a.TimeStampString == b.TimeStampString && a.ItemId == b.ItemId && a.ItemCount == b.ItemCount;
    };
    // The cast gives both pointers one type, which the braced list needs. The cached side comes
    // first, and the stable sort below keeps that order among prizes of equal time.
    for (const FortuneWheelLog* side : {static_cast<const FortuneWheelLog*>(&cached), &cloud}) {
        for (const FortuneWheelPastReward& reward : side->Rewards) {
            if (!isTickets(reward)
                && std::ranges::none_of(prizes, [&](const auto& known) { return same(known, reward); })) {
                prizes.push_back(reward);
            }
        }
    }
    std::ranges::stable_sort(prizes, std::less<>(), &FortuneWheelPastReward::TimeStamp);
    std::ranges::copy(prizes, std::back_inserter(merged));
    // Replaced at the very end, because the steps above still read the cached rewards. Other
    // fields of the log stay as the cached copy had them.
    cached.Rewards = std::move(merged);
    return cached;
}

PlayerProfile MergePlayerProfile(PlayerProfile newer, const PlayerProfile& older)
{
    // The newer profile supplies the fields and the older one contributes to its totals, so the
    // caller must pass the arguments in order of age.
    newer.TakeBestTotalsOf(older);
    return newer;
}

/// The stars of each level that either side has paid coins for: the merged counts hold those coins. So with the player
/// levels whose bonus was paid.
void MergePaidStars(SavedGames& merged, const SavedGames& cached, const SavedGames& cloud)
{
    constexpr const char* PaidStarsKey = "paidStars";
    constexpr const char* LevelingUpBonusKey = "levelingUpBonus";
    const auto inventory = std::ranges::find(merged, std::string_view(DocumentNames::Inventory), &SavedGame::name);
    if (inventory == merged.end()) {
        return;
    }
    try {
        // Works on the raw tree of the merged inventory, which may itself be a single side's copy;
        // both sides are therefore folded in.
        Json tree = Json::Parse(inventory->content);
        for (const SavedGames* side : {&cached, &cloud}) {
            const SavedGame* document = FindGame(*side, DocumentNames::Inventory);
            const Json sideTree = document != nullptr ? Json::Parse(document->content) : Json();
            // The last player level whose bonus was paid, on either side.
            const Json* bonus = sideTree.IsObject() ? sideTree.Find(LevelingUpBonusKey) : nullptr;
            // The bonus is a single level, so the higher one covers both: 7 and 9 give 9, and a
            // missing or non-integer one counts as 0.
            if (bonus != nullptr && bonus->IsInteger()) {
                const Json* known = tree.Find(LevelingUpBonusKey);
                const int before = known != nullptr && known->IsInteger() ? known->AsInt() : 0;
                tree[LevelingUpBonusKey] = std::max(before, bonus->AsInt());
            }
            const Json* paid = sideTree.IsObject() ? sideTree.Find(PaidStarsKey) : nullptr;
            if (paid == nullptr || !paid->IsObject()) {
                continue;
            }
            if (!tree.Contains(PaidStarsKey)) {
                tree[PaidStarsKey] = Json::Object();
            }
            Json& target = tree[PaidStarsKey];
            for (const auto& [level, stars] : paid->Members()) {
                const Json* known = target.Find(level);
                // Taken level by level: {"a": 2} and {"a": 3, "b": 1} give {"a": 3, "b": 1}.
                // Dropping a level or lowering its stars would let coins be paid for it again.
                target[level] = std::max(known != nullptr ? known->AsInt() : 0, stars.AsInt());
            }
        }
        // Written after both sides have been folded in, so a JsonError on the way leaves the
        // inventory's text untouched.
        inventory->content = tree.Dump();
    } catch (const JsonError& error) {
        Log::Warning("The paid stars of the inventory are left as one side had them: {}", error.what());
    }
}

SavedAchievements MergeAchievements(const SavedAchievements& cached, const SavedAchievements& cloud)
{
    SavedAchievements merged = cached.Achievements.size() > cloud.Achievements.size() ? cached : cloud;
    Unite(merged.Achievements, cached.Achievements, &AchievementData::Name);
    return merged;
}

} // namespace

Json GetMergedJson(const Json& cloudVersion, const Json& newVersion, std::string_view parentKey)
{
    // Objects and arrays are merged in depth only when both versions are of that kind. In all
    // other cases, such as a number against a string, the new version replaces the cloud's.
    if (newVersion.IsObject() && cloudVersion.IsObject()) {
        return MergedObject(cloudVersion, newVersion);
    }
    if (newVersion.IsArray() && cloudVersion.IsArray()) {
        return MergedArray(cloudVersion, newVersion, parentKey);
    }
    return newVersion;
}

SavedGames BuildMergedPublicZoneGames(
    const std::vector<ZoneInfo>& zones, const ConflictInfo& cached, const ConflictInfo& cloud)
{
    const std::string_view zonePrefix = DocumentNames::PlayerZonePrefix;
    ZoneMerge merge(cached, cloud);
    // The list of zones tells which profiles to merge: the zone prefix is swapped for the profile
    // prefix, so with the prefixes "A-" and "B-" the zone "A-7" would lead to the document "B-7".
    // Profiles of zones not listed are not merged but taken from the newer side by Finish.
    for (const ZoneInfo& zone : zones) {
        if (zone.name.starts_with(zonePrefix)) {
            const std::string name = DocumentNames::ProfilePrefix + zone.name.substr(zonePrefix.size());
            merge.Add<PlayerProfile>(name, [&](const PlayerProfile& ours, const PlayerProfile& theirs) {
                // Both branches put the newer profile first. At equal dates that is the cloud's.
                return merge.IsCachedNewer(name) ? MergePlayerProfile(ours, theirs) : MergePlayerProfile(theirs, ours);
            });
        }
    }
    merge.Add<LevelLeaderboardData>(DocumentNames::LevelLeaderboard, LevelLeaderboardManager::MergeLeaderboards);
    merge.Add<SavedAchievements>(DocumentNames::Achievements, MergeAchievements);
    return merge.Finish();
}

namespace {

/// The logs that keep a claim from being paid twice, each as an empty record.
std::vector<std::pair<const char*, Json>> ClaimLogs()
{
    namespace Names = DocumentNames;
    // MarkLostLogs goes through this list, so a log that is not in it gets no mark and is not
    // started anew when lost. The empty records serve as the content of a restarted log.
    return {{Names::FortuneLog, ToJson(FortuneWheelLog())}, {Names::HolidayCalendarLog, ToJson(HolidayCalendarLog())},
        {Names::SpaceHogLog, ToJson(SpaceHogLog())}, {Names::QuestProgress, ToJson(QuestsProgress())},
        {Names::LeaderboardsRewardLog, ToJson(LeaderboardsRewardLog())},
        {Names::EventRewardLog, ToJson(EventsRewardLog())}, {Names::MilestonesRewardLog, ToJson(MilestonesRewardLog())},
        {Names::VudiriRidozLog, ToJson(VudiriridozLog())}};
}

/// The earliest loss that a side's copy of a log is marked with, or `other`.
std::optional<std::int64_t> LostAt(const SavedGame* game, const std::optional<std::int64_t>& other)
{
    // An unreadable copy has no say and passes `other` through, which lets two calls be nested to
    // cover both sides: marks of 500 and 300 give 300.
    if (game == nullptr || !ReadsAsItsRecord(game->name, game->content)) {
        return other;
    }
    const Json tree = Json::Parse(game->content);
    const Json* lostAt = tree.IsObject() ? tree.Find(LostAtKey) : nullptr;
    if (lostAt == nullptr || !lostAt->IsNumber()) {
        return other;
    }
    return other ? std::min(*other, lostAt->AsInt64()) : lostAt->AsInt64();
}

bool IsMarkedLostOffline(const SavedGame* game, std::string_view within = {})
{
    if (game == nullptr || !ReadsAsItsRecord(game->name, game->content)) {
        return false;
    }
    const Json tree = Json::Parse(game->content);
    // An empty `within` looks for the mark at the top of the document, otherwise in that member,
    // as the episodes' state keeps it with its daily levels.
    const Json* holder = within.empty() ? &tree : (tree.IsObject() ? tree.Find(within) : nullptr);
    const Json* mark = holder != nullptr && holder->IsObject() ? holder->Find(LostOfflineKey) : nullptr;
    return mark != nullptr && mark->IsBool() && mark->AsBool();
}

/// The mark of a loss that an offline start found, in a zone whose changes the cloud held, comes off once the cloud's
/// copy is there to merge: that copy holds every claim that the lost one held.
bool IsSettledBy(const SavedGame* marked, const SavedGame* other, std::string_view within = {})
{
    // The other copy must be readable and must not carry the offline mark itself. If both carry
    // it, neither settles the other and both marks stay in force.
    return IsMarkedLostOffline(marked, within) && other != nullptr && ReadsAsItsRecord(other->name, other->content)
        && !IsMarkedLostOffline(other, within);
}

/// Sets the mark of the document, or of its member `within`, to `marked`, or takes it off.
void PutMark(SavedGame& game, const std::optional<std::int64_t>& marked, std::string_view within = {})
{
    Json tree = Json::Parse(game.content);
    // The member is created only when there is a mark to put into it.
    if (!within.empty() && !tree.Contains(within)) {
        if (!marked) {
            return;
        }
        tree[within] = Json::Object();
    }
    Json& holder = within.empty() ? tree : tree[within];
    const bool hadMarks = holder.Contains(LostAtKey) || holder.Contains(LostOfflineKey);
    // Leaves the text exactly as it was, without writing the tree out again. MarkLostWhileOffline
    // compares texts to find out what has changed and depends on this.
    if (!hadMarks && !marked) {
        return;
    }
    // The offline mark comes off even when the time of loss stays; MarkLostWhileOffline sets it
    // again afterwards where it applies.
    holder.Erase(LostOfflineKey);
    if (marked) {
        holder[LostAtKey] = *marked;
    } else {
        holder.Erase(LostAtKey);
    }
    game.content = tree.Dump();
}

/// The progress recorded with a log's loss under `key` goes with its mark: from the copy whose mark is kept, or none.
void KeepProgressAtLoss(
    SavedGame& kept, const std::optional<std::int64_t>& marked, std::array<const SavedGame*, 2> sides, const char* key)
{
    Json tree = Json::Parse(kept.content);
    std::optional<Json> reached;
    for (const SavedGame* side : sides) {
        // The progress has to come from the copy whose time of loss was kept, since progress of
        // another loss would not fit it. `marked` is tested first because two empty times would
        // compare as equal. With equal marks the first side that has the key supplies it.
        if (marked && side != nullptr && LostAt(side, std::nullopt) == marked) {
            const Json source = Json::Parse(side->content);
            if (const Json* found = source.Find(key)) {
                reached = *found;
                break;
            }
        }
    }
    // Without progress to set or remove, the text is not rewritten.
    if (!reached && !tree.Contains(key)) {
        return;
    }
    if (reached) {
        tree[key] = *reached;
    } else {
        // The mark is gone or its copy recorded no progress, so progress left over from another
        // loss must not stay.
        tree.Erase(key);
    }
    kept.content = tree.Dump();
}

/// The key under which a log keeps the progress of when it was lost, or none.
const char* ProgressAtLossKey(std::string_view log)
{
    // These two logs need more than a time of loss: one keeps the episodes as they stood, the
    // other the levels that were stamped.
    if (log == DocumentNames::MilestonesRewardLog) {
        return ReachedAtLossKey;
    }
    return log == DocumentNames::EventRewardLog ? StampedAtLossKey : nullptr;
}

/// The progress that a log lost now keeps, taken from the merged documents; nothing for a log that keeps none, or when
/// the document that holds it cannot be read.
std::optional<Json> ProgressAtLoss(std::string_view log, const SavedGames& merged)
{
    const auto readTree = [&](const char* name) -> std::optional<Json> {
        const SavedGame* game = FindGame(merged, name);
        if (game == nullptr || !ReadsAsItsRecord(game->name, game->content)) {
            return std::nullopt;
        }
        return Json::Parse(game->content);
    };
    if (log == DocumentNames::MilestonesRewardLog) {
        const std::optional<Json> state = readTree(DocumentNames::EpisodesState);
        // A state without episodes gives an empty list, whereas an unreadable state gives nothing,
        // and the restarted log then has no progress key.
        return state ? std::optional(state->Get("episodes", Json::Array())) : std::nullopt;
    }
    const std::optional<Json> scores
        = log == DocumentNames::EventRewardLog ? readTree(DocumentNames::Scores) : std::nullopt;
    if (!scores || !scores->IsObject()) {
        return std::nullopt;
    }
    Json stamped = Json::Array();
    for (const auto& [episode, levels] : scores->Members()) {
        const Json list = levels.IsObject() ? levels.Get("levelScores") : Json();
        if (!list.IsArray()) {
            continue;
        }
        for (const Json& score : list.Items()) {
            const Json stamp = score.IsObject() ? score.Get("stamp") : Json();
            if (stamp.IsBool() && stamp.AsBool()) {
                // Keeps episode and level of stamped scores only. With episode "4" holding level
                // "a" with stamp true and level "b" with stamp false, the result is one entry with
                // "e" as "4" and "l" as "a".
                stamped.Push(Json::Object({{"e", Json(episode)}, {"l", score.Get("l")}}));
            }
        }
    }
    return stamped;
}

/// A log that was there and that no side can read any more is not started anew as if nothing had been claimed. A side
/// that set its copy aside as damaged had one, even when no side holds any now.
void MarkLostLogs(SavedGames& merged, const ConflictInfo& cachedSide, const ConflictInfo& cloudSide)
{
    const SavedGames& cached = cachedSide.Games;
    const SavedGames& cloud = cloudSide.Games;
    const auto readable
        = [](const SavedGame* game) { return game != nullptr && ReadsAsItsRecord(game->name, game->content); };
    // A new player has no log on either side and none set aside, and must not be given a mark of
    // loss. A copy that exists but cannot be read counts as held.
    const auto neverHeld = [&](const SavedGame* cachedCopy, const SavedGame* cloudCopy, std::string_view name) {
        return cachedCopy == nullptr && cloudCopy == nullptr && std::ranges::count(cachedSide.SetAside, name) == 0
            && std::ranges::count(cloudSide.SetAside, name) == 0;
    };
    for (auto& [name, empty] : ClaimLogs()) {
        const SavedGame* cachedLog = FindGame(cached, name);
        const SavedGame* cloudLog = FindGame(cloud, name);
        // The mark of an earlier loss outlasts every merge, from whichever side it comes.
        const SavedGame* cachedMark = IsSettledBy(cachedLog, cloudLog) ? nullptr : cachedLog;
        const SavedGame* cloudMark = IsSettledBy(cloudLog, cachedLog) ? nullptr : cloudLog;
        // The earlier loss wins when both marks stand: 300 and 200 give 200. A settled copy is
        // passed as null and contributes nothing, so an offline mark disappears once the other
        // side has a readable log without one.
        const std::optional<std::int64_t> marked = LostAt(cachedMark, LostAt(cloudMark, std::nullopt));
        const auto kept = std::ranges::find(merged, std::string_view(name), &SavedGame::name);
        const char* progressKey = ProgressAtLossKey(name);
        // The mark is put on whichever copy was kept or merged, because a merged record need not
        // carry it over. Unreadable text is left out, as PutMark parses it without catching
        // errors.
        if (kept != merged.end() && readable(&*kept)) {
            PutMark(*kept, marked);
            if (progressKey != nullptr) {
                KeepProgressAtLoss(*kept, marked, {cachedMark, cloudMark}, progressKey);
            }
        }
        // From here on the log is started anew, which must not happen while one side can still be
        // read.
        if (readable(cachedLog) || readable(cloudLog) || neverHeld(cachedLog, cloudLog, name)) {
            continue;
        }
        empty[LostAtKey] = static_cast<std::int64_t>(WallClock::UnixSeconds());
        // Done while `merged` still holds the player's own episodes' state; further down that may
        // be replaced by a new player's, whose progress would be the wrong one to record.
        if (const std::optional<Json> progress = progressKey ? ProgressAtLoss(name, merged) : std::nullopt) {
            empty[progressKey] = *progress;
        }
        Log::Warning("{} cannot be read in either copy; none of the claims that it held is paid again", name);
        // The damaged copy has to go first, so that the name stays unique in the list.
        EraseGame(merged, name);
        merged.push_back({name, static_cast<double>(WallClock::UnixSeconds()), empty.Dump()});
    }

    // The episodes' state also keeps the claims of the daily levels' boxes and wheels. It starts as a new player's,
    // whose stars the scores give back, and its daily levels' claims are marked lost.
    const char* episodes = DocumentNames::EpisodesState;
    constexpr std::string_view Claims = "randomLevelState";
    const SavedGame* cachedState = FindGame(cached, episodes);
    const SavedGame* cloudState = FindGame(cloud, episodes);
    std::optional<std::int64_t> claimsLostAt;
    // Both orders of the pair are tried, so each side is tested for being settled by the other.
    // Marks of 500 and 300 leave 500 after the first round and 300 after the second.
    for (const auto& [side, other] : {std::pair(cachedState, cloudState), std::pair(cloudState, cachedState)}) {
        if (readable(side) && !IsSettledBy(side, other, Claims)) {
            const Json tree = Json::Parse(side->content);
            const Json* claims = tree.IsObject() ? tree.Find(Claims) : nullptr;
            const Json* lostAt = claims != nullptr && claims->IsObject() ? claims->Find(LostAtKey) : nullptr;
            if (lostAt != nullptr && lostAt->IsNumber()) {
                claimsLostAt = std::min(claimsLostAt.value_or(lostAt->AsInt64()), lostAt->AsInt64());
            }
        }
    }
    const auto keptState = std::ranges::find(merged, std::string_view(episodes), &SavedGame::name);
    if (keptState != merged.end() && readable(&*keptState)) {
        PutMark(*keptState, claimsLostAt, Claims);
    }
    const std::string resource = std::string("Responses/") + episodes;
    // Without the resource for a new state nothing is replaced, and `merged` keeps the copy that
    // it has.
    if (readable(cachedState) || readable(cloudState) || neverHeld(cachedState, cloudState, episodes)
        || !Resources::Exists(resource)) {
        return;
    }
    Json state = Resources::LoadJson(resource);
    // Only the daily levels' part is marked as lost; the index creates that member if the resource
    // lacks it.
    state[Claims][LostAtKey] = static_cast<std::int64_t>(WallClock::UnixSeconds());
    Log::Warning(
        "{} cannot be read in either copy; the daily levels' claims of until now are not paid again", episodes);
    EraseGame(merged, episodes);
    merged.push_back({episodes, static_cast<double>(WallClock::UnixSeconds()), state.Dump()});
}

/// A copy that reads as its record is kept over one that does not, however new that one is.
void PreferReadable(SavedGames& merged, const SavedGames& cached, const SavedGames& cloud)
{
    for (SavedGame& game : merged) {
        if (ReadsAsItsRecord(game.name, game.content)) {
            continue;
        }
        // The cached side is tried first. The replacement brings its own date along, and if
        // neither side can be read the document stays as it is, for MarkLostLogs to deal with.
        for (const SavedGames* side : {&cached, &cloud}) {
            const SavedGame* other = FindGame(*side, game.name);
            if (other != nullptr && ReadsAsItsRecord(other->name, other->content)) {
                game = *other;
                break;
            }
        }
    }
}

} // namespace

SavedGames BuildMergedPlayerZoneGames(const ConflictInfo& cached, const ConflictInfo& cloud)
{
    ZoneMerge merge(cached, cloud);
    // Filled by the first merge and read by the second, so the scores must be added before the
    // episodes' state. If the scores exist on one side only or cannot be read, it stays empty, and
    // the episodes fall back to the higher counts.
    ScoresDocument scores;
    merge.Add<ScoresDocument>(DocumentNames::Scores,
        [&](const auto& ours, const auto& theirs) { return scores = MergeScoresDocument(ours, theirs); });
    merge.Add<BirdIslandEpisodesState>(DocumentNames::EpisodesState,
        [&](const auto& ours, const auto& theirs) { return MergeEpisodesStateDocument(ours, theirs, scores); });
    merge.Add<Inventory>(DocumentNames::Inventory, MergeInventoryDocument);
    // The logs added without the cloud's extras hold just what their merge returns; anything else
    // in the cloud's text, marks of loss included, is not carried over. MarkLostLogs reads the
    // marks from the two sides and puts them back.
    merge.Add<MilestonesRewardLog>(DocumentNames::MilestonesRewardLog, MergeMilestonesRewardLog, KeepCloudExtras::No);
    merge.Add<QuestsProgress>(DocumentNames::QuestProgress, MergeQuestsProgress);
    merge.Add<LeaderboardsRewardLog>(
        DocumentNames::LeaderboardsRewardLog, MergeLeaderboardsRewardLog, KeepCloudExtras::No);
    merge.Add<EventsRewardLog>(DocumentNames::EventRewardLog, MergeEventsRewardLog);
    merge.Add<HolidayCalendarLog>(DocumentNames::HolidayCalendarLog, MergeHolidayCalendarLog);
    merge.Add<SpaceHogLog>(DocumentNames::SpaceHogLog, MergeSpaceHogLog, KeepCloudExtras::No);
    merge.Add<VudiriridozLog>(DocumentNames::VudiriRidozLog, MergeVudiriridozLog, KeepCloudExtras::No);
    merge.Add<FortuneWheelLog>(DocumentNames::FortuneLog, MergeFortuneWheelLog, KeepCloudExtras::No);
    SavedGames merged = merge.Finish();
    // Must come before the marking, which puts marks on readable copies, and before the paid
    // stars, because it may swap the whole inventory for one side's and would discard what had
    // been united.
    PreferReadable(merged, cached.Games, cloud.Games);
    MarkLostLogs(merged, cached, cloud);
    MergePaidStars(merged, cached.Games, cloud.Games);
    return merged;
}

SavedGames MarkLostWhileOffline(const ConflictInfo& cached, bool cloudHoldsAll)
{
    SavedGames merged = cached.Games;
    // An empty cloud side means that no mark can be settled here and that a log unreadable in the
    // cache counts as lost, as does one that the cache set aside.
    MarkLostLogs(merged, cached, ConflictInfo{});
    SavedGames marked;
    for (SavedGame& game : merged) {
        const SavedGame* before = FindGame(cached.Games, game.name);
        // Only documents that are new or whose text was changed are returned, so an untouched zone
        // gives an empty list.
        if (before != nullptr && before->content == game.content) {
            continue;
        }
        // The extra mark is set only when the cloud held the zone's changes. IsSettledBy later
        // lifts the loss on seeing a readable cloud copy; without this mark the time of loss
        // outlasts the merges.
        if (cloudHoldsAll) {
            Json tree = Json::Parse(game.content);
            (game.name == DocumentNames::EpisodesState ? tree["randomLevelState"] : tree)[LostOfflineKey] = true;
            game.content = tree.Dump();
        }
        marked.push_back(game);
    }
    return marked;
}

bool ReadsAsItsRecord(const std::string& name, const std::string& content)
{
    namespace Names = DocumentNames;
    using Reader = void (*)(const Json&);
    // The readers share one signature and report failure by throwing. A document with stricter
    // needs than its record type has a reader of its own.
    const std::map<std::string_view, Reader> readers{
        {Names::Scores, ReadAs<ScoresDocument>},
        {Names::EpisodesState, ReadAsEpisodesState},
        {Names::Inventory, ReadAsInventory},
        {Names::MilestonesRewardLog, ReadAs<MilestonesRewardLog>},
        {Names::LevelLeaderboard, ReadAs<LevelLeaderboardData>},
        {Names::Achievements, ReadAs<SavedAchievements>},
        {Names::CompetitionLeaderboard, ReadAsCompetitionBoard},
        {Names::FortuneLog, ReadAsFortuneLog},
        {Names::HolidayCalendarLog, ReadAsHolidayCalendarLog},
        {Names::VudiriRidozLog, ReadAsVudiriRidozLog},
        {Names::SpaceHogLog, ReadAsSpaceHogLog},
        {Names::QuestProgress, ReadAsQuestProgress},
        {Names::LeaderboardsRewardLog, ReadAsLeaderboardsRewardLog},
        {Names::EventRewardLog, ReadAsEventRewardLog},
        {Names::Zephrok, ReadAsZephrokState},
    };
    // Accepted whatever its content, before any parsing.
    if (name == Names::MinimumVersion) {
        return true;
    }
    try {
        const Json tree = Json::Parse(content);
        const auto reader = readers.find(name);
        // Profiles are told by their prefix, as their names differ from player to player. A name
        // that is neither a profile nor in the table passes as soon as its text is valid JSON.
        if (name.starts_with(Names::ProfilePrefix)) {
            ReadAs<PlayerProfile>(tree);
        } else if (reader != readers.end()) {
            reader->second(tree);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsCloudBehind(const SavedGames& cached, const SavedGames& cloud)
{
    const ScoresDocument inCloud = ReadableScores(cloud);
    // The cloud's scores are the base on both sides of the comparison, so a difference means that
    // the cached scores added or improved something, not that the order differs. A cached level
    // that the cloud lacks gives true. Other documents are not considered, and unreadable cached
    // scores count as none.
    return ToJson(MergeScoresDocument(inCloud, ReadableScores(cached))) != ToJson(inCloud);
}

} // namespace tarnwick::DocumentMerge
