/*
 * Runs the holiday calendar: binds its hatches to the days, plays the opening of a due one while
 * its claim is under way, and hands the reward to a popup. A click on a shut hatch starts a
 * routine that shares the claim's state with the claim callbacks and with the animation clip's
 * event, and whichever of these comes last lets the reward appear. Only an accepted claim marks
 * the day open and leads on to the reward's level, costume or star hint; a refused one puts the
 * screen back as it was. Without a connection nothing is claimed, and a successful reconnection
 * synchronises the days and binds the hatches again. The lobby popup around them lays out the grid
 * and scrolls the background.
 */
#include "menus/calendar/HolidayCalendarPopup.h"

#include "features/shop/GoldenEggsController.h"
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/SkinsController.h"
#include "features/shop/HolidayCalendarController.h"
#include "features/shop/HolidayCalendarRewardPopup.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/EntryButtons.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/ManagedError.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

using ServerResponse::CalendarReward;

// The reward types with an action of their own on confirmation. A day of another type is still
// claimed and shown, but confirming it neither starts a level nor changes a costume.
constexpr auto LevelReward = "Level";
constexpr auto CostumeReward = "Costume";

EngineLocal<bool> rewardLevel;

// Accepts an empty reference, so that callers can switch optional parts of the scene without
// testing each one.
void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// A reachable network is not enough: the cloud controller must also exist and not be in offline
// mode, because a claim goes through the server.
bool IsOnline()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return InternetChecker::IsInternetReachable() && cloud && !cloud->OfflineMode();
}

} // namespace

REGISTER_COMPONENT(HolidayCalendarRewardButton);
REGISTER_COMPONENT(HolidayCalendarButtonSpawner);
REGISTER_COMPONENT(HolidayCalendarPopup);
REGISTER_COMPONENT(HolidayCalendarButtonPopup);

void HolidayCalendarRewardButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_dayNumberText", m_dayNumberText);
    fields.Add("icon", m_icon);
    fields.Add("hatchType1Open", m_hatchType1Open);
    fields.Add("hatchType1Closed", m_hatchType1Closed);
    fields.Add("hatchType2Open", m_hatchType2Open);
    fields.Add("hatchType2Closed", m_hatchType2Closed);
    fields.Add("hatchType3Open", m_hatchType3Open);
    fields.Add("hatchType3Closed", m_hatchType3Closed);
    fields.Add("m_lockedMark", m_lockedMark);
}

// Binds the hatch to a day, and may be called again for the same hatch after a synchronisation. An
// empty icon keeps the sprite the image already has, and the pictures are refreshed last because
// they depend on the state and type stored above.
void HolidayCalendarRewardButton::SetLevelButtonInfo(HCRewardButtonState state, const CalendarReward& data,
    HCRewardButtonType type, int number, const Asset<Sprite>& rewardIcon,
    std::function<void(Ref<HolidayCalendarRewardButton>)> clickCallback)
{
    RewardData = data;
    DayNumber = number;
    CurrentState = state;
    m_type = type;
    m_onClickCallback = std::move(clickCallback);
    if (m_dayNumberText) {
        m_dayNumberText->SetText(std::to_string(number));
    }
    if (m_icon && rewardIcon) {
        m_icon->SetSprite(rewardIcon);
    }
    UpdateState();
}

void HolidayCalendarRewardButton::UpdateState()
{
    // All six pictures go off first, since a hatch changes state while on screen: going from
    // Closed to Open must not leave the shut picture beside the open one. Exactly one of them is
    // then chosen by type and state, and a Locked hatch uses the shut picture plus the locked
    // mark.
    for (const Ref<GameObject>& picture : {m_hatchType1Open, m_hatchType1Closed, m_hatchType2Open, m_hatchType2Closed,
             m_hatchType3Open, m_hatchType3Closed}) {
        SetShown(picture, false);
    }
    const bool open = CurrentState == HCRewardButtonState::Open;
    if (m_type == HCRewardButtonType::Norm) {
        SetShown(open ? m_hatchType1Open : m_hatchType1Closed, true);
    } else if (m_type == HCRewardButtonType::Narrow) {
        SetShown(open ? m_hatchType2Open : m_hatchType2Closed, true);
    } else if (m_type == HCRewardButtonType::Skewed) {
        SetShown(open ? m_hatchType3Open : m_hatchType3Closed, true);
    }
    if (open && m_icon) {
        m_icon->GetGameObject()->SetActive(true);
    }
    SetShown(m_lockedMark, CurrentState == HCRewardButtonState::Locked);
}

