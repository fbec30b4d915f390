/*
 * Keeps the log of quests, counts game events towards them and exchanges their progress with the
 * server. Synchronize fills the log and fetches the stored progress; the first answer attaches the
 * event handlers, and until then no event counts and SaveProgress sends nothing. The handlers meet
 * in AdvanceQuests, which marks new progress, and SaveProgress sends the active quests, whose
 * merged answer returns through LoadProgress. StartNextQuests activates the quests of the weeks
 * that are open, after the local clock has been compared with network time.
 */
#include "features/events/QuestController.h"

#include "cloud/VuzController.h"
#include "features/carnival/AvatarsController.h"
#include "features/carnival/SkinsController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/events/EventController.h"
#include "features/events/NTPTimeUtility.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "server/IConnectionMethods.h"
#include "server/ManagedError.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/IBird.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

REGISTER_COMPONENT(QuestController);

namespace {

using Parameter = QuestController::Parameter;

// The handlers of these four types pass no parameter to AdvanceQuests. A filter on such a quest
// would match nothing, and the quest could not advance.
bool TakesFilter(QuestType type)
{
    switch (type) {
    case QuestType::GainScore:
    case QuestType::GainStar:
    case QuestType::GainFeather:
    case QuestType::BirdSlingReward:
        return false;
    default:
        return true;
    }
}

// A blank filter accepts every event of the type. An unsupported filter is logged and dropped, so
// the quest counts everything instead of nothing.
std::function<bool(const Parameter&)> ConditionOf(const QuestData& data)
{
    if (Strings::Trim(data.Filter).empty()) {
        return [](const Parameter&) { return true; };
    }
    if (!TakesFilter(data.Type)) {
        Log::Warning("Filter parameter {} of quest {} is unsupported!", data.Filter, data.Id);
        return [](const Parameter&) { return true; };
    }
    // The filter is copied, as the condition outlives the config entry it came from. The match is
    // exact, including case, and an event without a parameter fails it.
    return [filter = data.Filter](const Parameter& parameter) { return parameter && *parameter == filter; };
}

// The test drops an answer that arrives when the controller is no longer there.
void LoadAnswer(Ref<QuestController> self, const ServerResponse::QuestsProgress& document)
{
    if (self) {
        self->LoadProgress(document);
    }
}

} // namespace

void QuestController::Describe(Fields& fields)
{
    Singleton::Describe(fields);
    fields.Add("m_QuestConfig", m_QuestConfig);
    fields.Add("m_QuestUiConfig", m_QuestUiConfig);
}

void QuestController::OnDestroy()
{
    if (m_Attached) {
        Detach();
    }
    Singleton::OnDestroy();
}

// Filters of UsePowerup quests are compared with these names, so they must say "PowerPotion" for
// SuperSeed and "Boombox" for Tnt. PurchasePowerup quests do not pass through here and use the
// enum's own names.
std::string QuestController::ToCompatibleString(PowerupId id)
{
    switch (id) {
    case PowerupId::SuperSeed:
        return "PowerPotion";
    case PowerupId::Tnt:
        return "Boombox";
    case PowerupId::Unused1:
    case PowerupId::Unused2:
        Log::Warning("Unexpected power-up identifier: {}", static_cast<int>(id));
        return EnumName(id);
    default:
        return EnumName(id);
    }
}

void QuestController::Synchronize(int numRetries)
{
    // The log is built once and kept over later logins; while there is no config it stays empty,
    // and stored progress finds no quest to apply to.
    if (m_QuestLog.empty() && m_QuestConfig) {
        ConfigureQuests(*m_QuestConfig);
    }
    // Counts of the same profile that were not saved yet survive a new login; another profile starts afresh.
    const PlayerProfilePtr& profile = VuzController::Instance()->SelectedProfile();
    const std::string profileName = profile ? profile->OriginalName : std::string();
    // An empty name means that no named profile came before, so there is nothing to reset. The
    // reset has to precede the fetch: LoadProgress keeps the higher count, and the former
    // profile's counts would otherwise win over the stored ones.
    if (!m_profileName.empty() && profileName != m_profileName) {
        ResetQuests();
    }
    m_profileName = profileName;
    m_isSynchronized = false;
    FetchProgress(numRetries);
}

