#pragma once

#include "features/events/QuestConfigs.h"
#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"
#include "platform/time/DateTime.h"
#include "server/records/RewardLogs.h"

#include <optional>
#include <variant>

namespace tarnwick {

class BlockObject;
class IBird;
enum class PowerupId;

namespace ManagedError {
struct ErrorData;
}

/// The weekly quests of the winter event: each counts a task from what happens in play, up to its target, and its
/// reward is claimed through the game server. Weeks open 7 days apart from the event's start; a week's quests start
/// once the device's clock has been checked against network time.
class QuestController final : public Singleton<QuestController> {
public:
    /// A quest's condition sees a text, or nothing.
    using Parameter = std::optional<std::string>;

    struct Quest {
        std::string Id;
        QuestType Type = QuestType::CompleteLevel;
        std::function<bool(const Parameter&)> Condition;
        int Target = 1;
        int Count = 0;
        bool Active = false;
        bool Claimed = false;

        bool Complete() const { return Count >= Target; }
    };

    enum class LocalTimeValidationResult { TimeOk, TimeInvalid, TimeNotAvailable };
    enum class WeeklyQuestState { Unknown, Started, NotYetStarted, FailedToStartOffline, FailedToStartTimeCheck };

    static constexpr auto m_EventId = "winter_event";
    static constexpr TimeSpan MaxAcceptableLocalTimeDiff = TimeSpan::FromMinutes(3);

    void Describe(Fields& fields) override;

    // Set-up
    /// At login: the quests of the configuration once (afresh for another profile), the saved progress, and the
    /// events that advance them. A failed fetch is tried again at once up to `numRetries` times.
    void Synchronize(int numRetries);
    void ConfigureQuests(const QuestDataSO& questData);
    void Attach();
    void Detach();
    bool IsAttached() const { return m_Attached; }
    void LoadProgress(const ServerResponse::QuestsProgress& document);
    void SaveProgress(bool forced, bool cheatSave);
    void ResetProgress();
    void ResetQuests();
    const QuestDataSO* QuestData() const { return m_QuestConfig.get(); }

    // Starting
    void StartNextQuests(Callback<> onQuestsActivateComplete);
    void StartQuest(const std::string& id);
    void StartAvailableQuests();
    void VerifyLocalTime(Callback<LocalTimeValidationResult> callback);
    /// The result for a network time, in Unix seconds (0 for none), against the device's local time.
    static LocalTimeValidationResult ValidationFor(std::int64_t networkSeconds, DateTime localNow);

    // Claiming
    void TryToClaimReward(const std::string& questId, Callback<> onSuccess);

    // Queries
    std::optional<Quest> TryGetQuest(const std::string& id) const;
    Quest* GetQuest(const std::string& id);
    int CompletedQuests() const;
    int CompletedQuests(int week) const;
    int QuestWeeksTotalNumber() const;
    static DateTime QuestStartDate(int week);
    static bool IsActive(int week);
    WeeklyQuestState GetQuestState(int week) const;
    int LastActiveWeekQuests() const;
    bool MayOpenEventAreaLobby() const { return GetQuestState(1) == WeeklyQuestState::Started; }
    bool AnyQuestPlayed() const;
    bool HasUncollectedRewards() const;
    bool HasUncompletedQuest() const;
    bool HasActiveQuest() const;
    std::optional<Quest> TryGetUncompletedQuest() const;
    static int StarsRemaining();
    static int FeathersRemaining();
    static int CarnivalPurchaseRemaining();
    bool LocalTimeValid() const { return m_lastTimeValidationResult == LocalTimeValidationResult::TimeOk; }
    const Quests::QuestConfigSO* QuestsUiConfig() const { return m_QuestUiConfig.get(); }
    int TicketsGained() const { return m_ticketsGained; }
    /// Whether the stored progress of the selected profile has been read, and with it the tickets gained.
    bool IsSynchronized() const { return m_isSynchronized; }
    void SetTicketsGained(int tickets) { m_ticketsGained = tickets; }
    static void SetLoadingState(bool state);
    /// The shop name of an in-level power-up, which purchase quests share.
    static std::string ToCompatibleString(PowerupId id);
    /// Advances the matching quests of a type; public for the handlers and their tests.
    void AdvanceQuests(QuestType type, const Parameter& parameter, int amount);

    // For the developers' tools, which have nothing to do here.
    void ToggleEasyQuests(bool) {}
    void CompleteCurrent() {}
    void StartNextQuest() {}
    void ResetActiveQuests() {}

private:
    void OnDestroy() override;
    void AddQuest(const tarnwick::QuestData& data);
    const Quests::QuestConfig* DisplayOf(const std::string& id) const;
    void AdjustQuestTarget(Quest& quest) const;
    void AdjustQuestCount(Quest& quest) const;
    ServerResponse::QuestProgress MakeProgress(const Quest& quest) const;

    void OnLevelComplete(const std::string& levelName);
    void OnLevelFailed();
    void AdvanceOutsideLevel(QuestType type, const Parameter& parameter, int amount);
    void OnBlockDestroyed(const Ref<BlockObject>& block);
    void OnBirdLaunched(const Ref<IBird>& bird);

    OrderedMap<std::string, Quest> m_QuestLog;
    Asset<QuestDataSO> m_QuestConfig;
    Asset<Quests::QuestConfigSO> m_QuestUiConfig;
    LocalTimeValidationResult m_lastTimeValidationResult = LocalTimeValidationResult::TimeNotAvailable;
    void FetchProgress(int numRetries);

    /// The profile whose quests the log holds; empty before the first login.
    std::string m_profileName;
    bool m_Attached = false;
    bool m_NewProgress = false;
    int m_ticketsGained = 0;
    bool m_isSynchronized = false;
};

} // namespace tarnwick
