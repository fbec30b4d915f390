/*
 * Drives a milestone button on the episode map and the label that shows collected totals. A caller
 * identifies the milestone with SetData, then calls SetState, then SetToolTip, because the
 * tooltip's tick is taken from the state already set. A press on a claimable milestone opens the
 * claim popup with a one-item bundle; in the other two states it toggles the tooltip. The popup's
 * claim goes to EpisodeMilestonesController, whose answer is passed back to the popup, and a
 * refusal also raises an error popup. The totals component has no logic of its own beyond
 * formatting a count and choosing one icon.
 */
#include "features/shop/BirdIslandLevelReward.h"

#include "features/shop/BirdIslandRewardClaimPopup.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/grid/BirdIslandLevelButtonSpawner.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/ManagedError.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/PopupHost.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {
namespace {

using namespace Milestones;

// Accepts an unset reference, so callers can switch optional scene objects without testing each
// one first.
void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

REGISTER_COMPONENT(BirdIslandLevelReward);
REGISTER_COMPONENT(BirdIslandTotalRewards);

// The keys are plain strings without the m_ prefix, independent of the member names, so renaming a
// member does not change its key. The base call comes first so that the button's own fields are
// described too.
void BirdIslandLevelReward::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("collectedItemsText", m_collectedItemsText);
    fields.Add("mainBackground", m_mainBackground);
    fields.Add("gradientBackground", m_gradientBackground);
    fields.Add("starIcon", m_starIcon);
    fields.Add("featherIcon", m_featherIcon);
    fields.Add("checkmarkIcon", m_checkmarkIcon);
    fields.Add("glow", m_glow);
    fields.Add("targetNum", m_targetNum);
    fields.Add("tooltip", m_tooltip);
    fields.Add("tooltipCollectedTick", m_tooltipCollectedTick);
    fields.Add("tooltipRewards", m_tooltipRewards);
    fields.Add("tooltipBonusLevel", m_tooltipBonusLevel);
    fields.Add("rewardIcon", m_rewardIcon);
    fields.Add("rewardAmountText", m_rewardAmountText);
    fields.Add("coinSprite", m_coinSprite);
    fields.Add("ticketSprite", m_ticketSprite);
    fields.Add("powerPotionSprite", m_powerPotionSprite);
    fields.Add("boomBoxSprite", m_boomBoxSprite);
    fields.Add("birdQuakeSprite", m_birdQuakeSprite);
    fields.Add("kingSlingSprite", m_kingSlingSprite);
    fields.Add("slingScopeSprite", m_slingScopeSprite);
    fields.Add("vedorozSprite", m_vedorozSprite);
    fields.Add("spaceVedorozSprite", m_spaceVedorozSprite);
    fields.Add("flockOfVudidSprite", m_flockOfVudidSprite);
    fields.Add("pigPufferSprite", m_pigPufferSprite);
    fields.Add("spaceEggSprite", m_spaceEggSprite);
    fields.Add("hammerSprite", m_hammerSprite);
}

// Sets which milestone this button stands for. OpenClaimPopup uses the same episode and milestone
// for both the reward lookup and the claim, so this must run before the button can be pressed to
// claim.
void BirdIslandLevelReward::SetData(int episodeId, MilestoneId milestone, int target)
{
    m_episodeId = episodeId;
    m_milestoneId = milestone;
    m_targetValue = target;
    if (m_collectedItemsText) {
        m_collectedItemsText->SetText(std::to_string(target));
    }
    // Relies on the order of the enum: values up to and including Stars3 count as star milestones,
    // and every later value gets the feather. A new star milestone placed after Stars3 would show
    // the wrong icon.
    const bool stars = milestone <= MilestoneId::Stars3;
    SetShown(m_starIcon, stars);
    SetShown(m_featherIcon, !stars);
}

void BirdIslandLevelReward::SetState(Milestones::State state)
{
    // Checked before anything is stored, so a value outside the three states throws and leaves
    // both RewardState and the visuals as they were.
    if (state != Milestones::State::Locked && state != Milestones::State::Claimable
        && state != Milestones::State::Claimed) {
        throw std::out_of_range("state");
    }
    RewardState = state;
    // Locked shows only the target number, Claimable adds the glow to it, and Claimed replaces
    // both with the checkmark.
    SetShown(m_glow, state == Milestones::State::Claimable);
    SetShown(m_checkmarkIcon, state == Milestones::State::Claimed);
    SetShown(m_targetNum, state != Milestones::State::Claimed);
}