// A failure repeats the request at once with one retry less, so a value of 2 allows three requests
// in all. When the last one fails, m_isSynchronized stays false.
void QuestController::FetchProgress(int numRetries)
{
    const Ref<QuestController> self = this;
    NetworkProvider::ConnectionMethods().GetQuestProgress(
        [self](const ServerResponse::QuestsProgress& document) {
            LoadAnswer(self, document);
            // Handlers are attached after the stored progress is in the log. The flag keeps a
            // later login from adding them a second time, which would count each event twice.
            if (self && !self->m_Attached) {
                self->Attach();
            }
        },
        [self, numRetries](const ManagedError::ErrorData& error) {
            if (!self) {
                return;
            }
            if (numRetries >= 1) {
                Log::Warning("Retrying quest progress fetching due to error: {}", error.ToString());
                self->FetchProgress(numRetries - 1);
                return;
            }
            Log::Error("Failed to load quest progress: {}", error.ToString());
        });
}

void QuestController::ConfigureQuests(const QuestDataSO& questData)
{
    for (const tarnwick::QuestData& data : questData.quests) {
        // A disabled quest does not enter the log, so progress stored for it is later reported as
        // unknown and skipped.
        if (!data.Disable) {
            AddQuest(data);
        }
    }
}

// The first quest with an id wins. A new one starts at count 0, inactive and unclaimed, and counts
// nothing until StartQuest or stored progress activates it.
void QuestController::AddQuest(const tarnwick::QuestData& data)
{
    if (m_QuestLog.contains(data.Id)) {
        Log::Warning("Attempting to add duplicate {} quest with id {}", EnumName(data.Type), data.Id);
        return;
    }
    m_QuestLog[data.Id] = Quest{data.Id, data.Type, ConditionOf(data), data.Target, 0, false, false};
}

// Every event subscribed to here must also stand in the list in Detach, or its handler would
// outlast the controller. Handlers that call AdvanceQuests directly leave the saving to the
// level's end.
void QuestController::Attach()
{
    namespace E = GameEvents;
    E::GamePlay::LevelCompleted.Add(this, [this](const std::string& level, int) { OnLevelComplete(level); });
    E::GamePlay::LevelFailed.Add(this, &QuestController::OnLevelFailed);
    E::GamePlay::BlockDestroyed.Add(this, &QuestController::OnBlockDestroyed);
    E::GamePlay::BirdLaunched.Add(this, &QuestController::OnBirdLaunched);
    E::InventoryEvents::PowerUpUseSucceeded.Add(
        this, [this](PowerupId id) { AdvanceQuests(QuestType::UsePowerup, ToCompatibleString(id), 1); });
    // The difference is passed on with its sign, so a falling score takes counts away again, down
    // to zero.
    E::ScoreEvents::OnScoreChanged.Add(
        this, [this](int difference) { AdvanceQuests(QuestType::GainScore, {}, difference); });
    // Counts the steps between the two levels: going from value 1 to value 3 adds 2.
    E::ScoreEvents::StarGained.Add(this, [this](ScoreLevel before, ScoreLevel after) {
        if (before != after) {
            AdvanceQuests(QuestType::GainStar, {}, static_cast<int>(after) - static_cast<int>(before));
        }
    });
    E::ScoreEvents::FeatherGained.Add(this, [this](bool gained) {
        if (gained) {
            AdvanceQuests(QuestType::GainFeather, {}, 1);
        }
    });
    E::Shop::PowerupPurchaseDone.Add(this, [this](Constants::PowerUpId id, int count) {
        AdvanceOutsideLevel(QuestType::PurchasePowerup, EnumName(id), count);
    });
    E::CarnivalShop::PurchaseDone.Add(
        this, [this](const std::string& item) { AdvanceOutsideLevel(QuestType::PurchaseCarnival, item, 1); });
    // The number of tickets is ignored: one gain counts as one reward, however large.
    E::Carnival::BirdSlingTicketsGained.Add(
        this, [this](int) { AdvanceOutsideLevel(QuestType::BirdSlingReward, {}, 1); });
    SpaceHogController::ZapRewardClaimed->Add(this, [this](SpaceHogController::RewardId reward) {
        AdvanceOutsideLevel(QuestType::SpaceHogReward, EnumName(reward), 1);
    });
    m_Attached = true;
}

