/*
 * Draws the level buttons and the reward button of a level set from the set's claimed state, so
 * that they show the goal after the last one claimed. A level button is set up by
 * SetLevelButtonInfo, takes its results from the score in RefreshButton, and picks its group of
 * icons when OnScoreShown passes on the stored state. The reward button compares the claimed state
 * with the claimable one given to SetButtonInfo, and a difference between them normally makes it
 * glow and pulse. The unlock animation ends in the same UpdateView that draws the button at other
 * times.
 */
#include "menus/lobbies/VudiriRidozButtons.h"

#include "features/carnival/SkinsController.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "hud/results/ResultStarsView.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(VudiriRidozLevelButtonView);
REGISTER_COMPONENT(VudiriRidozRewardButtonView);
REGISTER_COMPONENT(VudiriRidozRewardUnlockAnimation);

namespace {

using ClaimedState = ServerResponse::VudiriridozLevelSetClaimedState;

constexpr float PulseScale = 1.15f;
constexpr float PulseHalfSeconds = 0.25f;
constexpr float PulsePause = 3.0f;

// Accepts a null object, so a part left unassigned in the scene is passed over.
void Show(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void VudiriRidozLevelButtonView::Describe(Fields& fields)
{
    LobbyLevelButtonView::Describe(fields);
    fields.Add("m_featherContainer", m_featherContainer);
    fields.Add("m_featherIcon", m_featherIcon);
    fields.Add("m_starsView", m_starsView);
    fields.Add("m_noPowerUpContainer", m_noPowerUpContainer);
    fields.Add("m_noPowerUpIcon", m_noPowerUpIcon);
    fields.Add("m_noPowerUpIconSilhouette", m_noPowerUpIconSilhouette);
    fields.Add("m_completed", m_completed);
}

void VudiriRidozLevelButtonView::SetLevelButtonInfo(int number, const std::string& levelName,
    const LevelResource& levelResource, Color bgColor, Color grColor, ClaimedState setState)
{
    SetLevel(number, number, levelName, EpisodeWorld::Vudiriridoz, levelResource);
    m_setState = setState;
    SetBackGroundColor(bgColor, grColor);
    // Stars and feather start out empty; RefreshButton fills them once there is a score.
    ClearButton();
}

void VudiriRidozLevelButtonView::ClearButton()
{
    SetStars(0);
    Show(m_featherIcon, false);
}

void VudiriRidozLevelButtonView::RefreshButton()
{
    // Without a score record the cleared look stays as it is, and m_levelBeaten keeps its former
    // value.
    if (!m_playerLevelScore) {
        return;
    }
    // Either kind of score is enough: a level with 0 points but an eagle high score still counts
    // as beaten.
    m_levelBeaten = m_playerLevelScore->points > 0 || m_playerLevelScore->eagleHighscore > 0;
    SetTotalDestruction(m_playerLevelScore->totalDestruction);
    SetStars(m_playerLevelScore->stars);
}

void VudiriRidozLevelButtonView::SetTotalDestruction(bool state)
{
    // The flag is kept as well as shown, because UpdateButtonSetStateVisuals sets the feather icon
    // from it again.
    m_totalDestruction = state;
    Show(m_featherIcon, state);
}

void VudiriRidozLevelButtonView::SetStars(int stars)
{
    if (m_starsView) {
        m_starsView->SetStarsOnUpTo(stars);
    }
}

// Hides the four groups first and then shows the one for the coming goal, so no group of an
// earlier state is left on. The argument is what has been claimed already: THREE_STAR therefore
// brings up the feather, not the stars.
void VudiriRidozLevelButtonView::UpdateButtonSetStateVisuals(ClaimedState setState)
{
    m_setState = setState;
    Show(m_starsView ? m_starsView->GetGameObject() : nullptr, false);
    Show(m_noPowerUpContainer, false);
    Show(m_featherContainer, false);
    Show(m_completed, false);
    switch (setState) {
    case ClaimedState::NONE:
    case ClaimedState::ONE_STAR:
    case ClaimedState::TWO_STAR:
        Show(m_starsView ? m_starsView->GetGameObject() : nullptr, true);
        break;
    case ClaimedState::THREE_STAR:
        Show(m_featherContainer, true);
        Show(m_featherIcon, m_totalDestruction);
        break;
    case ClaimedState::ZEPHROK_100: {
        // A level without a score counts as not done, so it shows the silhouette and not the full
        // icon.
        const bool withoutPowerup = m_playerLevelScore && m_playerLevelScore->completedWithoutPowerup;
        Show(m_noPowerUpContainer, true);
        Show(m_noPowerUpIcon, withoutPowerup);
        Show(m_noPowerUpIconSilhouette, !withoutPowerup);
        break;
    }
    case ClaimedState::NO_POWERUP_NO_ZEPHROK:
        Show(m_completed, true);
        break;
    }
}

void VudiriRidozLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    PlayLevel();
}

void VudiriRidozLevelButtonView::EnterGame()
{
    if (m_levelNumber == 1) {
        // The first level bypasses the base class's EnterGame and loads the game scene itself,
        // from the callback given to the cutscene popup.
        LevelCutScenePopup::PlayThen(
            Constants::CutScene::Starting, [] { SceneChanger::LoadSceneByTag(SceneTag::Game); });
    } else {
        LobbyLevelButtonView::EnterGame();
    }
}

void VudiriRidozRewardButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_buttonBg", m_buttonBg);
    fields.Add("m_ticketNumberText", m_ticketNumberText);
    fields.Add("m_starsContainer", m_starsContainer);
    fields.Add("m_meContainer", m_meContainer);
    fields.Add("m_noMeNoPowerupContainer", m_noMeNoPowerupContainer);
    fields.Add("m_stars", m_stars);
    fields.Add("m_reward", m_reward);
    fields.Add("m_ticketSprite", m_ticketSprite);
    fields.Add("m_lock", m_lock);
    fields.Add("m_completed", m_completed);
    fields.Add("m_glow", m_glow);
    fields.Add("m_unlockAnimation", m_unlockAnimation);
}

