/*
 * Keeps the player's level results in m_levelScores and brings them together with the stored
 * scores document. A submission first raises the result in memory, then merges it into the
 * document, saves the episodes' state and pays coins for the stars gained, in that order and
 * inside one gated run. m_unpaidStars remembers what a level had before a result whose coins are
 * not yet saved, so that a later submission can still pay them. The reading methods either adopt
 * the stored scores into memory or pass them on untouched.
 */
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/local/DummyConnectionMethods.h"
#include "server/local/InventoryChange.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr const char* LevelScoresKey = "levelScores";
constexpr int AllStars = 3;

// Both ends of the range count as egg hunt episodes.
bool IsEggHuntEpisode(int episodeId)
{
    return episodeId >= Constants::EpisodeIds::FIRST_EGGHUNT_EPISODE
        && episodeId <= Constants::EpisodeIds::LAST_EGGHUNT_EPISODE;
}

/// The document's episodes; a member whose name is no episode id is left out.
LevelScores EpisodesOf(const OrderedMap<std::string, TournamentScores>& document)
{
    LevelScores episodes;
    for (const auto& [name, scores] : document) {
        if (const auto id = Strings::ParseInteger(name)) {
            episodes[static_cast<int>(*id)] = scores;
        }
    }
    return episodes;
}

void ReadStoredScores(GameDocuments& documents, Answer<LevelScores> success, FailCallback fail)
{
    using Document = OrderedMap<std::string, TournamentScores>;
    documents.GetFromCloud<Document>(
        DocumentNames::Scores, [success](const Document& document) { success(EpisodesOf(document)); }, fail);
}

// An unknown episode gives an empty record and adds no entry to the map, as operator[] would.
TournamentScores EpisodeScoreOrEmpty(const LevelScores& episodes, int episodeId)
{
    const TournamentScores* scores = episodes.Find(episodeId);
    return scores != nullptr ? *scores : TournamentScores();
}

// Null stands for an unknown episode as well as for a level without a result. The pointer leads
// into the episode's list, so it must not be kept across anything that adds or removes scores
// there.
const PlayerLevelScore* FindScore(const LevelScores& episodes, int episodeId, std::string_view levelName)
{
    const TournamentScores* scores = episodes.Find(episodeId);
    return scores != nullptr ? scores->Find(levelName) : nullptr;
}

// The keys must come from PaidStarsKey, because PayForStars overwrites single entries of this map
// by the same key and then hands it to PaidStars.
std::map<std::string, int> StarsOfEveryLevel(const LevelScores& episodes)
{
    std::map<std::string, int> stars;
    for (const auto& [episodeId, scores] : episodes) {
        for (const PlayerLevelScore& score : scores.playerScores) {
            stars[InventoryChange::PaidStarsKey(episodeId, score.levelName)] = score.stars;
        }
    }
    return stars;
}

} // namespace

// Pays for each star between the old and the new result, so a star that was paid before is not
// paid twice. Going from 1 to 3 stars adds the rewards for 2 and for 3; an equal or lower new
// result gives 0.
int DummyConnectionMethods::CoinsReceived(int tournamentId, int newScoreLevel, int oldScoreLevel)
{
    // Golden eggs know no steps: the first result other than 0 earns the whole reward, and going
    // from 1 to 3 later earns nothing.
    if (tournamentId == Constants::EpisodeIds::GOLDENEGGS) {
        return newScoreLevel != 0 && oldScoreLevel == 0 ? Constants::GoldenEggCoinReward : 0;
    }
    int coins = 0;
    // The bounds keep the lookup within 1 to AllStars: a negative old level counts as 0, and a new
    // level above 3 as 3.
    for (int stars = std::max(oldScoreLevel, 0) + 1; stars <= std::min(newScoreLevel, AllStars); ++stars) {
        coins += Constants::CoinRewards.at(static_cast<ScoreLevel>(stars));
    }
    return coins;
}

// Values only rise here and flags, once set, stay set, so applying the same submission twice
// leaves the same result as applying it once.
void DummyConnectionMethods::UpdateLocalScore(const LevelSubmission& submission)
{
    TournamentScores& episode = m_levelScores[submission.tournamentId];
    if (episode.Find(submission.level) == nullptr) {
        episode.playerScores.push_back({submission.level});
    }
    // Looked up after the push_back, because a growing vector may move its elements and leave
    // earlier pointers dangling.
    PlayerLevelScore& score = *episode.Find(submission.level);
    if (IsEggHuntEpisode(submission.tournamentId)) {
        // A later play below the gold score keeps the stamp that an earlier one earned.
        score.earnedStamp = score.earnedStamp || submission.stamp;
    }

    if (submission.scoreType == ScoreType::Normal || submission.scoreType == ScoreType::Random) {
        // Points and stars are raised independently, so the best of each may come from different
        // plays: 900 points with 2 stars followed by 800 points with 3 stars leaves 900 and 3.
        score.points = std::max(score.points, submission.points);
        score.stars = std::max(score.stars, submission.stars);
        score.completedWithoutPowerup |= submission.usedConsumables.empty() && submission.stars == AllStars;
    } else {
        // For the other score types the points count towards a high score of their own, and the
        // level's normal points and stars stay as they are.
        score.eagleHighscore = std::max(score.eagleHighscore, submission.points);
        score.totalDestruction |= submission.scoreType == ScoreType::TotalDestruction;
    }
}