// Reads the sprite from the image itself, so the large hatch shows the same picture as the small
// one, even where no icon was handed to SetLevelButtonInfo.
Asset<Sprite> HolidayCalendarRewardButton::RewardSprite() const
{
    return m_icon ? m_icon->GetSprite() : nullptr;
}

void HolidayCalendarRewardButton::OnClick()
{
    ButtonBase::OnClick();
    // The base class handles the click in every state, but a locked hatch never reaches the
    // callback.
    if (CurrentState != HCRewardButtonState::Locked && m_onClickCallback) {
        m_onClickCallback(this);
    }
}

bool& HolidayCalendarButtonSpawner::RewardLevel()
{
    return *rewardLevel;
}

void HolidayCalendarButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_buttons", m_buttons);
    fields.Add("_buttonTypes", m_buttonTypes);
    fields.Add("_rewardIcons", m_rewardIcons);
    fields.Add("m_LoadingSpinner", m_loadingSpinner);
    fields.Add("_darkOverlay", m_darkOverlay);
    fields.Add("_hatch", m_hatch);
    fields.Add("_hatchClosed", m_hatchClosed);
    fields.Add("_hatchOpen", m_hatchOpen);
    fields.Add("_hatchDayNumber", m_hatchDayNumber);
    fields.Add("_hatchIcon", m_hatchIcon);
    fields.Add("_rewardEffect", m_rewardEffect);
    fields.Add("_animator", m_animator);
    // Exposed by name because the large hatch's clip calls it, not the code here.
    fields.Method("OpeningAnimationCompleted", this, &HolidayCalendarButtonSpawner::OpeningAnimationCompleted);
}

void HolidayCalendarButtonSpawner::Awake()
{
    SetSingletonName();
}

void HolidayCalendarButtonSpawner::Start()
{
    // The large hatch and its overlay belong to an opening, so they stay hidden until OpenHatch
    // shows them.
    SetShown(m_hatch, false);
    SetShown(m_darkOverlay, false);
    InitializeLevelView();
}

// Works out each hatch's state from the calendar and binds it. Runs at the start and again after
// each synchronisation, so it must stay repeatable.
void HolidayCalendarButtonSpawner::InitializeLevelView()
{
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Instance();
    m_rewards = calendar->Rewards();
    // The shorter list decides: with 24 hatches and 20 rewards, the first 20 hatches are bound and
    // the last four keep the state they had, which is Locked by default.
    const std::size_t count = std::min(m_rewards.size(), m_buttons.size());
    for (std::size_t index = 0; index < count; ++index) {
        const CalendarReward& day = m_rewards[index];
        HCRewardButtonState state = HCRewardButtonState::Locked;
        // Availability is asked first, so a day that is not due is Locked whatever its claim says.
        // A due day is Open once claimed and Closed until then.
        if (HolidayCalendarController::RewardAvailable(day.date)) {
            state = HolidayCalendarController::RewardClaimed(day.date) ? HCRewardButtonState::Open
                                                                       : HCRewardButtonState::Closed;
        }
        // The type and icon lists may be shorter than the hatches: a missing type falls back to
        // Norm and a missing icon leaves the image alone. Day numbers start at one, so index 0 is
        // day 1.
        const HCRewardButtonType type = index < m_buttonTypes.size() ? m_buttonTypes[index] : HCRewardButtonType::Norm;
        const Asset<Sprite> icon = index < m_rewardIcons.size() ? m_rewardIcons[index] : nullptr;
        m_buttons[index]->SetLevelButtonInfo(state, day, type, static_cast<int>(index) + 1, icon,
            Guarded(this, [this](Ref<HolidayCalendarRewardButton> button) { OnCalendarButtonClicked(button); }));
    }
    if (!m_buttons.empty()) {
        EventSystemManager::SetButtonActiveForGamePad(m_buttons.front());
    }
}