void QuestController::Detach()
{
    namespace E = GameEvents;
    for (EventBase* event : std::initializer_list<EventBase*>{&E::GamePlay::LevelCompleted, &E::GamePlay::LevelFailed,
             &E::GamePlay::BlockDestroyed, &E::GamePlay::BirdLaunched, &E::InventoryEvents::PowerUpUseSucceeded,
             &E::ScoreEvents::OnScoreChanged, &E::ScoreEvents::StarGained, &E::ScoreEvents::FeatherGained,
             &E::Shop::PowerupPurchaseDone, &E::CarnivalShop::PurchaseDone, &E::Carnival::BirdSlingTicketsGained,
             &*SpaceHogController::ZapRewardClaimed}) {
        event->RemoveAll(this);
    }
    m_Attached = false;
}

// One block can advance two kinds of quests, those that name its definition and those that name
// its group. Without a definition record the group is unknown, and only group quests without a
// filter count it.
void QuestController::OnBlockDestroyed(const Ref<BlockObject>& block)
{
    if (!block) {
        return;
    }
    AdvanceQuests(QuestType::DestroyBlockId, block->Definition(), 1);
    const Ref<BlockDefinition> definition = block->JsonDef();
    AdvanceQuests(QuestType::DestroyBlockGroup, definition ? Parameter(definition->Data().group) : std::nullopt, 1);
}

void QuestController::OnBirdLaunched(const Ref<IBird>& bird)
{
    // A missing bird or record at any step leads to no parameter. The launch still counts, but
    // only for quests without a filter.
    const Ref<Bird> launched = bird ? bird->GetBird() : nullptr;
    const Ref<BlockDefinition> definition = launched ? launched->JsonDef() : nullptr;
    AdvanceQuests(QuestType::LaunchBird, definition ? Parameter(definition->Data().group) : std::nullopt, 1);
}

// The level is counted before the save, so that it goes out together with what was gathered during
// play.
void QuestController::OnLevelComplete(const std::string& levelName)
{
    AdvanceQuests(QuestType::CompleteLevel, levelName, 1);
    SaveProgress(false, false);
}

void QuestController::OnLevelFailed()
{
    // A lost level still saves the blocks, birds and other events counted in it.
    SaveProgress(false, false);
}

// Purchases and the carnival's prizes come in the menus, where no level's end would save them before the game closes.
void QuestController::AdvanceOutsideLevel(QuestType type, const Parameter& parameter, int amount)
{
    AdvanceQuests(type, parameter, amount);
    SaveProgress(false, false);
}

// Gives the first display entry with this id, or null. The pointer leads into the config and is
// good only as long as its list is unchanged.
const Quests::QuestConfig* QuestController::DisplayOf(const std::string& id) const
{
    if (!m_QuestUiConfig) {
        return nullptr;
    }
    const auto found = std::ranges::find(m_QuestUiConfig->quests, id, &Quests::QuestConfig::Id);
    return found == m_QuestUiConfig->quests.end() ? nullptr : &*found;
}

// An event reaches a quest only if it is active, unfinished, of the same type and its condition
// accepts the parameter.
void QuestController::AdvanceQuests(QuestType type, const Parameter& parameter, int amount)
{
    for (auto& [id, quest] : m_QuestLog) {
        if (!quest.Active || quest.Complete() || quest.Type != type || !quest.Condition(parameter)) {
            continue;
        }
        // The count stays between 0 and the target: at 8 of 10, an amount of 5 gives 10 and an
        // amount of -9 gives 0.
        quest.Count = std::clamp(quest.Count + amount, 0, quest.Target);
        m_NewProgress = true;
        if (!quest.Complete()) {
            Log::Info("Quest {} at {}/{}", id, quest.Count, quest.Target);
            continue;
        }
        Log::Info("Quest {} completed!", id);
        if (DisplayOf(id) == nullptr) {
            return;
        }
    }
}

// What the player can still earn over all episodes, held at zero if more was received than the
// maximum says.
int QuestController::StarsRemaining()
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    return std::max(episodes->MaximumAllStars() - episodes->PlayerReceivedStars(), 0);
}

int QuestController::FeathersRemaining()
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    return std::max(episodes->MaximumFeathers() - episodes->PlayerReceivedFeathers(), 0);
}