/// Brings the submitted levels into the document, and what only the document knew into memory.
void DummyConnectionMethods::MergeScores(Json& document, int episodeId, const std::vector<std::string>& levelNames)
{
    TournamentScores& memory = m_levelScores[episodeId];
    const std::string episodeKey = std::to_string(episodeId);
    // Has to be settled before the entries are reached through document[episodeKey] below, since
    // that gives a new episode its place in the document.
    const bool isNewEpisode = !document.Contains(episodeKey);
    const auto stored = isNewEpisode ? TournamentScores() : ReadRecord<TournamentScores>(document.At(episodeKey));
    Json& entries = document[episodeKey][LevelScoresKey];

    // The stored results go into memory first because the entries below are written from memory.
    // The other way round, a submitted level would overwrite its entry without what only the
    // document knew of it.
    for (const PlayerLevelScore& storedScore : stored.playerScores) {
        if (PlayerLevelScore* score = memory.Find(storedScore.levelName)) {
            score->TakeBestOf(storedScore);
        } else {
            memory.playerScores.push_back(storedScore);
        }
    }
    for (const std::string& name : levelNames) {
        // Each name must already have a score in memory, as the result of Find is dereferenced
        // unchecked. SubmitScore and SubmitCheatScores see to that by calling UpdateLocalScore
        // first.
        PutElement(entries, "l", ToJson(*memory.Find(name)));
    }
    for (const PlayerLevelScore& score : memory.playerScores) {
        // An episode that the document already had also receives the levels that only memory
        // knows; a new episode receives just the submitted ones.
        if (!isNewEpisode && FindElement(entries, "l", score.levelName) == nullptr) {
            entries.Push(ToJson(score));
        }
    }
}

// Returns the document to be saved but saves nothing itself. Without a stored document the whole
// memory, with all its episodes, becomes the new one; otherwise only the given episode is merged.
Json DummyConnectionMethods::MakeNewScores(
    const GatedStep& step, int episodeId, const std::vector<std::string>& levelNames)
{
    std::optional<Json> document = step.Document(DocumentNames::Scores);
    if (!document) {
        return ToJson(m_levelScores);
    }
    MergeScores(*document, episodeId, levelNames);
    return *document;
}

void DummyConnectionMethods::SubmitScore(
    Callback<const ServerResponse::Inventory&, int, int> success, FailCallback fail, const LevelSubmission& submission)
{
    m_documents.RunGated(CloudZone::Player, "SubmitScore", fail, [=, this](GatedStep& step) {
        const int episodeId = submission.tournamentId;
        const std::pair level(episodeId, submission.level);
        if (submission.scoreType != ScoreType::Random) {
            // The stars must be noted before UpdateLocalScore raises them. try_emplace leaves an
            // existing note alone, so its first value survives a payment that did not get through:
            // a level with 1 star that reaches 2 unpaid and then 3 still counts from 1.
            const PlayerLevelScore* previous = FindScore(m_levelScores, episodeId, submission.level);
            UnpaidStars& unpaid = m_unpaidStars.try_emplace(level, previous ? previous->stars : 0, 0).first->second;
            unpaid.reached = std::max(unpaid.reached, submission.stars);
        }
        UpdateLocalScore(submission);

        // The scores are saved ahead of the inventory. If the run is cut off in between, the stars
        // are on record and PayOwedCoins can find them; coins saved first would have no result to
        // show for them.
        step.SaveIfChanged(DocumentNames::Scores, MakeNewScores(step, episodeId, {submission.level}));
        step.SaveIfChanged(DocumentNames::EpisodesState, MakeNewEpisodesState(step, episodeId),
            [episodeId] { GameEvents::GamePlay::EpisodeStateUpdated.Raise(episodeId); });
        PayForStars(step, level);
        step.Then([this, success] {
            const auto [stars, feathers] = TotalStarsAndFeathers();
            success(Inventory::Instance()->GetInventoryCopy(), stars, feathers);
        });
    });
}

