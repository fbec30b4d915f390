/*
 * Registers the fields of the quest records by name: what a quest counts, how it is shown, and the
 * lists that hold both.
 */
#include "features/events/QuestConfigs.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void QuestData::Describe(Fields& fields)
{
    fields.Add("Id", Id);
    fields.Add("Type", Type);
    fields.Add("Target", Target);
    fields.Add("Filter", Filter);
    fields.Add("Disable", Disable);
}

void QuestDataSO::Describe(Fields& fields)
{
    fields.Add("quests", quests);
}

namespace Quests {

// The unnamed flag is not read; it only sets this constructor apart from the copy constructor,
// which copies the id too. Id stays empty here, and a new field has to be added to this list to be
// carried over.
QuestConfig::QuestConfig(const QuestConfig& other, bool)
    : WeekNumber(other.WeekNumber)
    , QuestNumber(other.QuestNumber)
    , RewardItemId(other.RewardItemId)
    , RewardAmount(other.RewardAmount)
    , RewardIcon(other.RewardIcon)
    , ObjectiveLocalizationKey(other.ObjectiveLocalizationKey)
{
}

void QuestConfig::Describe(Fields& fields)
{
    fields.Add("WeekNumber", WeekNumber);
    fields.Add("QuestNumber", QuestNumber);
    fields.Add("RewardItemId", RewardItemId);
    fields.Add("RewardAmount", RewardAmount);
    fields.Add("RewardIcon", RewardIcon);
    fields.Add("ObjectiveLocalizationKey", ObjectiveLocalizationKey);
    fields.Add("Id", Id);
}

void QuestConfigSO::Describe(Fields& fields)
{
    fields.Add("quests", quests);
}

} // namespace Quests

} // namespace tarnwick
