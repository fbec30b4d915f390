#pragma once

#include "features/carnival/RewardUnlockAnimation.h"
#include "menus/lobbies/LobbyLevelButtonView.h"
#include "server/records/RewardLogs.h"

namespace tarnwick {

class ResultStarsView;
class VudiriRidozRewardUnlockAnimation;

/// A level of the VudiriRidoz map. It shows what the next goal of its set asks of it.
class VudiriRidozLevelButtonView final : public LobbyLevelButtonView {
public:
    using ClaimedState = ServerResponse::VudiriridozLevelSetClaimedState;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetLevelButtonInfo(int number, const std::string& levelName, const LevelResource& levelResource, Color bgColor,
        Color grColor, ClaimedState setState);
    void ClearButton() override;
    void RefreshButton() override;
    void UpdateButtonSetStateVisuals(ClaimedState setState);
    void SetStars(int stars);
    void SetTotalDestruction(bool state);

    bool LevelBeaten() const { return m_levelBeaten; }
    int StarCount() const { return m_playerLevelScore ? m_playerLevelScore->stars : 0; }

private:
    void OnScoreShown() override { UpdateButtonSetStateVisuals(m_setState); }
    /// The first level puts the episode's start story first, where the theme has one.
    void EnterGame() override;

    Ref<GameObject> m_featherContainer;
    Ref<GameObject> m_featherIcon;
    Ref<ResultStarsView> m_starsView;
    Ref<GameObject> m_noPowerUpContainer;
    Ref<GameObject> m_noPowerUpIcon;
    Ref<GameObject> m_noPowerUpIconSilhouette;
    Ref<GameObject> m_completed;

    bool m_levelBeaten = false;
    bool m_totalDestruction = false;
    ClaimedState m_setState = ClaimedState::NONE;
};

/// The reward of a VudiriRidoz set: what its next goal asks, the goal's reward, and whether it can be claimed.
class VudiriRidozRewardButtonView final : public ButtonBase {
public:
    using ClaimedState = ServerResponse::VudiriridozLevelSetClaimedState;
    using LevelSet = ServerResponse::VudiriridozLevelSet;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetButtonInfo(const LevelSet& levelSet, ClaimedState claimable);
    void UpdateView();
    void SetClickCallback(std::function<void(Ref<VudiriRidozRewardButtonView>)> callback);
    /// Shows the lock until the unlock animation takes it off.
    void PrepareForUnlockAnimation();
    void PlayUnlockAnimation(std::function<void()> onComplete);

    LevelSet& LevelSetState() { return m_levelSet; }
    ClaimedState Claimable() const { return m_claimable; }
    bool IsLocked() const { return m_claimable == ClaimedState::NONE; }
    bool MaxClaimed() const { return m_levelSet.ClaimedState() == m_claimable; }
    bool Completed() const { return m_levelSet.ClaimedState() == ClaimedState::NO_POWERUP_NO_ZEPHROK; }

private:
    Routine Pulse();

    Ref<Image> m_buttonBg;
    Ref<LocalizedRichTextText> m_ticketNumberText;
    Ref<GameObject> m_starsContainer;
    Ref<GameObject> m_meContainer;
    Ref<GameObject> m_noMeNoPowerupContainer;
    std::vector<Ref<GameObject>> m_stars;
    Ref<Image> m_reward;
    Asset<Sprite> m_ticketSprite;
    Ref<GameObject> m_lock;
    Ref<GameObject> m_completed;
    Ref<GameObject> m_glow;
    Ref<VudiriRidozRewardUnlockAnimation> m_unlockAnimation;

    LevelSet m_levelSet;
    ClaimedState m_claimable = ClaimedState::NONE;
    std::function<void(Ref<VudiriRidozRewardButtonView>)> m_onClickCallback;
    RoutineHandle m_pulse;
};

/// The lock of a VudiriRidoz reward shaking off in a puff of smoke, when its set reaches a new goal.
class VudiriRidozRewardUnlockAnimation final : public RewardUnlockAnimation {
public:
    void Describe(Fields& fields) override;

private:
    void StartClip(Animator& animator) override;
    void Reveal() override;

    Ref<VudiriRidozRewardButtonView> m_buttonView;
};

} // namespace tarnwick