// Compares the stars reached with those the inventory records as paid and pays the difference.
// With 1 paid and 3 reached, the record goes to 3 and the coins for the second and third star are
// added.
void DummyConnectionMethods::PayForStars(GatedStep& step, const std::pair<int, std::string>& level)
{
    const UnpaidStars unpaid = m_unpaidStars[level];
    const PlayerLevelScore* score = FindScore(m_levelScores, level.first, level.second);
    const int reached = std::max(unpaid.reached, score != nullptr ? score->stars : 0);

    // An inventory stored before it kept its paid stars takes every stored star as paid, but for those still owed.
    std::map<std::string, int> storedStars = StarsOfEveryLevel(m_levelScores);
    for (const auto& [owedLevel, owed] : m_unpaidStars) {
        // Replaces the raised star count by the one from before the unpaid result. If a level now
        // holds 3 stars but held 1, only 1 is taken as paid and the other two still bring coins.
        storedStars[InventoryChange::PaidStarsKey(owedLevel.first, owedLevel.second)] = owed.before;
    }
    InventoryChange change(step);
    const std::string key = InventoryChange::PaidStarsKey(level.first, level.second);
    const int paid = change.PaidStars(key, storedStars);
    if (paid >= reached) {
        m_unpaidStars.erase(level);
        return;
    }
    // The raised record and the coins belong to the same change and are saved together; saved
    // apart, an interruption could pay the stars twice or not at all.
    change.SetPaidStars(key, reached);
    change.Increment(Constants::Inventory::VirtualCurrency, CoinsReceived(level.first, reached, paid));
    // The note is dropped in the callback of the save rather than right away, so that it is still
    // there for the next submission if the callback does not run.
    change.Save(InventoryChange::Announce::No, [this, level] { m_unpaidStars.erase(level); });
}

/// The stars that the stored inventory has not been paid for are those of a save that was interrupted between its
/// scores and its inventory. An inventory without the record takes every stored star as paid.
void DummyConnectionMethods::PayOwedCoins(Answer<ServerResponse::Inventory> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Player, "PayOwedCoins", fail, [=, this](GatedStep& step) {
        using Document = OrderedMap<std::string, TournamentScores>;
        InventoryChange change(step);
        int coins = 0;
        if (change.KeepsPaidStars()) {
            for (const auto& [episodeId, scores] : EpisodesOf(step.Record<Document>(DocumentNames::Scores))) {
                for (const PlayerLevelScore& score : scores.playerScores) {
                    const std::string key = InventoryChange::PaidStarsKey(episodeId, score.levelName);
                    // No stored stars need to stand in for the record, because this branch is
                    // reached only when the inventory keeps one.
                    const int paid = change.PaidStars(key, {});
                    if (score.stars > paid) {
                        coins += CoinsReceived(episodeId, score.stars, paid);
                        change.SetPaidStars(key, score.stars);
                    }
                }
            }
        }
        // Without coins nothing is saved, and the caller still gets an answer with the current
        // inventory.
        if (coins > 0) {
            Log::Info("{} coins that a result had earned are paid now", coins);
            change.Increment(Constants::Inventory::VirtualCurrency, coins);
            // The callback takes its own copy of the saved inventory, since the change it comes
            // from ends with this function.
            const ServerResponse::Inventory inventory = change.Save(InventoryChange::Announce::Yes);
            step.Then([success, inventory] { success(inventory); });
        } else {
            step.Then([success] { success(Inventory::Instance()->GetInventoryCopy()); });
        }
    });
}

// Stores several results of one episode in a single run. It pays nothing itself: it neither notes
// unpaid stars nor calls PayForStars.
void DummyConnectionMethods::SubmitCheatScores(
    int episodeId, Callback<int, int> success, FailCallback fail, const std::vector<LevelSubmission>& submissions)
{
    m_documents.RunGated(CloudZone::Player, "SubmitCheatScores", fail, [=, this](GatedStep& step) {
        std::vector<std::string> levelNames;
        // Taken by value because the episode id is overwritten, so that every result lands in the
        // episode that MakeNewScores merges.
        for (LevelSubmission submission : submissions) {
            submission.tournamentId = episodeId;
            UpdateLocalScore(submission);
            levelNames.push_back(submission.level);
        }
        step.Save(DocumentNames::Scores, MakeNewScores(step, episodeId, levelNames));
        step.Save(DocumentNames::EpisodesState, MakeNewEpisodesState(step, episodeId));
        step.Then([this, success] { std::apply(success, TotalStarsAndFeathers()); });
    });
}

void DummyConnectionMethods::GetOwnEpisodeScores(int tournamentId, Answer<TournamentScores> success, FailCallback fail)
{
    const auto adopt = [=, this](const LevelScores& stored) {
        for (const auto& [episodeId, scores] : stored) {
            // Each stored episode replaces the cached one as a whole, including levels that only
            // memory had; cached episodes missing from the document stay.
            m_levelScores[episodeId] = scores;
        }
        RecountGoldenEggStars();
        success(EpisodeScoreOrEmpty(m_levelScores, tournamentId));
    };
    ReadStoredScores(m_documents, adopt, fail);
}