// Counts the avatars and skins that are not event rewards and whose status is Unavailable; each
// test adds 0 or 1. A controller that is not there adds nothing.
int QuestController::CarnivalPurchaseRemaining()
{
    int remaining = 0;
    if (const Ref<AvatarsController> avatars = AvatarsController::Find()) {
        for (const ShopItemData& item : avatars->AvatarShopList()) {
            remaining += !item.IsEventReward
                && avatars->GetAvatarStatus(item.ItemId) == AvatarsController::Status::Unavailable;
        }
    }
    if (const Ref<SkinsController> skins = SkinsController::Find()) {
        for (const auto& [id, item] : skins->GetSkinsShopList()) {
            remaining += !item.IsEventReward && skins->GetSkinStatus(id) == SkinsController::Status::Unavailable;
        }
    }
    return remaining;
}

// Lowers a target that could not be reached any more. With target 10, count 0 and 4 stars left it
// becomes 4; with 25 left it stays 10. Other types have no such limit.
void QuestController::AdjustQuestTarget(Quest& quest) const
{
    switch (quest.Type) {
    case QuestType::GainStar:
        quest.Target = std::min(quest.Target, quest.Count + StarsRemaining());
        break;
    case QuestType::GainFeather:
        quest.Target = std::min(quest.Target, quest.Count + FeathersRemaining());
        break;
    case QuestType::PurchaseCarnival:
        quest.Target = std::min(quest.Target, quest.Count + CarnivalPurchaseRemaining());
        break;
    default:
        break;
    }
}

// The counterpart for quests already running, whose target is fixed by the stored progress: here
// the count is raised instead, until what is missing can still be obtained.
void QuestController::AdjustQuestCount(Quest& quest) const
{
    int remaining = 0;
    switch (quest.Type) {
    case QuestType::GainStar:
        remaining = StarsRemaining();
        break;
    case QuestType::GainFeather:
        remaining = FeathersRemaining();
        break;
    case QuestType::PurchaseCarnival:
        remaining = CarnivalPurchaseRemaining();
        break;
    default:
        return;
    }
    // With target 10, count 3 and 4 left to earn, the count becomes 6, so that the last 4 finish
    // the quest. The count is only ever raised.
    if (quest.Target - remaining > quest.Count) {
        Log::Info("Quest {} progress corrected from {} to {}", quest.Id, quest.Count, quest.Target - remaining);
        quest.Count = quest.Target - remaining;
    }
}

void QuestController::StartQuest(const std::string& id)
{
    Quest* quest = GetQuest(id);
    if (quest == nullptr) {
        Log::Warning("Attempting to start unknown quest {}!", id);
        return;
    }
    if (quest->Active) {
        Log::Info("Quest {} already started", id);
        return;
    }
    // The target is cut once, at the start, since a quest that is already active returns above.
    // The cut value is what SaveProgress sends and LoadProgress later takes back.
    AdjustQuestTarget(*quest);
    quest->Active = true;
}

void QuestController::StartAvailableQuests()
{
    // Stops at the first week that is not open yet. Without a display config the number of weeks
    // is 0, so the pointer below is not read.
    for (int week = 1; week <= QuestWeeksTotalNumber() && IsActive(week); ++week) {
        for (const Quests::QuestConfig& entry : m_QuestUiConfig->quests) {
            const Quest* quest = entry.WeekNumber == week && !entry.Id.empty() ? GetQuest(entry.Id) : nullptr;
            if (quest != nullptr && !quest->Active) {
                StartQuest(entry.Id);
            }
        }
    }
}

QuestController::LocalTimeValidationResult QuestController::ValidationFor(
    std::int64_t networkSeconds, DateTime localNow)
{
    // Zero stands for "no answer": VerifyLocalTime passes it when the fetch came back empty.
    if (networkSeconds == 0) {
        return LocalTimeValidationResult::TimeNotAvailable;
    }
    // Only a clock that runs ahead is refused, as it would open weeks early. One that is three
    // hours behind gives minus three hours, which is under any positive limit.
    const TimeSpan ahead = localNow - DateTime::FromUnixSeconds(networkSeconds).ToLocalTime();
    return ahead < MaxAcceptableLocalTimeDiff ? LocalTimeValidationResult::TimeOk
                                              : LocalTimeValidationResult::TimeInvalid;
}

