#pragma once

#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace tarnwick {

class Fields;
class Sprite;

/// The tasks that a quest counts, and the events that advance them.
enum class QuestType {
    CompleteLevel,
    DestroyBlockId,
    DestroyBlockGroup,
    LaunchBird,
    UsePowerup,
    GainScore,
    GainStar,
    GainFeather,
    PurchasePowerup,
    PurchaseCarnival,
    BirdSlingReward,
    SpaceHogReward,
};

/// What one quest counts.
struct QuestData {
    std::string Id;
    QuestType Type = QuestType::CompleteLevel;
    int Target = 1;
    /// Empty counts every event of the type.
    std::string Filter;
    bool Disable = false;

    void Describe(Fields& fields);
};

struct QuestDataSO {
    std::vector<QuestData> quests;

    void Describe(Fields& fields);
};

namespace Quests {

/// How a quest is shown: its week and place, its reward and its task's text.
struct QuestConfig {
    int WeekNumber = 1;
    int QuestNumber = 1;
    std::string RewardItemId;
    int RewardAmount = 0;
    Asset<Sprite> RewardIcon;
    std::string ObjectiveLocalizationKey;
    std::string Id;

    QuestConfig() = default;
    /// Everything but the id.
    QuestConfig(const QuestConfig& other, bool);
    void Describe(Fields& fields);
};

struct QuestConfigSO {
    std::vector<QuestConfig> quests;

    void Describe(Fields& fields);
};

} // namespace Quests

} // namespace tarnwick