void HolidayCalendarButtonSpawner::OnCalendarButtonClicked(Ref<HolidayCalendarRewardButton> button)
{
    // One hatch at a time: the flag holds from the start of OpenHatch until the animation is
    // completed or the claim refused. A second opening would overwrite the claim state that the
    // first still waits on.
    if (m_opening) {
        return;
    }
    switch (button->CurrentState) {
    case HCRewardButtonState::Locked:
        return;
    case HCRewardButtonState::Open:
        OnOpenItemClicked(button->RewardData);
        return;
    case HCRewardButtonState::Closed:
        // Checked before anything moves, so an offline player sees the offline popup and not a
        // hatch that opens and shuts again. Hatches already open skip this check.
        if (!IsOnline()) {
            ShowOfflinePopup();
            return;
        }
        m_hatchRoutine = StartRoutine(OpenHatch(button));
        return;
    }
}

void HolidayCalendarButtonSpawner::OnOpenItemClicked(const CalendarReward& day)
{
    const Ref<HolidayCalendarRewardPopup> popup = PopupHost::Show<HolidayCalendarRewardPopup>();
    if (!popup) {
        return;
    }
    // The lambda keeps its own copy of the day, since the popup calls it after this method has
    // returned.
    const auto confirm = [day] {
        if (day.rewardType == LevelReward) {
            LoadLevelAndPlay(day);
        } else if (day.rewardType == CostumeReward) {
            const Ref<SkinsController> skins = SkinsController::Instance();
            // For a costume claimed earlier, confirming works as a switch: an activated costume is
            // taken off, and one in any other status is put on.
            if (skins->GetSkinStatus(day.value) == SkinsController::Status::Activated) {
                skins->DisableSkin(day.value, {});
            } else {
                skins->ActivateSkin(day.value, {});
            }
        }
    };
    popup->SetContent(day, false, confirm, nullptr);
}

// Plays the large hatch and claims the day at the same time, then waits for both. The hatch opens
// for HatchOpeningSeconds, six game seconds: a claim answered after two adds no wait, and one
// answered after nine keeps the spinner up for about three more.
Routine HolidayCalendarButtonSpawner::OpenHatch(Ref<HolidayCalendarRewardButton> button)
{
    m_opening = true;
    SetShown(m_darkOverlay, true);
    SetShown(m_hatch, true);
    SetShown(m_hatchClosed, true);
    SetShown(m_hatchOpen, false);
    // The icon and the effect stay hidden until RevealReward, so that nothing of the reward is
    // seen before the claim is accepted.
    SetShown(m_hatchIcon ? m_hatchIcon->GetGameObject() : nullptr, false);
    SetShown(m_rewardEffect, false);
    AudioWrapper::Instance()->PostEvent("SFX/UI/ChristmasCalendar/HatchPreOpen");
    if (m_hatchDayNumber) {
        m_hatchDayNumber->SetText(std::to_string(button->DayNumber));
    }
    if (m_hatchIcon && button->RewardSprite()) {
        m_hatchIcon->SetSprite(button->RewardSprite());
    }
    if (m_animator) {
        m_animator->SetBool(DoOpen, true);
    }
    // Each opening remembers its own number. If attempt 1 is refused and the player opens a hatch
    // again, m_attempt becomes 2, so a leftover run of attempt 1 finds 1 != 2 and leaves without
    // touching the new opening.
    const int attempt = ++m_attempt;
    // Claimed only after the hatch is set up, so that even an immediate refusal hides what is
    // already shown and is not overwritten by the steps above.
    ClaimDay(button);
    co_await Seconds(HatchOpeningSeconds);
    // A refusal has shut this hatch already, perhaps before it began to turn.
    if (attempt != m_attempt || m_claim == Claim::Refused) {
        co_return;
    }
    // A claim that is slower than the hatch keeps the screen waiting for it.
    if (m_claim == Claim::Pending) {
        SetLoadingState(true);
    }
    while (m_claim == Claim::Pending) {
        co_await NextFrame();
    }
    SetLoadingState(false);
    // A refusal during the wait has already put the screen back in OnDayRefused, so only an
    // accepted claim goes on to the reward popup.
    if (m_claim == Claim::Accepted) {
        ResetAnimator();
        AnimationsCompleted(button);
    }
}

