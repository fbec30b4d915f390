#pragma once

#include "features/events/LeaderboardsController.h"

#include <optional>

namespace tarnwick {

class LocalizedRichTextText;

/// On a level's result: the player's rank and best score on that level's board of the competition, once the level's
/// scores have gone to it.
class LeaderboardSelfEntry final : public Component {
public:
    void Describe(Fields& fields) override;
    static bool ShouldShow();
    void FetchAndShowScore();
    void ShowScore(const LeaderboardEntry& entry);
    static std::string RankText(std::int64_t rank);

private:
    void Start() override;
    Routine FetchScore();

    Ref<GameObject> m_NotConnected;
    Ref<GameObject> m_ScoreFetching;
    Ref<GameObject> m_FetchingFailed;
    Ref<GameObject> m_ScoreContent;
    Ref<LocalizedRichTextText> m_DisplayName;
    Ref<LocalizedRichTextText> m_Score;
    Ref<LocalizedRichTextText> m_Rank;
    int m_episodeId = 0;
    int m_levelIndex = 0;
    std::optional<LeaderboardEntry> m_Entry;
    bool m_IsFilled = false;
};

/// On the main menu: the device's profiles by their total scores.
class ShowGlobalLeaderboard final : public Component {
public:
    void Show();
    /// Starts putting together the art of the leaderboard that `Show` would open, if it would open one.
    static void PrepareArt();
};

} // namespace tarnwick