// The set holds what has been claimed, and claimable is how far claiming may go. When the two are
// equal there is nothing to collect.
void VudiriRidozRewardButtonView::SetButtonInfo(const LevelSet& levelSet, ClaimedState claimable)
{
    m_levelSet = levelSet;
    m_claimable = claimable;
    UpdateView();
}

void VudiriRidozRewardButtonView::SetClickCallback(std::function<void(Ref<VudiriRidozRewardButtonView>)> callback)
{
    m_onClickCallback = std::move(callback);
}

void VudiriRidozRewardButtonView::OnClick()
{
    ButtonBase::OnClick();
    if (m_onClickCallback) {
        m_onClickCallback(this);
    }
}

// Runs until its handle is stopped. Each round waits 0.25 * 2 + 3 = 3.5 seconds, which covers the
// two halves of the beat and a rest of three seconds.
Routine VudiriRidozRewardButtonView::Pulse()
{
    while (true) {
        Tweens::Scale(m_reward, PulseScale, PulseHalfSeconds).SetPingPong(2);
        co_await Seconds(PulseHalfSeconds * 2.0f + PulsePause);
    }
}

// Redraws everything from m_levelSet and m_claimable, so it can be called again at any time after
// either changes. It hides the optional parts first, and each path below turns on only what it
// needs.
void VudiriRidozRewardButtonView::UpdateView()
{
    for (const Ref<GameObject>& part :
        {m_glow, m_lock, m_starsContainer, m_meContainer, m_noMeNoPowerupContainer, m_completed}) {
        Show(part, false);
    }
    Show(m_ticketNumberText->GetGameObject(), false);
    const ClaimedState state = m_levelSet.ClaimedState();
    m_buttonBg->SetColor(EpisodeController::Instance()->UIData().GetRewardButtonColor(m_levelSet.state));
    // With nothing to collect the beat stops and the reward returns to its normal size. Otherwise
    // a pulse that is already running is left alone, so repeated refreshes neither stack routines
    // nor restart the rhythm.
    if (state == m_claimable) {
        m_pulse.Stop();
        m_reward->GetTransform()->SetLocalScale(Vec3(1.0f));
    } else if (!m_pulse.IsRunning()) {
        m_pulse = StartRoutine(Pulse());
    }
    // A set with nothing claimable yet shows just the lock; the reward's sprite and amount are not
    // looked up.
    if (m_claimable == ClaimedState::NONE) {
        Show(m_lock, true);
        return;
    }
    // A finished set is looked up as if it stood at ZEPHROK_100. The change is made on a copy, so
    // m_levelSet keeps its real state for the switch below and for Completed.
    LevelSet shown = m_levelSet;
    if (state == ClaimedState::NO_POWERUP_NO_ZEPHROK) {
        shown.state = static_cast<int>(ClaimedState::ZEPHROK_100);
    }
    const std::optional<VudiriRidozRewardsController::RewardData> reward
        = VudiriRidozRewardsController::Instance()->GetSetReward(shown);
    const bool isCostume = reward && reward->rewardType == "Costume";
    int amount = 0;
    if (isCostume) {
        // A costume without shop data leaves the previous sprite in place.
        if (const ShopItemData* costume = SkinsController::Instance()->GetShopData(reward->value)) {
            m_reward->SetSprite(costume->Silhouette);
        }
    } else if (reward && reward->rewardType == Constants::Inventory::CarnivalCurrency) {
        m_reward->SetSprite(m_ticketSprite);
        // A value that does not parse as a whole number is shown as 0.
        amount = static_cast<int>(Strings::ParseInteger(reward->value).value_or(0));
    }
    m_ticketNumberText->SetTextWithoutLocalizing(std::to_string(amount));
    switch (state) {
    case ClaimedState::NONE:
    case ClaimedState::ONE_STAR:
    case ClaimedState::TWO_STAR:
        Show(m_starsContainer, true);
        for (int k = 0; k < std::ssize(m_stars); ++k) {
            // The row shows the stars the next goal asks for, not those already claimed: a raw
            // state of 0 turns on the first star, and 1 the first two.
            Show(m_stars[static_cast<std::size_t>(k)], k <= m_levelSet.state);
        }
        break;
    case ClaimedState::THREE_STAR:
        Show(m_meContainer, true);
        break;
    case ClaimedState::ZEPHROK_100:
        Show(m_noMeNoPowerupContainer, true);
        break;
    case ClaimedState::NO_POWERUP_NO_ZEPHROK:
        Show(m_completed, true);
        // Returns here because the shared lines after the switch would bring the reward back,
        // along with a lock or glow.
        Show(m_reward->GetGameObject(), false);
        return;
    }
    Show(m_reward->GetGameObject(), true);
    Show(m_ticketNumberText->GetGameObject(), !isCostume);
    // Lock and glow exclude each other: equal states mean the next goal is still to be reached,
    // different ones that a reward is waiting.
    Show(m_lock, state == m_claimable);
    Show(m_glow, state != m_claimable);
}