// Has no default case, so a compiler that checks enum switches can point out a reward type added
// without a sprite. A value outside the enum falls through to a null sprite.
Asset<Sprite> BirdIslandLevelReward::RewardSprite(MilestoneRewardType type) const
{
    switch (type) {
    case MilestoneRewardType::CarnivalCurrency:
        return m_ticketSprite;
    case MilestoneRewardType::VirtualCurrency:
        return m_coinSprite;
    case MilestoneRewardType::PowerPotion:
        return m_powerPotionSprite;
    case MilestoneRewardType::BoomBox:
        return m_boomBoxSprite;
    case MilestoneRewardType::BirdQuake:
        return m_birdQuakeSprite;
    case MilestoneRewardType::KingSling:
        return m_kingSlingSprite;
    case MilestoneRewardType::SlingScope:
        return m_slingScopeSprite;
    case MilestoneRewardType::Vedoroz:
        // The only type with two looks: the sprite depends on the world being played at the time
        // of the call, so it is looked up again on each call.
        return GameController::IsSpaceOrMirrorWorld() ? m_spaceVedorozSprite : m_vedorozSprite;
    case MilestoneRewardType::FlockOfVudid:
        return m_flockOfVudidSprite;
    case MilestoneRewardType::PigPuffer:
        return m_pigPufferSprite;
    case MilestoneRewardType::SpaceEgg:
        return m_spaceEggSprite;
    case MilestoneRewardType::Hammer:
        return m_hammerSprite;
    }
    return nullptr;
}

// Without a reward the tooltip is left exactly as it was, including whether it is open. With one,
// it is filled and then closed, so that it appears only on a press. A reward value of 3 reads
// "x3".
void BirdIslandLevelReward::SetToolTip(const std::optional<MilestoneReward>& reward)
{
    if (!reward) {
        return;
    }
    SetShown(m_tooltipRewards, true);
    SetShown(m_tooltipBonusLevel, false);
    if (m_rewardIcon) {
        m_rewardIcon->SetSprite(RewardSprite(reward->type));
    }
    if (m_rewardAmountText) {
        m_rewardAmountText->SetText(fmt::format("x{}", reward->value));
    }
    // Reads the state at this moment only. A later SetState does not update the tick, so
    // SetToolTip has to be called again after a change to Claimed.
    SetShown(m_tooltipCollectedTick, RewardState == Milestones::State::Claimed);
    SetShown(m_tooltip, false);
}

// The lower colour goes to the main background and the upper one to the gradient image laid out
// separately.
void BirdIslandLevelReward::SetColor(const VerticalGradientData& gradient)
{
    if (m_mainBackground) {
        m_mainBackground->SetColor(gradient.m_lowerColor);
    }
    if (m_gradientBackground) {
        m_gradientBackground->SetColor(gradient.m_upperColor);
    }
}

void BirdIslandLevelReward::HideTooltip()
{
    SetShown(m_tooltip, false);
}

bool BirdIslandLevelReward::IsTooltipShown() const
{
    return m_tooltip && m_tooltip->ActiveSelf();
}

void BirdIslandLevelReward::ToggleTooltip()
{
    // Read before all tooltips are hidden, as that may close this one too. Read afterwards, it
    // would be false, and a second press would reopen the tooltip instead of closing it.
    const bool shown = IsTooltipShown();
    if (const Ref<BirdIslandLevelButtonSpawner> map = BirdIslandLevelButtonSpawner::Find()) {
        map->HideAllRewardTooltips();
    }
    SetShown(m_tooltip, !shown);
}

void BirdIslandLevelReward::OnClick()
{
    // A press is dropped before the base class sees it while a scene change runs, while a claim is
    // being answered, or while the claim popup is open, so two claims cannot overlap.
    if (SceneChangeTransition::InTransition() || m_claimingInProgress
        || PopupHost::IsOpen<BirdIslandRewardClaimPopup>()) {
        return;
    }
    ButtonBase::OnClick();
    switch (RewardState) {
    case Milestones::State::Locked:
    case Milestones::State::Claimed:
        ToggleTooltip();
        return;
    case Milestones::State::Claimable:
        OpenClaimPopup();
        return;
    }
    // SetState rejects other values, but RewardState is a public field, so a bad value written
    // directly ends here.
    throw std::out_of_range("RewardState");
}

