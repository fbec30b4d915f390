/*
 * Declares the map's milestone button and the episode's totals display. The button keeps the
 * identity and state of its milestone and starts claims; the totals display keeps no state besides
 * its references.
 */
#pragma once

#include "features/shop/EpisodeMilestonesConfigSO.h"
#include "platform/content/Resources.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

// Named only through handles and references in this header, so their full definitions are left to
// the source file.
class Image;
class Sprite;
class TextLabel;
struct VerticalGradientData;
namespace ManagedError {
struct ErrorData;
}

/// One milestone on an episode's level map: its threshold, and whether it is still to reach, to claim or claimed.
/// A press claims it, or shows what it gives.
class BirdIslandLevelReward final : public ButtonBase {
public:
    // Change it through SetState: a direct write alters what a press does but leaves the glow,
    // checkmark and number as they were.
    Milestones::State RewardState = Milestones::State::Locked;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetData(int episodeId, Milestones::MilestoneId milestone, int target);
    void SetState(Milestones::State state);
    void SetToolTip(const std::optional<MilestoneReward>& reward);
    void SetColor(const VerticalGradientData& gradient);
    Milestones::MilestoneId GetMilestoneId() const { return m_milestoneId; }
    void HideTooltip();
    void ToggleTooltip();
    bool IsTooltipShown() const;
    Asset<Sprite> RewardSprite(Milestones::MilestoneRewardType type) const;

private:
    void OpenClaimPopup();
    void OnClaimRefused(const ManagedError::ErrorData& error);

    // Each object, label and image reference is tested before use, so one that is unset simply
    // shows nothing.
    Ref<TextLabel> m_collectedItemsText;
    Ref<Image> m_mainBackground;
    Ref<Image> m_gradientBackground;
    Ref<GameObject> m_starIcon;
    Ref<GameObject> m_featherIcon;
    Ref<GameObject> m_checkmarkIcon;
    Ref<GameObject> m_glow;
    Ref<GameObject> m_targetNum;
    Ref<GameObject> m_tooltip;
    Ref<GameObject> m_tooltipCollectedTick;
    Ref<GameObject> m_tooltipRewards;
    Ref<GameObject> m_tooltipBonusLevel;
    Ref<Image> m_rewardIcon;
    Ref<TextLabel> m_rewardAmountText;
    // Chosen by RewardSprite; the two Vedoroz sprites serve one reward type.
    Asset<Sprite> m_coinSprite;
    Asset<Sprite> m_ticketSprite;
    Asset<Sprite> m_powerPotionSprite;
    Asset<Sprite> m_boomBoxSprite;
    Asset<Sprite> m_birdQuakeSprite;
    Asset<Sprite> m_kingSlingSprite;
    Asset<Sprite> m_slingScopeSprite;
    Asset<Sprite> m_vedorozSprite;
    Asset<Sprite> m_spaceVedorozSprite;
    Asset<Sprite> m_flockOfVudidSprite;
    Asset<Sprite> m_pigPufferSprite;
    Asset<Sprite> m_spaceEggSprite;
    Asset<Sprite> m_hammerSprite;

    // These defaults already name a milestone, so a button whose SetData was never called would
    // ask for episode 0, Stars1.
    int m_episodeId = 0;
    Milestones::MilestoneId m_milestoneId = Milestones::MilestoneId::Stars1;
    int m_targetValue = 0;
    // Set once the player claims in the popup and cleared when the claim is refused. While it is
    // set, OnClick ignores presses.
    bool m_claimingInProgress = false;
};

/// The stars or the feathers collected in an episode, out of all that it holds.
class BirdIslandTotalRewards final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTotalRewards(int collected, int total);
    void SetStarIconVisible();
    void SetFeatherIconVisible();

private:
    Ref<TextLabel> m_collectedItemsText;
    // At most one of these four icons is meant to show; both icon methods set all four.
    Ref<GameObject> m_starIcon;
    Ref<GameObject> m_normalFeatherIcon;
    Ref<GameObject> m_spaceFeatherIcon;
    Ref<GameObject> m_skarraFeatherIcon;
};

} // namespace tarnwick