// Answers from the document alone and leaves m_levelScores as it is, unlike GetOwnEpisodeScores.
void DummyConnectionMethods::GetEpisodeScore(int tournamentId, Answer<TournamentScores> success, FailCallback fail)
{
    ReadStoredScores(
        m_documents, [=](const LevelScores& stored) { success(EpisodeScoreOrEmpty(stored, tournamentId)); }, fail);
}

void DummyConnectionMethods::GetLevelScoresAndEpisodeState(
    OnSuccessFetchLevelScoresAndEpisodeState success, FailCallback fail)
{
    const auto adoptScores = [this, success](const LevelScores& stored) {
        // Only episodes that the episodes' state lists are adopted; stored scores of others stay
        // out of the cache.
        for (const ServerResponse::EpisodeCurrentState& episode : EpisodesState().Episodes) {
            if (const TournamentScores* scores = stored.Find(episode.Id)) {
                m_levelScores[episode.Id] = *scores;
            }
        }
        RecountGoldenEggStars();
        success(EpisodesState(), m_levelScores);
    };
    const auto fetchScores = [=, this](const ServerResponse::BirdIslandEpisodesState& state) {
        // A cache with even one episode counts as loaded, and the document is not read again.
        // ClearLocalLevelScores is what makes the next call read it.
        if (m_levelScores.empty()) {
            ReadStoredScores(m_documents, adoptScores, fail);
        } else {
            success(state, m_levelScores);
        }
    };
    GetEpisodesState(fetchScores, fail);
}

int DummyConnectionMethods::GetHighScoreOfCurrentLevel(int episodeId, const std::string& level) const
{
    const PlayerLevelScore* score = FindScore(m_levelScores, episodeId, level);
    return score != nullptr ? score->points : 0;
}

// Affects memory only. The episode keeps its entry even when its list becomes empty, so the cache
// does not count as empty afterwards.
void DummyConnectionMethods::ForgetCachedLevelScores(int episodeId, const std::vector<std::string>& levelNames)
{
    if (TournamentScores* scores = m_levelScores.Find(episodeId)) {
        std::erase_if(scores->playerScores,
            [&](const PlayerLevelScore& score) { return std::ranges::count(levelNames, score.levelName) > 0; });
    }
}

// Both go together: the notes in m_unpaidStars describe results in the cache, and one left behind
// would be weighed against scores loaded later.
void DummyConnectionMethods::ClearLocalLevelScores()
{
    m_levelScores.clear();
    m_unpaidStars.clear();
}

const LevelScores& DummyConnectionMethods::CachedLevelScores() const
{
    return m_levelScores;
}

// Gives nothing for an unknown episode, for a level number it does not have and for a level
// without a result. The score is a copy and stays valid when the cache changes.
std::optional<PlayerLevelScore> DummyConnectionMethods::GetLevelScore(int episodeId, int levelNumber) const
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId);
    if (!episode || !episode->HasLevel(levelNumber)) {
        return std::nullopt;
    }
    const PlayerLevelScore* score
        = FindScore(m_levelScores, episodeId, BirdIslandController::ShortLevelName(episode->Level(levelNumber).Name));
    return score != nullptr ? std::optional(*score) : std::nullopt;
}

// The pointer leads into the cache and ends with the episode's entry, for example on
// ClearLocalLevelScores. Null means that the episode is not cached; an empty list is possible too.
const std::vector<PlayerLevelScore>* DummyConnectionMethods::TryGetEpisodeScores(int episodeId) const
{
    const TournamentScores* scores = m_levelScores.Find(episodeId);
    return scores != nullptr ? &scores->playerScores : nullptr;
}

// The loop does not stop at a match, so the last suitable episode in the map's order wins. Without
// one the answer is level 1 of HOT_PURSUIT.
std::pair<int, int> DummyConnectionMethods::LastPlayedLevelOfOldPlayer() const
{
    std::pair lastPlayed(Constants::EpisodeIds::HOT_PURSUIT, 1);
    for (const auto& [episodeId, scores] : m_levelScores) {
        const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId);
        if (!episode || scores.playerScores.empty() || Constants::EpisodeIds::IsBonusLevelEpisode(episodeId)
            || !Constants::Worlds::IsLastPlayedValidWorld(episode->World)) {
            continue;
        }
        // The last element is the level added last, as playing a known level again does not move
        // it. A name that the episode does not know falls back to level 1.
        lastPlayed = {episodeId, episode->NumberOf("Level" + scores.playerScores.back().levelName).value_or(1)};
    }
    return lastPlayed;
}

} // namespace tarnwick
