#include "cloud/merge/DocumentMerge.h"
#include "features/events/EventController.h"
#include "features/events/EventRewardsSO.h"
#include "features/events/LeaderboardsController.h"
#include "features/events/QuestController.h"
#include "features/events/RewardBundle.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/shell/Constants.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/local/DummyConnectionMethods.h"
#include "server/local/InventoryChange.h"

#include <algorithm>

namespace tarnwick {

using namespace ServerResponse;

namespace {

using Batch = std::vector<ServerResponse::Inventory::BatchEntryItem>;
using Constants::Inventory::CarnivalCurrency;

constexpr const char* AlreadyClaimed = "Reward already claimed";
/// The inventory's member that holds the last player level whose bonus was paid.
constexpr const char* LevelingUpBonusKey = "levelingUpBonus";

[[noreturn]] void Refuse(const std::string& message, int code = ManagedError::InternalError)
{
    throw ManagedException({code, message});
}

void Give(GatedStep& step, const std::string& itemKey, int amount)
{
    InventoryChange change(step);
    change.Increment(itemKey, amount);
    change.Save(InventoryChange::Announce::Yes);
}

/// Costumes and avatars are owned once, as non-consumables named after their ids.
bool IsCosmetic(const std::string& itemId)
{
    return Strings::Contains(itemId, "skin") || Strings::Contains(itemId, "avatar");
}

void GiveBatch(GatedStep& step, const Batch& batch)
{
    InventoryChange change(step);
    change.AddBatch(batch);
    change.Save(InventoryChange::Announce::Yes);
}

/// The frame of every change to a log: `change` edits the log, and gives the items or refuses the claim.
/// The log and the items are saved in one step, so that a claim is neither lost nor paid twice.
template <class Record, class Change>
void ChangeLog(GameDocuments& documents, const char* label, const char* name, Answer<Record> success, FailCallback fail,
    Change change)
{
    documents.RunGated(CloudZone::Player, label, fail, [=](GatedStep& step) {
        Record log = step.Record<Record>(name);
        change(log, step);
        step.Save(name, step.Overlaid(name, ToJson(log)));
        step.Then([success, log] { success(log); });
    });
}

/// Refused claims of a log whose claims were lost read as claims already made.
constexpr const char* LostClaim = "The claims of this log were lost, and one from before then is not paid again";
/// The space hogs' challenges are a week long each.
constexpr std::int64_t SecondsPerWeek = 7 * 24 * 60 * 60;

/// When the log was lost in both copies, the Unix seconds at which that was found. It may have held any claim of what
/// could be claimed before then, so none of those is paid on a guess.
std::optional<std::int64_t> LostAt(const GatedStep& step, const char* name)
{
    const std::optional<Json> document = step.Document(name);
    const Json* lostAt = document && document->IsObject() ? document->Find(DocumentMerge::LostAtKey) : nullptr;
    return lostAt != nullptr && lostAt->IsNumber() ? std::optional(lostAt->AsInt64()) : std::nullopt;
}

/// Whether something that became claimable at `since` (none when that is not known) may have been claimed in a log
/// lost at `lostAt`.
bool MayHaveBeenClaimed(const std::optional<std::int64_t>& lostAt, const std::optional<DateTime>& since)
{
    return lostAt && (!since || since->ToUnixSeconds() <= *lostAt);
}

/// The stars or feathers of its episode that a milestone asks for (true for stars); nothing when it is not configured.
std::optional<std::pair<bool, int>> MilestoneRequirement(const MilestonesRewardEntry& reward)
{
    using Milestones::MilestoneId;
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
    if (!milestones) {
        return std::nullopt;
    }
    const EpisodeMilestones config = milestones->GetEpisodeMilestones(reward.episodeId);
    const std::array<std::pair<MilestoneId, std::pair<bool, int>>, 6> requirements{{
        {MilestoneId::Stars1, {true, config.star1Reward.starsCountReq}},
        {MilestoneId::Stars2, {true, config.star2Reward.starsCountReq}},
        {MilestoneId::Stars3, {true, config.star3Reward.starsCountReq}},
        {MilestoneId::Eagle1, {false, config.eagle1Reward.eaglesCountReq}},
        {MilestoneId::Eagle2, {false, config.eagle2Reward.eaglesCountReq}},
        {MilestoneId::Eagle3, {false, config.eagle3Reward.eaglesCountReq}},
    }};
    for (const auto& [id, requirement] : requirements) {
        if (EpisodeMilestonesController::MilestoneIdString(id) == reward.RewardId && requirement.second > 0
            && config.episodeId == reward.episodeId) {
            return requirement;
        }
    }
    return std::nullopt;
}

/// An episode's stars or feathers in a list of episodes as the episodes' state keeps them.
int ProgressIn(const Json* episodes, int episodeId, bool stars)
{
    if (episodes == nullptr || !episodes->IsArray()) {
        return 0;
    }
    for (const Json& episode : episodes->Items()) {
        const Json id = episode.IsObject() ? episode.Get("id") : Json();
        if (id.IsNumber() && id.AsInt() == episodeId) {
            const Json value = episode.Get(stars ? "s" : "f", 0);
            return value.IsNumber() ? value.AsInt() : 0;
        }
    }
    return 0;
}

/// A milestone can only be claimed once it is reached. One that the episode had not reached when the log was lost was
/// not claimed before, and is paid once it is reached; without a record of the progress then, any may have been.
bool MayHaveBeenClaimedBeforeTheLoss(const GatedStep& step, const MilestonesRewardEntry& reward)
{
    const std::optional<Json> log = step.Document(DocumentNames::MilestonesRewardLog);
    const Json* reached = log && log->IsObject() ? log->Find(DocumentMerge::ReachedAtLossKey) : nullptr;
    const std::optional<std::pair<bool, int>> requirement = MilestoneRequirement(reward);
    if (reached == nullptr || !reached->IsArray() || !requirement) {
        return true;
    }
    const auto [stars, needed] = *requirement;
    const std::optional<Json> state = step.Document(DocumentNames::EpisodesState);
    const Json* now = state && state->IsObject() ? state->Find("episodes") : nullptr;
    return ProgressIn(reached, reward.episodeId, stars) >= needed || ProgressIn(now, reward.episodeId, stars) < needed;
}

/// The scores of an episode as a scores document keeps them, or none.
TournamentScores ScoresIn(const std::optional<Json>& scores, int episodeId)
{
    const Json* episode = scores && scores->IsObject() ? scores->Find(std::to_string(episodeId)) : nullptr;
    try {
        return episode != nullptr ? ReadRecord<TournamentScores>(*episode) : TournamentScores();
    } catch (const std::exception&) {
        return {};
    }
}

/// A bundle of an event opens with so many stamps of its week, and can only be claimed once open. One that the stamps
/// of when the log was lost had not opened was not claimed before, and is paid once open; without the record of then,
/// or for a bundle of no known event, any may have been.
bool MayHaveBeenOpen(const GatedStep& step, const RewardBundle& bundle)
{
    const std::optional<Json> log = step.Document(DocumentNames::EventRewardLog);
    const Json* stamped = log && log->IsObject() ? log->Find(DocumentMerge::StampedAtLossKey) : nullptr;
    const Ref<EventController> events = EventController::Find();
    if (stamped == nullptr || !stamped->IsArray() || !events) {
        return true;
    }
    for (const std::string& eventId : EventController::KnownEvents()) {
        const EventRewards* rewards = events->GetRewards(eventId);
        const ServerResponse::EventLevelConfig* levels = events->GetLevels(eventId);
        if (rewards == nullptr || levels == nullptr) {
            continue;
        }
        int position = 0;
        for (const EventWeekRewards& week : rewards->Weeks) {
            for (const RewardBundle& candidate : week.RewardBundles) {
                if (candidate.UniqueId != bundle.UniqueId) {
                    ++position;
                    continue;
                }
                const int limit
                    = position % 2 == 0 ? EventController::FirstRewardLimit : EventController::SecondRewardLimit;
                const int weekIndex = position / static_cast<int>(EventRewardsSO::BundlesPerWeek);
                TournamentScores atLoss;
                for (const Json& entry : stamped->Items()) {
                    const Json episode = entry.IsObject() ? entry.Get("e") : Json();
                    const Json level = entry.IsObject() ? entry.Get("l") : Json();
                    if (episode.IsString() && episode.AsString() == std::to_string(levels->EpisodeId)
                        && level.IsString()) {
                        TournamentScores::PlayerLevelScore score{level.AsString()};
                        score.earnedStamp = true;
                        atLoss.playerScores.push_back(score);
                    }
                }
                const TournamentScores now = ScoresIn(step.Document(DocumentNames::Scores), levels->EpisodeId);
                return events->GetStampsForWeek(eventId, atLoss, weekIndex) >= limit
                    || events->GetStampsForWeek(eventId, now, weekIndex) < limit;
            }
        }
    }
    return true;
}

/// A competition's chest can be claimed once it has ended: "C7D_<index>".
std::optional<DateTime> CompetitionEnd(const std::string& weekId)
{
    const std::string prefix = std::string(LeaderboardsController::CompetitionPrefix) + "_";
    const std::optional<long long> index
        = weekId.starts_with(prefix) ? Strings::ParseInteger(weekId.substr(prefix.size())) : std::nullopt;
    if (!index || !std::in_range<int>(*index + 1)) {
        return std::nullopt;
    }
    return LeaderboardsController::StartTimeFor(static_cast<int>(*index + 1));
}

std::optional<DateTime> QuestWeekStart(const std::string& questId)
{
    const Ref<QuestController> quests = QuestController::Find();
    const Quests::QuestConfigSO* config = quests ? quests->QuestsUiConfig() : nullptr;
    if (config == nullptr) {
        return std::nullopt;
    }
    const auto quest = std::ranges::find(config->quests, questId, &Quests::QuestConfig::Id);
    return quest != config->quests.end() ? std::optional(QuestController::QuestStartDate(quest->WeekNumber))
                                         : std::nullopt;
}

DateTime DayOf(const FortuneWheelPastReward& reward)
{
    return DateTime::FromUnixSeconds(reward.TimeStamp()).Date();
}

std::int64_t StoredTime(const Json& document, const char* key)
{
    const Json text = document.Get(key);
    return text.IsString() ? Strings::ParseInteger(text.AsString()).value_or(0) : 0;
}

/// Notes a quest's reward as claimed in the quests' log, refusing one claimed before.
void RecordQuestClaim(QuestsProgress& log, const std::string& questId, const QuestProgress& data)
{
    QuestProgress* known = log.Progress.Find(questId);
    if (known == nullptr) {
        log.Progress[questId] = data;
    } else if (known->Reward) {
        Refuse("quest reward already claimed", ManagedError::CodeBadRequest);
    } else {
        known->Count = std::max(known->Count, data.Count);
        known->Reward = data.Reward;
    }
}

} // namespace

void DummyConnectionMethods::UpdateZephrokState(
    const ZephrokState& state, Answer<ZephrokState> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Player, "UpdateZephrokState", fail, [=](GatedStep& step) {
        const Json document = step.Document(DocumentNames::Zephrok).value_or(Json::Object());
        ZephrokState stored;
        stored.SetLastZephrok(StoredTime(document, "lastRewardClaimed"));
        stored.SetLastZurirIdidi(StoredTime(document, "spaceSardineTimestamp"));
        stored.SetLastSkarra(std::max(StoredTime(document, "lastBigBucketClaimed"), state.LastSkarra()));

        const bool isStale
            = state.LastZephrok() < stored.LastZephrok() && state.LastZurirIdidi() < stored.LastZurirIdidi();
        if (!isStale) {
            step.SaveRecord(DocumentNames::Zephrok, state);
        }
        step.Then([success, answer = isStale ? stored : state] { success(answer); });
    });
}