void HolidayCalendarButtonSpawner::ClaimDay(Ref<HolidayCalendarRewardButton> button)
{
    // Both values are reset before the request goes out, so that neither an earlier hatch's answer
    // nor its waiting reveal is taken for this one's.
    m_claim = Claim::Pending;
    m_revealWaiting = false;
    const CalendarReward day = button->RewardData;
    const auto claimed = Guarded(this, [this] {
        // Only the first answer counts. Once the claim has left Pending, a further success or
        // refusal changes nothing.
        if (m_claim != Claim::Pending) {
            return;
        }
        m_claim = Claim::Accepted;
        // True only if the hatch swung open before the answer came. The exchange clears the flag
        // as it reads it, so the reward bounces in once; otherwise OpeningAnimationCompleted does
        // the reveal.
        if (std::exchange(m_revealWaiting, false)) {
            RevealReward();
        }
    });
    const auto refused = Guarded(this, [this](const ManagedError::ErrorData&) {
        if (m_claim == Claim::Pending) {
            OnDayRefused();
        }
    });
    HolidayCalendarController::Instance()->ClaimReward(day, claimed, refused);
}

void HolidayCalendarButtonSpawner::OnDayRefused()
{
    // A refused claim shuts the hatch at once, before anything of its reward is seen; it can be opened again.
    m_claim = Claim::Refused;
    m_revealWaiting = false;
    // Stopping the routine keeps it from reaching the completed steps later. The spinner is
    // cleared below because the refusal may arrive while the routine was waiting with it shown.
    m_hatchRoutine.Stop();
    ResetAnimator();
    SetShown(m_darkOverlay, false);
    SetShown(m_hatch, false);
    SetLoadingState(false);
    // Clicks are taken again from here. The small hatch was never changed from Closed, so the same
    // day can be tried once more.
    m_opening = false;
    ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
}

void HolidayCalendarButtonSpawner::OpeningAnimationCompleted()
{
    SetShown(m_hatchClosed, false);
    SetShown(m_hatchOpen, true);
    // The clip's end and the claim's answer come in either order. An accepted claim is revealed
    // now, a pending one leaves the reveal to its success callback, and a refused one shows
    // nothing.
    if (m_claim == Claim::Accepted) {
        RevealReward();
    } else if (m_claim == Claim::Pending) {
        m_revealWaiting = true;
    }
}

void HolidayCalendarButtonSpawner::RevealReward()
{
    if (m_hatchIcon) {
        m_hatchIcon->GetGameObject()->SetActive(true);
        // The scale starts at zero each time, because the previous reveal left the icon at full
        // size and the bounce would have nothing to grow from.
        m_hatchIcon->GetTransform()->SetLocalScale(Vec3(0.0f));
        Tweens::Scale(m_hatchIcon, 1.0f, IconBounceSeconds).SetEase(Ease::OutBounce);
    }
    SetShown(m_rewardEffect, true);
}

void HolidayCalendarButtonSpawner::ResetAnimator()
{
    if (m_animator) {
        // The flag is cleared before the shut state is played, so that it does not ask for the
        // opening again. Advancing by zero time applies that state without moving the animation
        // on.
        m_animator->SetBool(DoOpen, false);
        m_animator->Play("Shut");
        m_animator->Advance(0.0f);
    }
}

void HolidayCalendarButtonSpawner::AnimationsCompleted(Ref<HolidayCalendarRewardButton> button)
{
    SetShown(m_darkOverlay, false);
    SetShown(m_hatch, false);
    // Cleared before the reward is handled, so the calendar takes clicks again even if no reward
    // popup can be shown.
    m_opening = false;
    OnClaimed(button);
}

