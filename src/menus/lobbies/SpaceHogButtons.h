#pragma once

#include "features/carnival/RewardUnlockAnimation.h"
#include "model/level/LevelData.h"
#include "server/records/TournamentData.h"
#include "ui/buttons/ButtonBase.h"

#include <optional>

namespace tarnwick {

class Animator;
class Image;
class LocalizedRichTextText;
class SpaceHogRewardUnlockAnimation;

/// A level of the space hogs' week: the points scored in it, as a rocket that fills at half the level's hog score and
/// a moon that fills from there to the whole. A zapped level glows and counts down its doubled score.
class SpaceHogLevelButtonView final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetLevelButtonInfo(int number, const std::string& levelName, const std::string& levelTheme,
        std::optional<std::string> levelJsonString, int points);
    void SetPoints(int points);
    void SetLocked(bool locked);
    void OnScoreChanged(const std::optional<TournamentScores>& scores);
    void RefreshButton();
    void PlayLevel();
    /// The birdie's shot; the timer starts when it hit this button.
    void ZapFired(Ref<GameObject> button);
    bool IsZapModeActive() const;

    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    int Points() const { return m_points; }
    bool Locked() const { return m_locked; }
    bool LevelBeaten() const { return m_levelBeaten; }
    /// The score of total destruction; the largest int for a level without one.
    int HogScore() const { return m_levelData.ScoreHog(); }

private:
    void OnDestroy() override;
    void StartZapTimer();
    Routine ShowTimerRoutine();

    Ref<LocalizedRichTextText> _levelNumberText;
    Ref<LocalizedRichTextText> _pointsCount;
    Ref<GameObject> _lockElement;
    Ref<Image> _fillRocketProgressBar;
    Ref<Image> _fillMoonProgressBar;
    Ref<LocalizedRichTextText> _zapModeTimer;
    Ref<GameObject> _glow;

    int m_levelNumber = 0;
    std::string m_levelName;
    std::string m_levelTheme;
    std::optional<std::string> m_levelJsonString;
    LevelData m_levelData;
    int m_points = 0;
    bool m_locked = false;
    bool m_levelBeaten = false;
    std::optional<PlayerLevelScore> m_playerLevelScore;
    RoutineHandle m_timer;
};

/// One of the week's three rewards on the track of points: locked until its share of the week's points is reached,
/// then claimable, and claimed once the server has stored the claim.
class SpaceHogRewardButton final : public ButtonBase {
public:
    enum class State { Locked, Claimable, Claimed };

    void Describe(Fields& fields) override;
    void OnClick() override;

    State RewardState() const { return m_state; }
    void SetState(State state);
    void PlayUnlockAnimation(std::function<void()> onComplete);
    int RewardId() const { return _rewardId; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnRewardClaimed(int rewardId);
    void FlyTrail();
    Routine Pulse();

    Ref<GameObject> _lock;
    Ref<GameObject> _glow;
    Ref<Image> _reward;
    Ref<GameObject> _claimedTick;
    Ref<SpaceHogRewardUnlockAnimation> _unlockAnimation;
    Ref<Animator> _animator;
    int _rewardId = 0;

    State m_state = State::Locked;
    bool m_claiming = false;
    bool m_isTickets = false;
    int m_amount = 0;
    RoutineHandle m_pulse;
};

/// The lock of a space-hog reward shaking off in a puff of smoke.
class SpaceHogRewardUnlockAnimation final : public RewardUnlockAnimation {
public:
    void Describe(Fields& fields) override;

private:
    void StartClip(Animator& animator) override;
    void Reveal() override;

    Ref<SpaceHogRewardButton> _button;
};

} // namespace tarnwick