void DummyConnectionMethods::AddFortuneWheelReward(
    const FortuneWheelPastReward& reward, Answer<FortuneWheelLog> success, FailCallback fail)
{
    const auto claim = [reward](FortuneWheelLog& log, GatedStep& step) {
        if (std::ranges::any_of(log.Rewards, [&](const auto& past) { return DayOf(reward) <= DayOf(past); })) {
            Refuse("Attempting to reclaim fortune wheel reward from the past");
        }
        if (MayHaveBeenClaimed(LostAt(step, DocumentNames::FortuneLog), DayOf(reward))) {
            Refuse(LostClaim);
        }
        log.Rewards.push_back(reward);
        Give(step, reward.ItemId, reward.ItemCount);
    };
    ChangeLog(m_documents, "AddFortuneWheelReward", DocumentNames::FortuneLog, success, fail, claim);
}

void DummyConnectionMethods::AddFortuneWheelTickets(int count, Answer<FortuneWheelLog> success, FailCallback fail)
{
    // The time 0 lies before every prize, so these entries never use up a day's spin.
    const auto add = [count](FortuneWheelLog& log, GatedStep& step) {
        log.Rewards.insert(log.Rewards.begin(), {CarnivalCurrency, count, "0"});
        Give(step, CarnivalCurrency, count);
    };
    ChangeLog(m_documents, "AddFortuneWheelTickets", DocumentNames::FortuneLog, success, fail, add);
}