void HolidayCalendarButtonSpawner::OnClaimed(Ref<HolidayCalendarRewardButton> button)
{
    const CalendarReward& day = button->RewardData;
    // Changed on the button itself, without binding the whole calendar again. From now on a click
    // on this hatch goes to OnOpenItemClicked and claims nothing.
    button->CurrentState = HCRewardButtonState::Open;
    button->UpdateState();
    if (day.rewardType == LevelReward) {
        // The day's level opens as played, so the golden eggs' button does not call for it.
        const std::optional<long long> index = Strings::ParseInteger(day.value);
        const Ref<GoldenEggsController> eggs = GoldenEggsController::Instance();
        // A value that is not a number, or names no entry, skips the saving; the rest of the claim
        // goes on as usual.
        const auto entry = index ? eggs->GetEntryByIndex(static_cast<int>(*index)) : std::nullopt;
        if (entry) {
            eggs->SaveGoldenEggForHolidayCalendar(entry->SourceLevel, true);
        }
        const auto& days = HolidayCalendarController::Instance()->Rewards();
        const auto claimedLevelDays = std::ranges::count_if(days, [](const CalendarReward& other) {
            return other.rewardType == LevelReward && HolidayCalendarController::RewardClaimed(other.date);
        });
        // The count takes in the day just claimed, so 1 means that no level day was claimed before
        // it. A second one makes it 2 and the animation is not requested again.
        if (claimedLevelDays == 1) {
            // The first day of levels opens the golden eggs' last page, which shows itself open once.
            GoldenEggsButtonSpawner::SetPlayLastPageAnimation(true);
        }
    }
    // A costume came with the claim, in the same save.
    ShowRewardPopup(day);
}

// Shows a freshly claimed reward. Confirming puts a costume on and closing takes it off, unlike
// the switch in OnOpenItemClicked; both then go on to the star hint, which ignores levels.
void HolidayCalendarButtonSpawner::ShowRewardPopup(const CalendarReward& day)
{
    const Ref<HolidayCalendarRewardPopup> popup = PopupHost::Show<HolidayCalendarRewardPopup>();
    if (!popup) {
        return;
    }
    const auto confirm = [day] {
        if (day.rewardType == LevelReward) {
            LoadLevelAndPlay(day);
        } else if (day.rewardType == CostumeReward) {
            SkinsController::Instance()->ActivateSkin(day.value, {});
        }
        ShowRewardIntroductionPopup(day.rewardType);
    };
    const auto close = [day] {
        if (day.rewardType == CostumeReward) {
            SkinsController::Instance()->DisableSkin(day.value, {});
        }
        ShowRewardIntroductionPopup(day.rewardType);
    };
    popup->SetContent(day, true, confirm, close);
}

bool HolidayCalendarButtonSpawner::LoadLevelAndPlay(const CalendarReward& day)
{
    const std::optional<long long> number = Strings::ParseInteger(day.value);
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    const auto& levels = island->CurrentLevels();
    // The day's value counts levels from one. With 30 levels, 1 to 30 are accepted, while 0, 31 or
    // text that is no number returns false before the list is touched.
    if (!number || *number < 1 || *number > static_cast<long long>(levels.size())) {
        return false;
    }
    const auto& [key, resource] = *std::next(levels.begin(), static_cast<std::ptrdiff_t>(*number - 1));
    // The level's name is its key up to the first dot, so "abc.json" gives "abc", and a key
    // without a dot is used whole. The setup counts from zero, so day value 3 becomes index 2.
    LevelSetup setup{island->EpisodeID(), key.substr(0, key.find('.')), resource.LevelTheme(), island->EpisodeWorld(),
        static_cast<int>(*number) - 1, nullptr};
    if (!resource.LevelJSON() || !GameController::Instance()->SetupOptions(setup, *resource.LevelJSON())) {
        BirdIslandController::ShowLevelUnavailable();
        return false;
    }
    // Set only once the level's data has been accepted, so a level that cannot be loaded does not
    // leave the flag behind.
    RewardLevel() = true;
    SceneChanger::LoadSceneByTag(SceneTag::Game);
    return true;
}

