/*
 * Keeps the data that the account's profiles share in documents of the public cloud zone:
 * leaderboards, achievements, the reminder and the preferences. Loads ask m_documents directly,
 * while each write runs as a gated step that saves a document and hands its follow-ups to the
 * step. Boards and achievements are changed inside the stored JSON, so that what is already there
 * survives; the reminder and the preferences are simply overwritten. After a board is saved, its
 * merged form also replaces the one that the game holds in memory.
 */
#include "features/events/LeaderboardsController.h"
#include "platform/Engine.h"
#include "server/LevelLeaderboardManager.h"
#include "server/local/DummyConnectionMethods.h"

namespace tarnwick {

using namespace ServerResponse;

namespace {

// The member of the level board's document that holds the entries by player id.
constexpr const char* PlayersKey = "l";
constexpr const char* AchievementsKey = "achs";

/// Writes `scores` into a stored table, except where that holds a higher one.
void RaiseStoredScores(Json& stored, const ScoreTable& scores)
{
    for (const auto& [levelName, score] : scores) {
        Json& storedScore = stored[levelName];
        // A stored value that is not an integer counts as no score. With 500 stored, 400 changes
        // nothing and 650 takes its place.
        if (!storedScore.IsInteger() || storedScore.AsInt64() < score) {
            storedScore = score;
        }
    }
}

/// Adds a board to its stored form, an object of entries that each hold one table of scores under `tableKey`.
template <class Entry>
void MergeBoard(
    Json& stored, const OrderedMap<std::string, Entry>& board, ScoreTable Entry::*table, const char* tableKey)
{
    for (const auto& [id, entry] : board) {
        // An entry that is stored already keeps its other members and only has its scores raised;
        // an unknown id is taken over whole.
        if (Json* storedEntry = stored.Find(id)) {
            RaiseStoredScores(MemberOf(*storedEntry, tableKey), entry.*table);
        } else {
            stored[id] = ToJson(entry);
        }
    }
}

/// The stored board, or a new one in the place of one that does not read as a board: an object of entries under
/// `entriesKey` that each hold their table of scores under `tableKey`.
template <class Board>
Json ReadableBoard(const GatedStep& step, const char* name, const char* entriesKey, const char* tableKey)
{
    std::optional<Json> document = step.Document(name);
    try {
        if (document) {
            // The record is dropped, since reading it is only a test. The loop then tests the
            // table of each entry, which MergeBoard will write to. An exception from either leads
            // to a new board instead of a failed save.
            ReadRecord<Board>(*document);
            for (auto& [id, entry] : MemberOf(*document, entriesKey).Members()) {
                MemberOf(entry, tableKey).Members();
            }
            // The JSON itself is returned and not the record read from it, so members that the
            // record does not cover stay in the document.
            return *document;
        }
    } catch (const std::exception& error) {
        GameDocuments::WarnOfUnreadable(name, error);
    }
    // Reached when no document is stored as well as when it was unreadable, so the merge can start
    // from an empty board.
    return ToJson(Board());
}

} // namespace

void DummyConnectionMethods::LoadLevelLeaderboard(Answer<LevelLeaderboardData> success, FailCallback fail)
{
    // A damaged board never stops a start: the results that come in build it again.
    m_documents.GetFromPublicZoneOrNew(DocumentNames::LevelLeaderboard, success, fail);
}

void DummyConnectionMethods::SaveLevelLeaderboard(
    const LevelLeaderboardData& leaderboard, Callback<> success, FailCallback fail)
{
    // The lambda copies the board and the callbacks, so the step does not depend on the caller's
    // references.
    m_documents.RunGated(CloudZone::Public, "SaveLevelLeaderboard", fail, [=](GatedStep& step) {
        Json document = ReadableBoard<LevelLeaderboardData>(step, DocumentNames::LevelLeaderboard, PlayersKey, "s");
        MergeBoard(MemberOf(document, PlayersKey), leaderboard.m_players, &PlayerLevelHighScoreData::m_scores, "s");
        step.Save(DocumentNames::LevelLeaderboard, document);
        // Memory receives the merged board and not the one passed in, so that higher scores known
        // only to the document appear in the game too.
        step.Then(
            [document] { LevelLeaderboardManager::SetLeaderboardData(ReadRecord<LevelLeaderboardData>(document)); });
        step.Then(success);
    });
}

void DummyConnectionMethods::RemoveFromLevelLeaderboard(
    const std::string& playerId, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Public, "RemoveFromLevelLeaderboard", fail, [=](GatedStep& step) {
        // Registered outside the condition, because a board that does not exist has no such player
        // either: the removal then counts as done and nothing is saved.
        step.Then(success);
        if (std::optional<Json> document = step.Document(DocumentNames::LevelLeaderboard)) {
            MemberOf(*document, PlayersKey).Erase(playerId);
            step.Save(DocumentNames::LevelLeaderboard, *document);
            step.Then([text = document->Dump()] { Log::Info("@@ doc saved @@:{}", text); });
        }
    });
}