void DummyConnectionMethods::AddCurrencyBoxTickets(int count, Answer<FortuneWheelLog> success, FailCallback fail)
{
    AddFortuneWheelTickets(count, success, fail);
}

void DummyConnectionMethods::ClaimLevelingUpBonus(int level, Callback<> success, FailCallback fail)
{
    // The profile's level, which tells which bonus is due, is in the public zone; what was paid is kept here, beside
    // the inventory that the payment changes, so that a kill after the payment cannot have it paid again.
    m_documents.RunGated(CloudZone::Player, "ClaimLevelingUpBonus", fail, [=](GatedStep& step) {
        // Asked for after the payment, this builds on the inventory that the payment has listed.
        Json inventory = step.Document(DocumentNames::Inventory).value_or(Json());
        if (!inventory.IsObject()) {
            inventory = ToJson(tarnwick::Inventory::Instance()->GetInventory());
            inventory["paidStars"] = Json::Object();
        }
        const Json* paid = inventory.Find(LevelingUpBonusKey);
        if (paid != nullptr && paid->IsNumber() && paid->AsInt() >= level) {
            Refuse(AlreadyClaimed, ManagedError::CodeBadRequest);
        }
        inventory[LevelingUpBonusKey] = level;
        step.Save(DocumentNames::Inventory, inventory);
        step.Then(success);
    });
}

