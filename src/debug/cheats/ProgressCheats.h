#pragma once

#include "platform/content/Resources.h"
#include "server/ManagedError.h"
#include "server/records/LevelSubmission.h"
#include "server/records/TournamentData.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Image;
class Sprite;
class TextLabel;
struct EpisodeItemData;

/// A made-up result for one level of an episode, as the cheats submit it.
LevelSubmission MakeCheatSubmission(int episodeId, std::string level, int levelIndex, int points, int stars,
    int oldScore, ScoreType type = ScoreType::Normal);

/// The gold and eagle scores that the cheats record for a level: a level without star limits, whose limits read as
/// 0 or as out of reach, is given 5000, so that no sum of points overflows.
int CheatScore(int limit);

/// A debug button whose label says what a click will do, and whose look says whether there is anything left to do.
class DebugCheatButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    std::string Label() const;

protected:
    void Start() override;
    void ShowLabel(const std::string& text, bool enabled);
    void ShowSprite(bool enabled);

    Ref<Image> m_image;
    Ref<TextLabel> m_text;
    Asset<Sprite> m_disabledSprite;

private:
    Asset<Sprite> m_defaultSprite;
};

/// The three cheats that make up results for many levels, and submit them one group per episode.
class DebugLevelCheat : public DebugCheatButton {
public:
    /// A level that the cheat still has to complete.
    struct UncompletedLevel {
        int EpisodeId = 0;
        /// The minimal name, by which scores are matched to levels.
        std::string LevelName;
        std::string FilePath;
        int LevelIndex = 0;
        int OldScore = 0;
        int OldEagleScore = 0;
        int OldStars = 0;
        bool NeedFeather = false;
        int StarsRemaining = 0;
        bool NeedStamp = false;
        /// Golden-island levels earn stars but no feather.
        bool FeatherSkipped = false;
    };

    void OnClick() override;
    const std::vector<UncompletedLevel>& Uncompleted() const { return m_levels; }
    int SubmissionsInFlight() const { return m_submitCount; }

protected:
    void Start() override;
    virtual void Collect(const LevelScores& scores) = 0;
    virtual void SetLabel() = 0;
    /// False when there is nothing to do, after it has said so.
    virtual bool BeginRun() = 0;
    virtual void QueueRun() = 0;
    virtual bool IsComplete(const UncompletedLevel& level) const = 0;
    virtual void CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission) = 0;
    virtual void IssueSubmissions() { SubmitQueue(); }

    void DropCompleteLevels();
    /// The level's parsed file; nothing, after a warning, when it cannot be read.
    std::optional<std::pair<int, int>> ReadScores(const UncompletedLevel& level, bool goldDefault) const;
    void SubmitQueue();
    /// Adds a level to complete from an episode's list, with what the scores say of it.
    UncompletedLevel& AddLevel(const EpisodeItemData& episode, std::size_t index);

    std::vector<UncompletedLevel> m_levels;
    std::vector<LevelSubmission> m_queue;
    int m_submitCount = 0;

private:
    Routine RunRoutine();
    void OnSubmitted(const std::vector<LevelSubmission>& group, int totalStars, int totalFeathers);
    void OnSubmitFailed(const ManagedError::ErrorData& error);

    bool m_loaded = false;
};

/// Completes every episode in two stages: to all but 15 stars and 5 feathers, then the rest.
class DebugCompletionCheat final : public DebugLevelCheat {
public:
    static constexpr int StarLimit = 15;
    static constexpr int FeatherLimit = 5;

    int StarsRemaining() const { return m_totalStarsRemaining; }
    int FeathersRemaining() const { return m_totalFeathersRemaining; }

private:
    void Collect(const LevelScores& scores) override;
    void SetLabel() override;
    bool BeginRun() override;
    void QueueRun() override;
    bool IsComplete(const UncompletedLevel& level) const override;
    void CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission) override;

    int m_totalStarsRemaining = 0;
    int m_totalFeathersRemaining = 0;
};

/// Earns the space area's stars up to 199, one short of the mirror worlds.
class DebugCompleteAreaCheat final : public DebugLevelCheat {
public:
    static constexpr int StarLimit = 199;

    int SpaceAreaStars() const { return totalSpaceAreaStars; }

private:
    void Collect(const LevelScores& scores) override;
    void SetLabel() override;
    bool BeginRun() override;
    void QueueRun() override;
    bool IsComplete(const UncompletedLevel& level) const override;
    void CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission) override;

    int totalSpaceAreaStars = 0;
};

/// Earns every stamp of the current egg hunt.
class DebugCompleteEggHuntCheat final : public DebugLevelCheat {
private:
    void Collect(const LevelScores& scores) override;
    void SetLabel() override;
    bool BeginRun() override;
    void QueueRun() override;
    bool IsComplete(const UncompletedLevel& level) const override;
    void CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission) override;
    void IssueSubmissions() override;

    int m_missingStamps = 0;
};

/// Completes the next unfinished episode up to its last unpassed level, and that one too when it is the only one left.
class DebugUnlockNextButton final : public DebugCheatButton {
public:
    void OnClick() override;
    int NextEpisode() const { return m_nextEpisodeToComplete; }

private:
    void Start() override;
    std::vector<std::string> UnpassedLevels(const EpisodeItemData& episode) const;
    void ChooseEpisode();
    void OnSubmitted(int totalStars, int totalFeathers);

    int m_nextEpisodeToComplete = 1;
    std::optional<LevelScores> m_levelScores;
    std::vector<LevelSubmission> m_queue;
};

class DebugAddCoins final : public DebugCheatButton {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;

    int m_coins = 5000;
};

class DebugAddTickets final : public DebugCheatButton {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;

    int m_tickets = 120;
};

class DebugResetAchievementsButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Clears every stored setting and starts again. It removes itself from any template that holds it.
class DebugClearHistoryButton final : public ButtonBase {
public:
    void OnClick() override;

private:
    void Start() override;
    Routine ClearRoutine();
};

/// Logs in again. It removes itself from any template that holds it.
class DebugReloginButton final : public ButtonBase {
public:
    void OnClick() override;

private:
    void Start() override;
};

class DebugResetTutorialsButton final : public ButtonBase {
public:
    void OnClick() override {}
};

} // namespace tarnwick
