/*
 * Answers questions about the event's weekly levels, stars and costumes from a configuration that
 * Start reads once and keeps. The level queries key levels by file name, and GetWeekScore looks
 * those names up, shortened, in the cached scores under the event's episode id. Costume ownership
 * comes from the skins controller and finished quests from the quest controller. Until there is a
 * configuration, the level, score and reward queries give null, empty, zero or false;
 * MaximumCollectableStars does not depend on it.
 */
#include "features/events/WeeklyChallengeController.h"

#include "features/carnival/SkinsController.h"
#include "features/events/QuestController.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick::Quests {

REGISTER_COMPONENT(WeeklyChallengeController);

namespace {

std::string FileNameOf(const std::string& path)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept;
    // "levels/week1/a.json" gives "a.json".
    return path.empty() ? "unknown" : path.substr(path.find_last_of('/') + 1);
}

} // namespace

void WeeklyChallengeController::Start()
{
    m_config = NetworkProvider::ConnectionMethods().GetWeeklyChallengesConfig();
}

const ServerResponse::WeeklyChallenge* WeeklyChallengeController::GetWeekChallenge(int week) const
{
    if (!m_config) {
        return nullptr;
    }
    const auto found = std::ranges::find(m_config->WeeklyChallenge, week, &ServerResponse::WeeklyChallenge::Id);
    // The pointer leads into m_config, so it holds only as long as that configuration is not
    // replaced.
    return found == m_config->WeeklyChallenge.end() ? nullptr : &*found;
}

OrderedMap<std::string, ServerResponse::WeeklyChallengeLevel> WeeklyChallengeController::GetWeekLevels(int week) const
{
    OrderedMap<std::string, ServerResponse::WeeklyChallengeLevel> levels;
    if (const ServerResponse::WeeklyChallenge* challenge = GetWeekChallenge(week)) {
        for (const ServerResponse::WeeklyChallengeLevel& level : challenge->Levels) {
            // Two levels with the same file name share one key, and the later one replaces the
            // earlier.
            levels[FileNameOf(level.LevelPath)] = level;
        }
    }
    return levels;
}

OrderedMap<std::string, ServerResponse::WeeklyChallengeLevel> WeeklyChallengeController::GetAllLevels() const
{
    OrderedMap<std::string, ServerResponse::WeeklyChallengeLevel> levels;
    if (m_config) {
        for (const ServerResponse::WeeklyChallenge& week : m_config->WeeklyChallenge) {
            for (const ServerResponse::WeeklyChallengeLevel& level : week.Levels) {
                levels[FileNameOf(level.LevelPath)] = level;
            }
        }
    }
    return levels;
}

std::vector<PlayerLevelScore> WeeklyChallengeController::GetWeekScore(int week) const
{
    const TournamentScores* scores
        = m_config ? NetworkProvider::ConnectionMethods().CachedLevelScores().Find(m_config->episodeId) : nullptr;
    if (scores == nullptr) {
        return {};
    }
    std::vector<PlayerLevelScore> weekScores;
    for (const auto& [file, level] : GetWeekLevels(week)) {
        const PlayerLevelScore* score = scores->Find(BirdIslandController::ShortLevelName(file));
        // A level without a score still gets a default entry, which keeps the result in step with
        // GetWeekLevels.
        weekScores.push_back(score != nullptr ? *score : PlayerLevelScore{});
    }
    return weekScores;
}

int WeeklyChallengeController::WeekStarsObtained(int week) const
{
    int stars = 0;
    for (const PlayerLevelScore& score : GetWeekScore(week)) {
        stars += score.stars;
    }
    return stars;
}

int WeeklyChallengeController::WeekStarsTotal(int week) const
{
    // Counts the levels configured rather than LevelsPerWeek: a week with four levels gives 3 * 4
    // = 12.
    return StarsPerLevel * static_cast<int>(GetWeekLevels(week).size());
}

std::string WeeklyChallengeController::RewardSkinId(int week) const
{
    const ServerResponse::WeeklyChallenge* challenge = GetWeekChallenge(week);
    return challenge != nullptr ? challenge->value : std::string{};
}

bool WeeklyChallengeController::IsOwned(const std::string& skinId)
{
    const Ref<SkinsController> skins = SkinsController::Find();
    // Without a skins controller the status is Unknown, which counts as not owned.
    const SkinsController::Status status = skins ? skins->GetSkinStatus(skinId) : SkinsController::Status::Unknown;
    return status == SkinsController::Status::Available || status == SkinsController::Status::Activated;
}

bool WeeklyChallengeController::WeekSkinClaimed(int week) const
{
    if (!m_config || week < 1 || week > std::ssize(m_config->WeeklyChallenge)) {
        return false;
    }
    // Here the week is a position from 1 in the list, and the Id found there leads to the reward;
    // the range check above keeps the index valid.
    return IsOwned(RewardSkinId(m_config->WeeklyChallenge[static_cast<std::size_t>(week - 1)].Id));
}

bool WeeklyChallengeController::AnyGiftOpened() const
{
    return m_config && std::ranges::any_of(m_config->WeeklyChallenge, [](const ServerResponse::WeeklyChallenge& week) {
        return IsOwned(week.value);
    });
}

int WeeklyChallengeController::MaximumCollectableStars() const
{
    const Ref<QuestController> quests = QuestController::Find();
    if (!quests || !quests->QuestsUiConfig()) {
        return 0;
    }
    int stars = 0;
    // The loop ends at the first week that is not active, so later weeks add nothing.
    for (int week = 1; week <= quests->QuestWeeksTotalNumber() && QuestController::IsActive(week); ++week) {
        const bool complete = std::ranges::all_of(quests->QuestsUiConfig()->quests, [&](const QuestConfig& entry) {
            if (entry.WeekNumber != week) {
                // Entries of other weeks pass, so that they cannot spoil this week's result.
                return true;
            }
            const std::optional<QuestController::Quest> quest = quests->TryGetQuest(entry.Id);
            return quest && quest->Complete();
        });
        // With weeks 1 and 3 finished, week 2 unfinished and all three active, the sum is 15 + 0 +
        // 15 = 30.
        stars += complete ? StarsPerCompletedWeek : 0;
    }
    return stars;
}

std::shared_ptr<EpisodeItemData> WeeklyChallengeController::GetEpisodeItemData() const
{
    auto episode = std::make_shared<EpisodeItemData>();
    episode->World = EpisodeWorld::Event;
    episode->ShortTrajectory = 1;
    episode->EpisodeId = m_config ? m_config->episodeId : 0;
    if (m_config) {
        for (const ServerResponse::WeeklyChallenge& week : m_config->WeeklyChallenge) {
            for (const ServerResponse::WeeklyChallengeLevel& level : week.Levels) {
                episode->Levels.push_back({level.LevelPath, level.Theme});
            }
        }
    }
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    // An entry already registered stays as it is, and the caller still gets the episode built just
    // now.
    if (!episodes->EpisodeInfoList.contains(episode->EpisodeId)) {
        episodes->EpisodeInfoList[episode->EpisodeId] = episode;
    }
    return episode;
}

void WeeklyChallengeController::SetLoadingState(bool state)
{
    QuestController::SetLoadingState(state);
}

} // namespace tarnwick::Quests