int HolidayCalendarButtonSpawner::MissingStarsToOpenCarnival()
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    // Never below zero: with 50 stars needed, 42 received leaves 8 missing, and 60 received gives
    // 0, which callers read as open.
    return std::max(0, episodes->CarnivalUnlockStars - episodes->PlayerReceivedStars());
}

// Tells the player how many stars are still needed before tickets or a costume can be used in the
// carnival. Other rewards, and players with enough stars, get no popup.
void HolidayCalendarButtonSpawner::ShowRewardIntroductionPopup(const std::string& rewardType)
{
    const bool tickets = rewardType == "CarnivalCurrency";
    if (!tickets && rewardType != CostumeReward) {
        return;
    }
    const int missing = MissingStarsToOpenCarnival();
    if (missing > 0) {
        PopupHost::Show<RewardIntroductionPopup>(
            RewardIntroductionPopupContent{tickets ? "TICKETS_STAR_INFO" : "COSTUME_STAR_INFO", missing});
    }
}

void HolidayCalendarButtonSpawner::SetLoadingState(bool enable)
{
    EventSystemManager::ShowBusy(m_loadingSpinner, enable);
}

void HolidayCalendarButtonSpawner::ShowOfflinePopup()
{
    MessageDialogPopup::ShowOffline(Guarded(this, [this] { AttemptReconnect(); }));
}

void HolidayCalendarButtonSpawner::AttemptReconnect()
{
    // Still no connection: the offline popup comes back with the same retry, so each attempt is
    // started by the player and not by a loop.
    if (!InternetChecker::CheckInternetConnectivity()) {
        ShowOfflinePopup();
        return;
    }
    SetLoadingState(true);
    const Ref<VuzController> cloud = VuzController::Instance();
    // The cloud is already online, so only the calendar needs fetching. The spinner set above
    // stays on until SyncAndRefresh clears it.
    if (!cloud->OfflineMode()) {
        SyncAndRefresh();
        return;
    }
    // A reconnection that fails must give the input back too, or the calendar would stay frozen.
    cloud->OnLoadingState.Add(this, [this](bool loading) {
        if (loading) {
            return;
        }
        // The listener serves one attempt and removes itself at the first end of loading, so that
        // a later retry does not answer twice.
        VuzController::Instance()->OnLoadingState.RemoveAll(this);
        if (VuzController::Instance()->OfflineMode()) {
            SetLoadingState(false);
            ShowOfflinePopup();
        }
    });
    const Task<> reconnect = cloud->ReconnectNetwork(Guarded(this,
                                                         [this] {
                                                             // Removed before the synchronisation, so that
                                                             // loading reports that follow are not taken for the
                                                             // end of this reconnection.
                                                             VuzController::Instance()->OnLoadingState.RemoveAll(this);
                                                             SyncAndRefresh();
                                                         }),
        false);
    RoutineRunner::DoWhenConditionApplies(
        this, [reconnect] { return reconnect.IsDone(); },
        [this] {
            if (VuzController::Instance()->OfflineMode()) {
                VuzController::Instance()->OnLoadingState.RemoveAll(this);
                SetLoadingState(false);
                ShowOfflinePopup();
            }
        });
}

void HolidayCalendarButtonSpawner::SyncAndRefresh()
{
    HolidayCalendarController::Instance()->Synchronize(
        Guarded(this,
            [this](const std::optional<ManagedError::ErrorData>& error) {
                // Runs with or without an error: the hatches are bound to whatever days the
                // controller holds, and the input is given back in either case.
                InitializeLevelView();
                SetLoadingState(false);
                Log::Info("Calendar synchronised: {}", error ? error->ToString() : "no error");
            }),
        3);
}

void HolidayCalendarPopup::Describe(Fields& fields)
{
    LobbyMenuPopup::Describe(fields);
    fields.Add("_buttons", m_buttons);
    fields.Method("OnHatchOpeningAnimationStarts", this, &HolidayCalendarPopup::OnHatchOpeningAnimationStarts);
}