void QuestController::VerifyLocalTime(Callback<LocalTimeValidationResult> callback)
{
    // The coroutine takes its values as parameters because those are copied into its frame and
    // live across the wait, which the captures of a temporary lambda would not.
    struct Check {
        static Task<> Run(Ref<QuestController> self, Callback<LocalTimeValidationResult> callback)
        {
            const Task<std::optional<std::int64_t>> fetch = NTPTimeUtility::GetTimeAsync();
            const std::optional<std::int64_t> network = co_await fetch;
            // The local clock is read after the answer has come, so the time spent waiting does
            // not look like a wrong clock.
            const LocalTimeValidationResult result = ValidationFor(network.value_or(0), WallClock::Now());
            // The callback below runs even if the controller has gone, so a caller that needs it
            // alive must guard its own callback, as StartNextQuests does.
            if (self) {
                self->m_lastTimeValidationResult = result;
            }
            if (callback) {
                callback(result);
            }
        }
    };
    Check::Run(this, std::move(callback));
}

void QuestController::StartNextQuests(Callback<> onQuestsActivateComplete)
{
    VerifyLocalTime(Guarded(this, [this, onQuestsActivateComplete](LocalTimeValidationResult result) {
        if (result == LocalTimeValidationResult::TimeOk) {
            StartAvailableQuests();
        }
        // Called whatever the check found, so the caller goes on even when no quest was started.
        if (onQuestsActivateComplete) {
            onQuestsActivateComplete();
        }
    }));
}

QuestController::WeeklyQuestState QuestController::GetQuestState(int week) const
{
    if (!m_QuestUiConfig) {
        return WeeklyQuestState::Unknown;
    }
    // The first display entry of the week stands for the whole week.
    const auto entry = std::ranges::find(m_QuestUiConfig->quests, week, &Quests::QuestConfig::WeekNumber);
    if (entry == m_QuestUiConfig->quests.end()) {
        return WeeklyQuestState::Unknown;
    }
    const Quest* quest = m_QuestLog.Find(entry->Id);
    if (quest == nullptr) {
        Log::Warning("Failed to init quest states, unknown quest id: {}!", entry->Id);
        return WeeklyQuestState::Unknown;
    }
    if (quest->Active) {
        return WeeklyQuestState::Started;
    }
    // An open week whose quest is not active failed to start. If the local time is valid, the
    // cause given is being offline, otherwise the time check.
    if (IsActive(week)) {
        return LocalTimeValid() ? WeeklyQuestState::FailedToStartOffline : WeeklyQuestState::FailedToStartTimeCheck;
    }
    return WeeklyQuestState::NotYetStarted;
}

void QuestController::LoadProgress(const ServerResponse::QuestsProgress& document)
{
    // Summed anew from each answer, so that loading twice does not count the same tickets twice.
    m_ticketsGained = 0;
    if (document.Progress.empty()) {
        Log::Info("No previous quest progress found");
    }
    for (const auto& [id, stored] : document.Progress) {
        Quest* quest = GetQuest(id);
        if (quest == nullptr) {
            Log::Warning("Progress stored for unknown quest {}!", id);
            continue;
        }
        // Only active quests are saved, so a stored entry means that the quest had been started.
        quest->Active = true;
        if (quest->Target != stored.Target) {
            Log::Info("Adjusting quest {} target from original {} to {}", id, quest->Target, stored.Target);
            quest->Target = stored.Target;
        }
        // The higher count wins, since events may have been counted while the request was under
        // way: stored 5 against local 3 gives 5, stored 3 against local 5 stays 5.
        if (stored.Count > quest->Count) {
            quest->Count = stored.Count;
        } else if (stored.Count < quest->Count) {
            Log::Warning("Stored progress for quest {} is lower than local ({} < {})", id, stored.Count, quest->Count);
        }
        quest->Claimed = stored.Reward && !Strings::Trim(stored.Reward->ItemId).empty();
        // Claimed is true only if there is a reward, which makes it valid to read here.
        if (quest->Claimed && stored.Reward->ItemId == Constants::Inventory::CarnivalCurrency) {
            m_ticketsGained += stored.Reward->ItemCount;
        }
    }
    // Every active, unfinished quest is corrected, so that none asks for more than the player can still obtain.
    for (auto& [id, quest] : m_QuestLog) {
        if (quest.Active && !quest.Complete()) {
            AdjustQuestCount(quest);
        }
    }
    m_isSynchronized = true;
}

