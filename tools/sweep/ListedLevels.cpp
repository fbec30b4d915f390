#include "sweep/ListedLevels.h"

#include "platform/Engine.h"

#include <set>

namespace tarnwick {
namespace {

/// The first levels of a list may be won by any shot: they teach.
constexpr std::size_t TeachingLevels = 3;

/// The resource paths of one list, in its order, each once.
struct LevelList {
    std::vector<std::string> levels;
    /// A daily pin is drawn at random from its pool, so a pool teaches only with the levels it marks as tutorials.
    std::size_t teaching = TeachingLevels;
};

void AddOnce(LevelList& list, std::string path)
{
    if (std::ranges::find(list.levels, path) == list.levels.end()) {
        list.levels.push_back(std::move(path));
    }
}

/// An item names its level by "level" (a whole path) or by "n" (a name in the folder).
void AddItems(LevelList& list, const Json& items, const std::string& folder)
{
    for (const Json& item : items.Items()) {
        if (item.IsObject() && item.Get("tutorial", false).AsBool()) {
            continue;
        }
        if (item.IsString()) {
            AddOnce(list, folder + item.AsString());
        } else if (const Json* path = item.Find("level")) {
            AddOnce(list, path->AsString().starts_with("Levels/") ? path->AsString() : folder + path->AsString());
        } else if (const Json* name = item.Find("n")) {
            AddOnce(list, folder + name->AsString());
        }
    }
}

std::vector<LevelList> Episodes()
{
    std::vector<LevelList> lists;
    for (const Json& episode : Resources::LoadRawJson("Responses/getEpisodes").At("episodes").Items()) {
        AddItems(lists.emplace_back(), episode.Get("levels", Json::Array()), episode.At("fn").AsString());
    }
    return lists;
}

/// Documents that hold one list per member, each member with its folder; a member's list is split in `inner` parts
/// (weeks), or else it is a pool.
std::vector<LevelList> ListsByMember(std::string_view document, std::string_view inner)
{
    std::vector<LevelList> lists;
    for (const auto& [name, member] : Resources::LoadRawJson(document).Members()) {
        LevelList& list = lists.emplace_back();
        list.teaching = inner.empty() ? 0 : TeachingLevels;
        const std::string folder = member.Get("folder", "").AsString();
        if (inner.empty()) {
            AddItems(list, member.Get("levels", Json::Array()), folder);
            continue;
        }
        // `Get` returns a copy: hold it for the loop, or the loop walks a list already freed.
        const Json parts = member.Get(inner, Json::Array());
        for (const Json& part : parts.Items()) {
            AddItems(list, part.Get("levels", Json::Array()), folder);
        }
    }
    return lists;
}

/// Documents that hold one list made of many days or weeks.
LevelList ListOfParts(std::string_view document, std::string_view member)
{
    LevelList list;
    for (const Json& part : Resources::LoadRawJson(document).At(member).Items()) {
        AddItems(list, part.At("levels"), "");
    }
    return list;
}

} // namespace

std::vector<std::string> LevelsPastTheirTeaching()
{
    std::vector<LevelList> lists = Episodes();
    std::ranges::move(ListsByMember("Responses/eventLevels", "weeks"), std::back_inserter(lists));
    std::ranges::move(ListsByMember("Responses/randomLevels", ""), std::back_inserter(lists));
    lists.push_back(ListOfParts("Responses/dailyChallenges", "dailyChallenges"));
    lists.push_back(ListOfParts("Responses/spaceHogChallenges", "spaceHogChallenges"));
    lists.push_back(ListOfParts("Responses/weeklyChallenges", "weeklyChallenges"));

    std::vector<std::string> levels;
    std::set<std::string> seen;
    for (const LevelList& list : lists) {
        for (std::size_t i = 0; i < list.levels.size(); ++i) {
            // A level taught in one list is not held against another that names it later.
            const std::string& level = list.levels[i];
            if (seen.insert(level).second && i >= list.teaching && Resources::Exists(level)) {
                levels.push_back(level);
            }
        }
    }
    return levels;
}

} // namespace tarnwick
