#include "menus/episodes/EpisodeItemData.h"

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

} // namespace tarnwick