// The reward is written only for a finished, claimed quest with a display entry. LoadProgress
// takes a reward with an item id as the sign of a claim, so this is how the claim is remembered.
ServerResponse::QuestProgress QuestController::MakeProgress(const Quest& quest) const
{
    ServerResponse::QuestProgress entry{quest.Count, quest.Target, std::nullopt};
    if (quest.Complete() && quest.Claimed) {
        if (const Quests::QuestConfig* display = DisplayOf(quest.Id)) {
            entry.Reward = ServerResponse::QuestReward{display->RewardItemId, display->RewardAmount};
        }
    }
    return entry;
}

void QuestController::SaveProgress(bool forced, bool cheatSave)
{
    // Set before the check for attached handlers, so a forced save that comes too early is kept
    // for the next call.
    m_NewProgress = m_NewProgress || forced || cheatSave;
    if (!m_Attached || !m_NewProgress) {
        return;
    }
    ServerResponse::QuestsProgress document;
    for (const auto& [id, quest] : m_QuestLog) {
        if (quest.Active) {
            document.Progress[id] = MakeProgress(quest);
        }
    }
    // Cleared before the request goes out, so that progress made while it runs marks the log
    // again. A failure sets the flag back, and the next call sends everything once more.
    m_NewProgress = false;
    const Ref<QuestController> self = this;
    const auto saved = [self](const ServerResponse::QuestsProgress& merged) {
        LoadAnswer(self, merged);
        Log::Info("Quest progress saved successfully!");
    };
    const auto failed = [self](const ManagedError::ErrorData& error) {
        Log::Warning("Failed to save quest progress: {}", error.ToString());
        if (self) {
            self->m_NewProgress = true;
        }
    };
    NetworkProvider::ConnectionMethods().SaveQuestsProgress(document, saved, failed, cheatSave);
}

void QuestController::ResetProgress()
{
    Log::Warning("Full Reset Of Weekly Quests progress");
    const Ref<QuestController> self = this;
    NetworkProvider::ConnectionMethods().ResetQuestsProgress(
        [self](const ServerResponse::QuestsProgress& document) {
            LoadAnswer(self, document);
            Log::Info("Quest progress reset successfully!");
        },
        [](const ManagedError::ErrorData& error) {
            Log::Warning("Failed to reset quest progress: {}", error.ToString());
        });
}

// Targets are read again from the config, because AdjustQuestTarget or stored progress may have
// changed them for the former profile.
void QuestController::ResetQuests()
{
    for (auto& [id, quest] : m_QuestLog) {
        quest.Count = 0;
        quest.Active = false;
        quest.Claimed = false;
    }
    if (m_QuestConfig) {
        for (const tarnwick::QuestData& data : m_QuestConfig->quests) {
            if (Quest* quest = GetQuest(data.Id)) {
                quest->Target = data.Target;
            }
        }
    }
}

// Turns input off while the waiting popup is up. A call with true needs a matching one with false
// on every outcome, or input stays off.
void QuestController::SetLoadingState(bool state)
{
    if (state) {
        const Ref<FetchingConfigurationPopup> popup = PopupHost::Show<FetchingConfigurationPopup>();
        if (popup && popup->loadingText) {
            popup->loadingText->SetActive(false);
        }
    } else if (const Ref<FetchingConfigurationPopup> popup = PopupHost::Get<FetchingConfigurationPopup>()) {
        popup->Close();
    }
    EventSystemManager::SetStateOfInputModule(!state);
}

// An unknown, unfinished or already claimed quest returns before the loading state is set, and
// onSuccess is not called.
void QuestController::TryToClaimReward(const std::string& questId, Callback<> onSuccess)
{
    Quest* quest = GetQuest(questId);
    if (quest == nullptr) {
        Log::Warning("Attempting to claim reward for unknown quest {}!", questId);
        return;
    }
    if (!quest->Complete()) {
        Log::Warning("Attempting to claim reward for uncompleted quest {}!", questId);
        return;
    }
    if (quest->Claimed) {
        return;
    }
    SetLoadingState(true);
    // Set before MakeProgress, which writes the reward only for a claimed quest. It also turns
    // away a second claim while the first is under way.
    quest->Claimed = true;
    const ServerResponse::QuestProgress entry = MakeProgress(*quest);
    const Ref<QuestController> self = this;
    const auto claimed = [self, questId, onSuccess](const ServerResponse::QuestsProgress& document) {
        SetLoadingState(false);
        Log::Info("Quest {} reward claimed successfully!", questId);
        // Loaded before onSuccess runs, so that the callback sees the claimed quest and the new
        // ticket sum.
        LoadAnswer(self, document);
        if (onSuccess) {
            onSuccess();
        }
    };
    const auto failed = [self, questId](const ManagedError::ErrorData& error) {
        SetLoadingState(false);
        Log::Error("Failed to claim quest {} reward: {}", questId, error.ToString());
        if (self) {
            // The quest is looked up again by its id, so no pointer into the log has to last until
            // the answer.
            if (Quest* refused = self->GetQuest(questId)) {
                refused->Claimed = false;
            }
        }
        ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
    };
    NetworkProvider::ConnectionMethods().SaveQuestReward(questId, entry, claimed, failed);
}