void DummyConnectionMethods::LoadCompetitionBoard(Answer<CompetitionLeaderboardData> success, FailCallback fail)
{
    // Like the level board, a damaged one never stops a start: the results that come in build it again.
    m_documents.GetFromPublicZoneOrNew(DocumentNames::CompetitionLeaderboard, success, fail);
}

void DummyConnectionMethods::SaveCompetitionBoard(
    const CompetitionLeaderboardData& leaderboardData, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Public, "SaveCompetitionBoard", fail, [=](GatedStep& step) {
        Json document = ReadableBoard<CompetitionLeaderboardData>(
            step, DocumentNames::CompetitionLeaderboard, "competitions", "scores");
        MergeBoard(
            MemberOf(document, "competitions"), leaderboardData.Competitions, &LevelHighScoresData::Scores, "scores");
        step.Save(DocumentNames::CompetitionLeaderboard, document);
        // As with the level board, the controller gets the merged result, read back from the JSON
        // into a record.
        step.Then([document] {
            LeaderboardsController::SetCompetitionLeaderboard(ReadRecord<CompetitionLeaderboardData>(document));
        });
        step.Then(success);
    });
}

void DummyConnectionMethods::GetUnlockedAchievements(Answer<SavedAchievements> success, FailCallback fail)
{
    m_documents.GetFromPublicZone(DocumentNames::Achievements, success, fail);
}

void DummyConnectionMethods::SaveUnlockedAchievements(
    const AchievementData& achievement, Callback<bool> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Public, "SaveUnlockedAchievements", fail, [=](GatedStep& step) {
        // The first achievement of an account starts from an empty list.
        Json document = step.Document(DocumentNames::Achievements).value_or(ToJson(SavedAchievements()));
        Json& stored = MemberOf(document, AchievementsKey);
        // The name alone decides whether an achievement is known. A known one stays as stored,
        // even if the new data differs.
        const bool isNew = FindElement(stored, "name", achievement.Name) == nullptr;
        if (isNew) {
            stored.Push(ToJson(achievement));
        }
        step.Save(DocumentNames::Achievements, document);
        // Reports true only for an achievement that was added just now and is not complete. One
        // that was stored before, or that arrives complete, gives false.
        step.Then([=] { success(isNew && !achievement.IsComplete); });
    });
}

void DummyConnectionMethods::UpdateAchievementStatus(
    const std::string& achievement, bool status, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Public, "UpdateAchievementStatus", fail, [=](GatedStep& step) {
        if (std::optional<Json> document = step.Document(DocumentNames::Achievements)) {
            // A name that is not in the list changes no state, and `success` follows all the same,
            // as it does without a document.
            if (Json* stored = FindElement(MemberOf(*document, AchievementsKey), "name", achievement)) {
                MemberOf(*stored, "state") = status;
            }
            step.Save(DocumentNames::Achievements, *document);
        }
        step.Then(success);
    });
}

void DummyConnectionMethods::UpdateReminderStatus(bool status, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Public, "UpdateReminderStatus", fail, [=](GatedStep& step) {
        // This document is a bare boolean and not an object with members.
        step.Save(DocumentNames::AchievementsReminder, status);
        step.Then(success);
    });
}

void DummyConnectionMethods::GetAccountPreferences(Answer<AccountPreferences> success, FailCallback fail)
{
    m_documents.GetFromPublicZone(DocumentNames::AccountPreferences, success, fail);
}

void DummyConnectionMethods::SaveAccountPreferences(
    const AccountPreferences& prefs, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Public, "SaveAccountPreferences", fail, [=](GatedStep& step) {
        // Writes the whole record without looking at the stored one, so `prefs` must already hold
        // every value that is to be kept.
        step.SaveRecord(DocumentNames::AccountPreferences, prefs);
        step.Then(success);
    });
}

} // namespace tarnwick