void BirdIslandLevelReward::OpenClaimPopup()
{
    const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Instance();
    const std::optional<MilestoneReward> reward = milestones->GetMilestoneReward(m_episodeId, m_milestoneId);
    if (!reward) {
        Log::Error("No reward configured for episode {}, milestone {}", m_episodeId, EnumName(m_milestoneId));
        return;
    }
    // The bundle's first member stays empty and the second holds a single item. The inventory name
    // is looked up from the enumerator's name, so renaming a MilestoneRewardType value changes the
    // string passed to that lookup.
    const RewardBundle bundle{
        {}, {{EpisodeMilestonesController::InventoryNameForReward(EnumName(reward->type)), reward->value}}};
    const Ref<BirdIslandRewardClaimPopup> popup = PopupHost::Show<BirdIslandRewardClaimPopup>(bundle);
    if (!popup) {
        return;
    }
    popup->SetPreviousSelectedSceneObject(GetGameObject());
    // Runs when the player presses claim, not when the popup opens, so closing the popup unclaimed
    // leaves m_claimingInProgress false.
    popup->OnRewardClaimed = Guarded(this, [this](BirdIslandRewardClaimPopup::ClaimAnswer answer) {
        m_claimingInProgress = true;
        // Captures only the answer and nothing of this button, so unlike the refusal below it is
        // not wrapped in Guarded.
        const auto stored = [answer] { answer(true); };
        const auto refused = Guarded(this, [this, answer](const ManagedError::ErrorData& error) {
            // Answered first, so the claim popup starts closing before the error popup is shown.
            answer(false);
            OnClaimRefused(error);
        });
        EpisodeMilestonesController::Instance()->ClaimReward(m_episodeId, m_milestoneId, stored, refused);
    });
}

void BirdIslandLevelReward::OnClaimRefused(const ManagedError::ErrorData&)
{
    // Lets the button be pressed again; RewardState was not touched, so the milestone can still be
    // claimed.
    m_claimingInProgress = false;
    ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
}

void BirdIslandTotalRewards::Describe(Fields& fields)
{
    fields.Add("collectedItemsText", m_collectedItemsText);
    fields.Add("starIcon", m_starIcon);
    fields.Add("normalFeatherIcon", m_normalFeatherIcon);
    fields.Add("spaceFeatherIcon", m_spaceFeatherIcon);
    fields.Add("skarraFeatherIcon", m_skarraFeatherIcon);
}

// Shows both numbers as given: 12 collected out of 45 reads "12/45".
void BirdIslandTotalRewards::SetTotalRewards(int collected, int total)
{
    if (m_collectedItemsText) {
        m_collectedItemsText->SetText(fmt::format("{}/{}", collected, total));
    }
}

void BirdIslandTotalRewards::SetStarIconVisible()
{
    SetShown(m_starIcon, true);
    SetShown(m_normalFeatherIcon, false);
    SetShown(m_spaceFeatherIcon, false);
    SetShown(m_skarraFeatherIcon, false);
}

// Shows one of three feather icons according to the episode's world. Unlike the star variant, it
// needs BirdIslandController to exist, since its instance is used without a test.
void BirdIslandTotalRewards::SetFeatherIconVisible()
{
    SetShown(m_starIcon, false);
    const EpisodeWorld world = BirdIslandController::Instance()->EpisodeWorld();
    if (world == EpisodeWorld::DadaruRavudeArea) {
        SetShown(m_normalFeatherIcon, false);
        SetShown(m_spaceFeatherIcon, false);
        SetShown(m_skarraFeatherIcon, true);
        return;
    }
    // Space and mirror worlds share the space feather. Any world not named in this method gets the
    // normal one.
    const bool space = world == EpisodeWorld::SpaceArea || world == EpisodeWorld::MirrorWorldArea;
    SetShown(m_spaceFeatherIcon, space);
    SetShown(m_normalFeatherIcon, !space);
    SetShown(m_skarraFeatherIcon, false);
}

} // namespace tarnwick