// Gives a copy, so the caller cannot change the log. Its condition is emptied and must not be
// called.
std::optional<QuestController::Quest> QuestController::TryGetQuest(const std::string& id) const
{
    const Quest* quest = m_QuestLog.Find(id);
    if (quest == nullptr) {
        return std::nullopt;
    }
    Quest copy = *quest;
    copy.Condition = nullptr;
    return copy;
}

QuestController::Quest* QuestController::GetQuest(const std::string& id)
{
    return m_QuestLog.Find(id);
}

int QuestController::CompletedQuests() const
{
    return static_cast<int>(
        std::ranges::count_if(m_QuestLog, [](const auto& entry) { return entry.second.Complete(); }));
}

// A week that is not open gives 0, even if quests of it are finished in the log.
int QuestController::CompletedQuests(int week) const
{
    if (!IsActive(week) || !m_QuestUiConfig) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(m_QuestUiConfig->quests, [&](const Quests::QuestConfig& entry) {
        const Quest* quest = entry.WeekNumber == week && !entry.Id.empty() ? m_QuestLog.Find(entry.Id) : nullptr;
        return quest != nullptr && quest->Complete();
    }));
}

// The highest week number, not the number of different weeks: entries for weeks 1 and 3 give 3.
int QuestController::QuestWeeksTotalNumber() const
{
    int weeks = 0;
    if (m_QuestUiConfig) {
        for (const Quests::QuestConfig& entry : m_QuestUiConfig->quests) {
            weeks = std::max(weeks, entry.WeekNumber);
        }
    }
    return weeks;
}

DateTime QuestController::QuestStartDate(int week)
{
    return EventController::WeekStartDate(m_EventId, week);
}

bool QuestController::IsActive(int week)
{
    // The start is read first: it is "now" at each reading, so reading the clock first would leave week 1 shut.
    const DateTime start = QuestStartDate(week);
    return WallClock::Now() >= start;
}

// Counts from week 1 up to the first week not started: with weeks 1, 2 and 4 started the answer is
// 2.
int QuestController::LastActiveWeekQuests() const
{
    int last = 0;
    while (last < QuestWeeksTotalNumber() && GetQuestState(last + 1) == WeeklyQuestState::Started) {
        ++last;
    }
    return last;
}

bool QuestController::AnyQuestPlayed() const
{
    return m_QuestUiConfig && std::ranges::any_of(m_QuestUiConfig->quests, [&](const Quests::QuestConfig& entry) {
        const Quest* quest = m_QuestLog.Find(entry.Id);
        return entry.WeekNumber <= QuestWeeksTotalNumber() && quest != nullptr && quest->Count > 0;
    });
}

bool QuestController::HasUncollectedRewards() const
{
    return std::ranges::any_of(
        m_QuestLog, [](const auto& entry) { return entry.second.Complete() && !entry.second.Claimed; });
}

bool QuestController::HasUncompletedQuest() const
{
    return std::ranges::any_of(
        m_QuestLog, [](const auto& entry) { return entry.second.Active && !entry.second.Complete(); });
}

bool QuestController::HasActiveQuest() const
{
    return std::ranges::any_of(m_QuestLog, [](const auto& entry) { return entry.second.Active; });
}

// Takes the first match in the order of the log, which need not be the order of the weeks.
std::optional<QuestController::Quest> QuestController::TryGetUncompletedQuest() const
{
    for (const auto& [id, quest] : m_QuestLog) {
        if (quest.Active && !quest.Complete()) {
            return TryGetQuest(id);
        }
    }
    return std::nullopt;
}

} // namespace tarnwick