void DummyConnectionMethods::AddHolidayCalendarLog(
    const CalendarReward& reward, Answer<HolidayCalendarLog> success, FailCallback fail)
{
    const auto claim = [reward](HolidayCalendarLog& log, GatedStep& step) {
        if (std::ranges::count(log.Claimed, reward.date) > 0) {
            Refuse("Attempting to reclaim calender reward from the past");
        }
        if (MayHaveBeenClaimed(
                LostAt(step, DocumentNames::HolidayCalendarLog), DateTime::ParseExact(reward.date, "dd.MM.yyyy"))) {
            Refuse(LostClaim);
        }
        log.Claimed.push_back(reward.date);
        if (reward.rewardType == "Costume") {
            // A gift: owned at once and for nothing, so that the ticket balance is not charged for it.
            GiveBatch(step, {{reward.value, 1, false}});
            return;
        }
        if (reward.rewardType == "Level" || reward.rewardType == CarnivalCurrency) {
            Log::Info("tickets/levels not required in inventory");
            return;
        }
        const auto amount = Strings::ParseInteger(reward.value);
        if (!amount || !std::in_range<int>(*amount)) {
            Refuse("Invalid holiday calendar reward value: '" + reward.value + "'");
        }
        Give(step, reward.rewardType, static_cast<int>(*amount));
    };
    ChangeLog(m_documents, "AddHolidayCalendarLog", DocumentNames::HolidayCalendarLog, success, fail, claim);
}

void DummyConnectionMethods::AddVudiriRidozLog(
    const VudiriridozLevelSet& levelSet, Answer<VudiriridozLog> success, FailCallback fail)
{
    const auto raise = [levelSet](VudiriridozLog& log, GatedStep&) {
        const auto known = std::ranges::find(log.LevelSets, levelSet.id, &VudiriridozLevelSet::id);
        if (known != log.LevelSets.end()) {
            Log::Info("@@ Set [{}] found, updating state", levelSet.ToString());
            known->state = std::max(known->state, levelSet.state);
            return;
        }
        if (log.LevelSets.empty()) {
            Log::Info("@@ No existing vudiriRidoz log in cloud, start with new entry {}", levelSet.ToString());
        } else {
            Log::Info("@@ Set [{}] found so adding", levelSet.ToString());
        }
        log.LevelSets.push_back(levelSet);
    };
    ChangeLog(m_documents, "AddVudiriRidozLog", DocumentNames::VudiriRidozLog, success, fail, raise);
}

void DummyConnectionMethods::UpdateSpaceHogZapTime(
    std::int64_t timestamp, int level, Callback<> success, FailCallback fail)
{
    const auto stamp = [=](SpaceHogLog& log, GatedStep&) {
        log.SetLastZapTimeStamp(timestamp);
        log.LastZapLevel = level;
    };
    const Answer<SpaceHogLog> done = [success](const SpaceHogLog&) { success(); };
    ChangeLog(m_documents, "UpdateSpaceHogZapTime", DocumentNames::SpaceHogLog, done, fail, stamp);
}

