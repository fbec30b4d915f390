#include "platform/services/GameService.h"

#include "platform/storage/KeyValueStore.h"

#include <sstream>

namespace tarnwick {
namespace {

/// Holds one identifier a line.
constexpr const char* AchievementsKey = "CompletedAchievements";

} // namespace

void LocalGameService::LoadAchievements(ServiceCompletion<std::vector<Achievement>> done)
{
    std::vector<Achievement> achievements;
    std::istringstream lines(KeyValueStore::GetString(AchievementsKey));
    for (std::string identifier; std::getline(lines, identifier);) {
        achievements.push_back({identifier, true});
    }
    done({}, std::move(achievements));
}

void LocalGameService::ReportAchievement(const std::string& identifier, ServiceCompletion<bool> done)
{
    const std::string completed = KeyValueStore::GetString(AchievementsKey);
    if (('\n' + completed).find('\n' + identifier + '\n') == std::string::npos) {
        KeyValueStore::SetString(AchievementsKey, completed + identifier + '\n');
    }
    done({}, true);
}

void LocalGameService::ResetAchievements(ServiceCompletion<> done)
{
    KeyValueStore::DeleteKey(AchievementsKey);
    done({});
}

} // namespace tarnwick
