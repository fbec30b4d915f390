#pragma once

#include "features/carnival/random/RandomLevelWheelConfig.h"
#include "hud/results/PostGamePopup.h"
#include "model/events/OutputEvents.h"

namespace tarnwick {

class ButtonBase;
class CanvasGroup;
class LocalizedRichTextText;
class ParticleSystem;
class PostGameCompleteDefault;
class RandomLevelWheel;
class ResultStarsView;
class VerticalLayoutGroup;
struct ItemReward;
struct RewardBundle;

/// The result of a won daily level: its stars and score, then one spin of the seeded reward wheel, whose prizes are
/// claimed, granted and scored together. A level whose wheel was already taken today leaves by itself.
class PostGameCompleteRandomLevelPopup final : public PostGamePopup {
public:
    static constexpr int ExperiencePerNewStar = 25;
    /// Real seconds.
    static constexpr float ButtonsReactDelay = 1.25f;
    static constexpr float ClaimedLeaveDelay = 2.5f;
    static constexpr float LeaveAfterClaimDelay = 0.3f;
    static constexpr float InputLockSeconds = 0.2f;

    /// The experience that a result of `stars` after a best of `oldStars` adds, within the room left.
    static int ExperienceFor(int stars, int oldStars, int currentXp, int maximumXp);

    void Describe(Fields& fields) override;
    bool OnBackButtonPressed() override;

    void Prepare(const OutputGameFinished& data);
    void SetButtonsState(bool state) override;
    Ref<GameObject> GetActiveButton() const override;
    Ref<GameObject> RightMostButton() const;

    void OnMainMenuClick();
    void OnRestartClick();
    void ShowExitConfirmation(std::function<void()> onConfirm);
    bool IsQuitting() const { return m_quitting; }

private:
    void Initialize();
    void PrepareScoreBar(int stars);
    void LeaveClaimedLevel();
    bool MayLeave() const;
    void OnSpinStarted();
    void OnSpinCompleted(std::vector<WheelRewardItem> winnings);
    using ClaimAnswer = std::function<void(bool stored)>;
    void OfferWinnings(const RewardBundle& bundle);
    void ClaimWinnings(const RewardBundle& bundle, ClaimAnswer answer);
    void GrantWinnings(const std::vector<ItemReward>& items);
    void SubmitScore();
    void EnableButtonsInteraction();
    Routine CloseStarsAndSpawnArrows(int stars);
    static Routine QuitAfterEffects();
    static Routine QuitAfterDelay(Ref<PostGameCompleteRandomLevelPopup> popup);

    Ref<CanvasGroup> m_canvasGroup;
    std::vector<Ref<ButtonBase>> m_postGameCompleteButtons;
    Ref<PostGameCompleteDefault> m_defaultView;
    Ref<RandomLevelWheel> m_wheel;
    Ref<ResultStarsView> m_starsView;
    Ref<ParticleSystem> m_starParticleDestroyedLeft;
    Ref<ParticleSystem> m_starParticleDestroyedMiddle;
    Ref<ParticleSystem> m_starParticleDestroyedRight;
    Ref<VerticalLayoutGroup> m_mainLayout;

    std::optional<OutputGameFinished> m_data;
    std::string m_levelSeed;
    bool m_quitting = false;
    /// The level's experience is given once, however often its claim is tried again after a failed save.
    bool m_experienceGiven = false;
};

/// Asks before a daily level's result is left without spinning its wheel, which forfeits the prizes and the score.
class RandomLevelWinScreenExitPopup final : public Popup {
public:
    std::function<void()> OnConfirm;

    void Describe(Fields& fields) override;
    bool OnBackButtonPressed() override;

    void SetStarCount(int stars);
    void OnConfirmClick();
    void OnCancelClick();
    Ref<GameObject> GetConfirmButton() const { return m_confirmButton; }
    Ref<GameObject> GetCancelButton() const { return m_cancelButton; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<GameObject> m_confirmButton;
    Ref<GameObject> m_cancelButton;
    Ref<LocalizedRichTextText> m_bodyText;
    bool m_countedAsModal = false;
};

} // namespace tarnwick