void DummyConnectionMethods::AddSpaceHogReward(
    const SpaceHogReward& reward, Answer<SpaceHogLog> success, FailCallback fail)
{
    const auto claim = [reward](SpaceHogLog& log, GatedStep& step) {
        const auto isSame = [&](const SpaceHogReward& past) {
            return past.ChallengeId == reward.ChallengeId && past.RewardId == reward.RewardId;
        };
        if (std::ranges::any_of(log.Rewards, isSame)) {
            Refuse("Attempting to reclaim Space Hog reward second time");
        }
        // A reward is claimed in its own challenge's week, so only the week after the loss may repeat a lost claim.
        const std::optional<std::int64_t> lostAt = LostAt(step, DocumentNames::SpaceHogLog);
        if (lostAt && WallClock::UnixSeconds() < *lostAt + SecondsPerWeek) {
            Refuse(LostClaim);
        }
        log.Rewards.push_back(reward);
        if (reward.ItemId == CarnivalCurrency) {
            Log::Info("tickets not required in inventory");
        } else {
            Give(step, Constants::Inventory::VirtualCurrency, reward.ItemCount);
        }
    };
    ChangeLog(m_documents, "AddSpaceHogReward", DocumentNames::SpaceHogLog, success, fail, claim);
}

void DummyConnectionMethods::SaveQuestsProgress(
    const QuestsProgress& progress, Answer<QuestsProgress> success, FailCallback fail, bool overrideTargets)
{
    const auto merge = [=](QuestsProgress& log, GatedStep&) {
        for (const auto& [questId, given] : progress.Progress) {
            if (QuestProgress* known = log.Progress.Find(questId)) {
                known->Count = std::max(known->Count, given.Count);
                known->Target = overrideTargets ? given.Target : known->Target;
            } else {
                log.Progress[questId] = given;
            }
        }
    };
    ChangeLog(m_documents, "SaveQuestsProgress", DocumentNames::QuestProgress, success, fail, merge);
}

void DummyConnectionMethods::SaveQuestReward(
    const std::string& questId, const QuestProgress& data, Answer<QuestsProgress> success, FailCallback fail)
{
    const auto claim = [=](QuestsProgress& log, GatedStep& step) {
        if (MayHaveBeenClaimed(LostAt(step, DocumentNames::QuestProgress), QuestWeekStart(questId))) {
            Refuse(LostClaim, ManagedError::CodeBadRequest);
        }
        RecordQuestClaim(log, questId, data);
        const std::string& item = data.Reward.value().ItemId;
        if (IsCosmetic(item)) {
            GiveBatch(step, {{item, data.Reward.value().ItemCount, false}});
        } else {
            Give(step, item, data.Reward.value().ItemCount);
        }
    };
    ChangeLog(m_documents, "SaveQuestReward", DocumentNames::QuestProgress, success, fail, claim);
}

void DummyConnectionMethods::ClaimQuestRewards(
    const QuestsProgress& claimed, Answer<QuestsProgress> success, FailCallback fail)
{
    const auto claim = [=](QuestsProgress& log, GatedStep& step) {
        const std::optional<std::int64_t> lostAt = LostAt(step, DocumentNames::QuestProgress);
        for (const auto& [questId, data] : claimed.Progress) {
            if (!data.Reward) {
                Refuse("quest reward missing for " + questId, ManagedError::CodeBadRequest);
            }
            if (MayHaveBeenClaimed(lostAt, QuestWeekStart(questId))) {
                Refuse(LostClaim, ManagedError::CodeBadRequest);
            }
            RecordQuestClaim(log, questId, data);
        }
    };
    ChangeLog(m_documents, "ClaimQuestRewards", DocumentNames::QuestProgress, success, fail, claim);
}

void DummyConnectionMethods::ResetQuestsProgress(Answer<QuestsProgress> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Player, "ResetQuestsProgress", fail, [success](GatedStep& step) {
        step.Save(DocumentNames::QuestProgress, ToJson(QuestsProgress()));
        step.Then([success] { success({}); });
    });
}