void VudiriRidozRewardButtonView::PrepareForUnlockAnimation()
{
    Show(m_lock, true);
    // The glow goes too, or the button would look locked and collectable at once. The next
    // UpdateView sets both from the state again.
    Show(m_glow, false);
}

void VudiriRidozRewardButtonView::PlayUnlockAnimation(std::function<void()> onComplete)
{
    if (m_unlockAnimation) {
        m_unlockAnimation->PlayUnlockAnimation(std::move(onComplete));
    } else {
        // Without an animation the new look appears at once, and onComplete still runs, so a
        // caller waiting for it can carry on.
        UpdateView();
        if (onComplete) {
            onComplete();
        }
    }
}

void VudiriRidozRewardUnlockAnimation::Describe(Fields& fields)
{
    RewardUnlockAnimation::Describe(fields);
    DescribeParts(fields, "m_smokeTemplate", "m_animator", "m_startDelay");
    fields.Add("m_buttonView", m_buttonView);
    fields.Add("simulationSpeed", m_simulationSpeed);
}

void VudiriRidozRewardUnlockAnimation::StartClip(Animator& animator)
{
    animator.Play("Vudiriridoz_Reward_Unlock");
}

void VudiriRidozRewardUnlockAnimation::Reveal()
{
    // The button redraws from the state it already holds, so SetButtonInfo has to deliver the new
    // goal before this runs.
    m_buttonView->UpdateView();
}

} // namespace tarnwick