void HolidayCalendarPopup::Init(Ref<PopupHost> host, std::any content)
{
    LobbyMenuPopup::Init(host, std::move(content));
    ShowRoundButtons()->SetBackButtonOnly(SceneTag::Lobby);
    // The grid parts are looked up once here. Without m_buttons they stay empty, and
    // RecalculateItemsSpacing then leaves the layout alone.
    if (m_buttons) {
        m_layoutGroup = m_buttons->GetComponent<GridLayoutGroup>();
        m_grid = RectTransform::Of(m_buttons);
        if (m_layoutGroup) {
            m_baseCellSize = m_layoutGroup->CellSize();
        }
    }
}

void HolidayCalendarPopup::OnStart()
{
    LobbyMenuPopup::OnStart();
    // Relies on the grid parts that Init has stored, so it must come after it.
    RecalculateItemsSpacing();
}

void HolidayCalendarPopup::RecalculateItemsSpacing()
{
    if (!m_layoutGroup || !m_grid) {
        return;
    }
    const Vec2 size = m_grid->Size();
    const Vec2 cell = m_layoutGroup->CellSize();
    // Shares the space left by the cells among the gaps, one fewer than the cells in each
    // direction. A grid 1000 wide with cells of 150 leaves 1000 - 6 * 150 = 100, or 20 for each of
    // the five gaps.
    m_layoutGroup->SetSpacing(
        {(size.x - ColumnsNum * cell.x) / (ColumnsNum - 1), (size.y - RowsNum * cell.y) / (RowsNum - 1)});
}

bool HolidayCalendarPopup::OnBackButtonPressed()
{
    SceneChanger::LoadSceneByTag(SceneTag::Lobby);
    return true;
}

void HolidayCalendarPopup::SetShade(Ref<RectTransform> shade)
{
    LobbyMenuPopup::SetShade(shade);
    const std::vector<Ref<Transform>> children = shade->GetTransform()->Children();
    if (children.empty()) {
        return;
    }
    const Ref<RectTransform> first = RectTransform::Of(children.front()->GetGameObject());
    if (first) {
        first->SetPivot({0.0f, 1.0f});
    }
    const Ref<Image> image = shade->GetComponentInChildren<Image>();
    const Ref<AspectRatioFitter> fitter = shade->GetComponentInChildren<AspectRatioFitter>();
    // The fitter takes the picture's own proportions, so 2048 by 1024 gives 2. The height is
    // tested first because it is the divisor.
    if (image && image->GetSprite() && fitter && image->GetSprite()->Size().y > 0.0f) {
        fitter->SetAspectRatio(image->GetSprite()->Size().x / image->GetSprite()->Size().y);
    }
    if (first) {
        // Comes after the pivot and the ratio are set, because it records the width and position
        // that scrolling starts from.
        SetDeltaAndImage(first);
    }
    GameController::SetLastPlayedLevelNumber(-1);
}

void HolidayCalendarPopup::SetDeltaAndImage(Ref<RectTransform> background)
{
    m_background = background;
    m_scrollPos = background->SizeDelta().x;
    m_initialXPos = background->LocalPosition().x;
}

void HolidayCalendarPopup::ScrollBackGround(float value)
{
    // Values of exactly 0 and 1, and those beyond, leave the background where it is. With a start
    // of 0 and a width of 400, a value of 0.25 moves it to x = -100; y is kept.
    if (m_background && value > 0.0f && value < 1.0f) {
        m_background->SetLocalPosition(
            Vec3(m_initialXPos - m_scrollPos * value, m_background->LocalPosition().y, 0.0f));
    }
}

void HolidayCalendarPopup::OnHatchOpeningAnimationStarts()
{
    AudioWrapper::Instance()->PostEvent("SFX/UI/ChristmasCalendar/HatchOpen");
}

void HolidayCalendarButtonPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_entryButton", m_entryButton);
    fields.Add("m_glow", m_glow);
}

void HolidayCalendarButtonPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
}

// Gives an empty reference when no entry button is assigned, so callers must test it.
Ref<Button> HolidayCalendarButtonPopup::OpenButton() const
{
    return m_entryButton ? m_entryButton->GetButton() : nullptr;
}

void HolidayCalendarButtonPopup::SetGlow(bool shown)
{
    SetShown(m_glow, shown);
}

} // namespace tarnwick