void DummyConnectionMethods::AddLeaderboardsReward(const LeaderboardsRewardEntry& reward,
    const std::vector<LeaderboardRewardVariationItem>& items, Answer<LeaderboardsRewardLog> success, FailCallback fail)
{
    const auto claim = [=](LeaderboardsRewardLog& log, GatedStep& step) {
        if (std::ranges::count(log.Rewards, reward.WeekId, &LeaderboardsRewardEntry::WeekId) > 0
            || MayHaveBeenClaimed(LostAt(step, DocumentNames::LeaderboardsRewardLog), CompetitionEnd(reward.WeekId))) {
            Refuse(AlreadyClaimed);
        }
        log.Rewards.push_back(reward);
        Batch batch;
        for (const LeaderboardRewardVariationItem& item : items) {
            batch.push_back({item.id, item.amount, !IsCosmetic(item.id)});
        }
        GiveBatch(step, batch);
    };
    ChangeLog(m_documents, "AddLeaderboardsReward", DocumentNames::LeaderboardsRewardLog, success, fail, claim);
}

void DummyConnectionMethods::AddEventsRewards(
    const std::vector<RewardBundle>& rewards, Answer<EventsRewardLog> success, FailCallback fail)
{
    const auto claim = [rewards](EventsRewardLog& log, GatedStep& step) {
        // The bundles carry no time, so a lost log may have held any that was open by then.
        if (LostAt(step, DocumentNames::EventRewardLog)
            && std::ranges::any_of(
                rewards, [&](const RewardBundle& bundle) { return MayHaveBeenOpen(step, bundle); })) {
            Refuse(LostClaim);
        }
        Batch batch;
        for (const RewardBundle& bundle : rewards) {
            if (log.Rewards.contains(bundle.UniqueId)) {
                Log::Error("Reward {} already claimed", bundle.UniqueId);
                continue;
            }
            log.Rewards[bundle.UniqueId] = true;
            for (const ItemReward& item : bundle.Items) {
                batch.push_back({item.ItemId, item.Amount, item.Type == RewardType::Consumable});
            }
        }
        GiveBatch(step, batch);
    };
    ChangeLog(m_documents, "AddEventsRewards", DocumentNames::EventRewardLog, success, fail, claim);
}

void DummyConnectionMethods::AddMilestonesReward(
    const MilestonesRewardEntry& reward, Answer<MilestonesRewardLog> success, FailCallback fail)
{
    const auto claim = [reward](MilestonesRewardLog& log, GatedStep& step) {
        // A milestone stays reached, so a lost log may have held the claim of any that was reached by then.
        if (std::ranges::count(log.Rewards, reward.Key(), &MilestonesRewardEntry::Key) > 0
            || (LostAt(step, DocumentNames::MilestonesRewardLog) && MayHaveBeenClaimedBeforeTheLoss(step, reward))) {
            Refuse(AlreadyClaimed);
        }
        log.Rewards.push_back(reward);
        const std::string item = EpisodeMilestonesController::InventoryNameForReward(reward.ItemId);
        if (item != CarnivalCurrency) {
            Give(step, item, reward.ItemCount);
        }
    };
    ChangeLog(m_documents, "AddMilestonesReward", DocumentNames::MilestonesRewardLog, success, fail, claim);
}

void DummyConnectionMethods::GetZephrokState(Answer<ZephrokState> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::Zephrok, success, fail);
}

void DummyConnectionMethods::GetFortuneWheelLog(Answer<FortuneWheelLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::FortuneLog, success, fail);
}

void DummyConnectionMethods::GetHolidayCalendarLog(Answer<HolidayCalendarLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::HolidayCalendarLog, success, fail);
}

void DummyConnectionMethods::GetVudiriRidozLog(Answer<VudiriridozLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::VudiriRidozLog, success, fail);
}

void DummyConnectionMethods::GetSpaceHogLog(Answer<SpaceHogLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::SpaceHogLog, success, fail);
}

void DummyConnectionMethods::GetQuestProgress(Answer<QuestsProgress> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::QuestProgress, success, fail);
}

void DummyConnectionMethods::GetLeaderboardsRewardLog(Answer<LeaderboardsRewardLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::LeaderboardsRewardLog, success, fail);
}

void DummyConnectionMethods::GetEventsRewardLog(Answer<EventsRewardLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::EventRewardLog, success, fail);
}

void DummyConnectionMethods::GetMilestonesRewardLog(Answer<MilestonesRewardLog> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::MilestonesRewardLog, success, fail);
}

} // namespace tarnwick
