/*
 * Finds a level's number from its place in the play-ordered list, and decides from that list and a
 * profile's scores whether an episode is finished.
 */
#include "menus/episodes/EpisodeItemData.h"

#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick {

void RectTopBottomLeftRight::Describe(Fields& fields)
{
    fields.Add("bottom", bottom);
    fields.Add("top", top);
    fields.Add("left", left);
    fields.Add("right", right);
}

std::optional<int> EpisodeItemData::NumberOf(std::string_view levelName) const
{
    const auto level = std::ranges::find(Levels, levelName, &ThemedLevel::Name);
    return level == Levels.end() ? std::nullopt : std::optional(static_cast<int>(level - Levels.begin()) + 1);
}

bool EpisodeItemData::IsFinishedBy(const std::vector<PlayerLevelScore>& scores) const
{
    return std::ranges::all_of(Levels, [&](const ThemedLevel& level) {
        const auto* stages = Constants::Multistage::Levels.Find(level.Name);
        // An earlier stage passes unchecked only if the last stage is listed here too: with stages
        // a, b and c listed, only c needs a score. An episode without levels counts as finished.
        if (stages != nullptr && level.Name != stages->back() && NumberOf(stages->back())) {
            return true;
        }
        return std::ranges::count(
                   scores, BirdIslandController::ShortLevelName(level.Name), &PlayerLevelScore::levelName)
            > 0;
    });
}

} // namespace tarnwick
