/*
 * Switches the golden island's map between episodes and daily levels and shows how many levels are
 * open and how long the day lasts. The chosen view lives outside the component, with the player it
 * belongs to, so it outlasts a reload of the lobby. A click flips that state first and then asks
 * the popup for the change; the layers follow when the popup reports its midpoint. While m_locked
 * is false, m_levels is set, and the timers and clicks rely on that.
 */
#include "menus/lobbies/DadaruRavudeViewChangeButton.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/DadaruRavudeLobbyMenuPopup.h"
#include "menus/lobbies/InputBlock.h"
#include "menus/tiles/TileAnimations.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(DadaruRavudeViewChangeButton);

namespace {

constexpr float DoubleClickGuardSeconds = 0.2f;
constexpr float TooltipInSeconds = 0.25f;
constexpr float TooltipOutSeconds = 0.2f;

struct ShownView {
    bool isEvents = false;
    std::string player;
};

EngineLocal<ShownView> shownView;

bool IsAnythingPressed()
{
    return Input::AnyKeyHeld() || Input::AnyPadButtonPressed() || Input::Get(MouseButton::Left).pressed
        || !Input::Touches().empty();
}

} // namespace

bool DadaruRavudeViewChangeButton::IsEventsView()
{
    return shownView->isEvents;
}

// Stores the player along with the view, as Start drops an events view kept for somebody else.
// Without the unlock flag nothing changes.
void DadaruRavudeViewChangeButton::TryPresetToEventsView()
{
    const Ref<VuzController> cloud = VuzController::Instance();
    if (cloud->CheckProfileFlag(WatchtowerUnlockAnimationShownFlag)) {
        shownView->isEvents = true;
        shownView->player = cloud->SelectedProfile()->OriginalName;
    }
}

std::string DadaruRavudeViewChangeButton::CounterText(const IIslandDailyLevels::Today& today)
{
    // For a tutorial day of 4 levels, 4 open gives "1/1", as the tutorial level stands alone at
    // first; 3 open gives "3/3" and 2 open "2/3". An ordinary day with 2 of 4 open gives "2/4".
    if (today.isTutorial && today.open == today.levels) {
        return "1/1";
    }
    return fmt::format("{}/{}", today.open, today.isTutorial ? today.levels - 1 : today.levels);
}

void DadaruRavudeViewChangeButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_episodeLayer", m_episodeLayer);
    fields.Add("m_eventLayer", m_eventLayer);
    fields.Add("m_towerImage", m_towerImage);
    fields.Add("m_lockMaterial", m_lockMaterial);
    fields.Add("m_lockObject", m_lockObject);
    fields.Add("m_counterText", m_counterText);
    fields.Add("m_counterBubble", m_counterBubble);
    fields.Add("m_timerText", m_timerText);
    fields.Add("m_timerBubble", m_timerBubble);
    fields.Add("m_clockText", m_clockText);
    fields.Add("m_clockBubble", m_clockBubble);
    fields.Add("m_tutorialButton", m_tutorialButton);
    fields.Add("m_watchtowerLockedTooltip", m_watchtowerLockedTooltip);
    fields.Add("m_popupParent", m_popupParent);
    fields.Add("m_lockTweenRotate", m_lockTweenRotate);
    fields.Add("m_lockTweenTime", m_lockTweenTime);
    fields.Add("m_bubblePulseScale", m_bubblePulseScale);
    fields.Add("m_bubblePulseDuration", m_bubblePulseDuration);
    fields.Add("m_bubblePulseInterval", m_bubblePulseInterval);
}

void DadaruRavudeViewChangeButton::Start()
{
    ButtonBase::Start();
    m_levels = GameObject::FindObjectOfType<IIslandDailyLevels>();
    // Must be read before UpdateLock, which may put the lock material in its place.
    m_originalMaterial = m_towerImage->GetMaterial();
    // The lobby can be shown before a player has been chosen; then nobody's view is kept.
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    const std::string player = profile ? profile->OriginalName : "";
    // The exchange stores the new player and compares the old one in one step. With A stored and B
    // selected, B is kept and the view falls back to the episodes.
    const bool isSamePlayer = profile && std::exchange(shownView->player, player) == player;
    // Refresh runs before Levels is read. A day with nothing open also starts on the episodes,
    // even for the same player.
    if (!isSamePlayer || !m_levels || !m_levels->Refresh() || m_levels->Levels().open < 1) {
        shownView->isEvents = false;
    }
    UpdateLock();
    SetLayers(true);
    // Subscribed after the first SetLayers, which sets the opening state directly; the unanimated
    // call below raises no midpoint.
    m_popupParent->OnViewSwitchAnimationMidpoint.Add(this, [this] { SetLayers(false); });
    m_popupParent->ShowEventsView(IsEventsView(), false);
    StartRoutine(TimerRoutine());
    StartRoutine(PulseRoutine());
}

// The tower starts locked if the unlock animation has yet to be shown, and opens when the smoke
// hides the change. Without an animation component an unlocked tower is simply open.
void DadaruRavudeViewChangeButton::UpdateLock()
{
    const Ref<VuzController> cloud = VuzController::Instance();
    const Ref<WatchtowerUnlockAnimation> animation = GetComponent<WatchtowerUnlockAnimation>();
    const bool isOpen = m_levels && m_levels->IsUnlocked();
    const bool opensNow = isOpen && animation && !cloud->CheckProfileFlag(WatchtowerUnlockAnimationShownFlag);
    SetLocked(!isOpen || opensNow);
    if (opensNow) {
        // Marked as shown before it plays, so an animation cut short does not play again.
        cloud->UpdateProfileFlags(WatchtowerUnlockAnimationShownFlag, true);
        InputBlock block;
        block.Begin();
        animation->OnSmokeEffectInProgress.Add(this, [this] { SetLocked(false); });
        // The callback holds its own copy of the block, since the local one is gone by the time
        // the animation ends.
        animation->PlayUnlockAnimation([block]() mutable { block.End(); });
    }
}

void DadaruRavudeViewChangeButton::SetLocked(bool locked)
{
    m_locked = locked;
    m_lockObject->SetActive(locked);
    m_towerImage->SetMaterial(locked ? m_lockMaterial : m_originalMaterial);
    UpdateBubbles();
}

// Locked or without a known time, the bubbles are fed an empty day and no time left. Otherwise the
// clock shows while levels are open and the timer once none is, so the two never show together.
void DadaruRavudeViewChangeButton::UpdateBubbles()
{
    const bool isKnown = !m_locked && m_levels->Refresh();
    const IIslandDailyLevels::Today today = isKnown ? m_levels->Levels() : IIslandDailyLevels::Today{};
    const std::optional<TimeSpan> left = isKnown ? m_levels->TimeUntilReset() : std::nullopt;
    m_counterBubble->SetActive(today.open > 0);
    m_clockBubble->SetActive(left && today.open > 0);
    m_timerBubble->SetActive(left && today.open < 1);
    m_counterText->SetText(CounterText(today));
    if (left) {
        // Adds a second before formatting: 0.4 seconds left is passed on as 1.4, so a day still
        // running does not read as zero.
        const std::string time = TimeUtil::FormatTimeLeftVerbose(*left + TimeUtil::SpanFromFloat(1.0f));
        m_clockText->SetText(time);
        m_timerText->SetArgument("timer", "\n" + time);
    }
}

Routine DadaruRavudeViewChangeButton::TimerRoutine()
{
    std::optional<TimeSpan> before;
    while (true) {
        co_await SecondsOrNewLanguage(1.0f);
        if (m_locked || !m_levels->Refresh()) {
            continue;
        }
        const std::optional<TimeSpan> left = m_levels->TimeUntilReset();
        // Time left normally falls, so a rise means a reset: 1 second before and 86399 now is a
        // new day. The first reading has nothing to compare with.
        const bool isNewDay = before && left && *left > *before;
        if (isNewDay) {
            m_eventLayer->RespawnButtons(false);
        }
        // Passes that skip above leave the old value in place, so a reset during a gap in the
        // network time can still be noticed afterwards.
        before = left;
        UpdateBubbles();
    }
}

Routine DadaruRavudeViewChangeButton::PulseRoutine()
{
    while (true) {
        co_await Until([this] { return !IsEventsView() && m_counterBubble->ActiveInHierarchy(); });
        Pulse(m_counterBubble);
        // The pulse goes out and back, which takes two durations. With a duration of 0.5 and an
        // interval of 3 the next one starts after 4 seconds.
        co_await Seconds(2.0f * m_bubblePulseDuration + m_bubblePulseInterval);
    }
}

Tween DadaruRavudeViewChangeButton::Pulse(Ref<GameObject> bubble) const
{
    return Tweens::Scale(bubble, m_bubblePulseScale, m_bubblePulseDuration).SetEase(Ease::InOutSine).SetPingPong(1);
}

void DadaruRavudeViewChangeButton::SetLayers(bool firstShow)
{
    if (IsEventsView()) {
        // The controllers get the daily episode before the event layer is shown, so the layer does
        // not appear while they still hold another episode.
        BirdIslandController::Instance()->SetEpisodeInfo(m_levels->Episode());
        GameController::Instance()->LastSelectedEpisodeId = m_levels->Episode()->EpisodeId;
        GameController::Instance()->SetGameMode(GameMode::Random);
        UpdateBubbles();
    }
    m_tutorialButton->SetActive(IsEventsView());
    m_episodeLayer->SetState(!IsEventsView(), firstShow);
    m_eventLayer->SetState(IsEventsView(), firstShow);
}

void DadaruRavudeViewChangeButton::OnClick()
{
    if (!EventSystemManager::TryLockInputForRealtimeDelay(DoubleClickGuardSeconds)) {
        return;
    }
    ButtonBase::OnClick();
    if (m_locked) {
        // A shake still running is left to finish, so quick taps do not turn the lock from a
        // tilted angle.
        if (!m_lockRotate.IsRunning()) {
            m_lockRotate = Tweens::RotateBy(m_lockObject, -m_lockTweenRotate, m_lockTweenTime).SetEase(Ease::Shake);
        }
        AudioWrapper::Instance()->PostEvent("UI/Buttons/Locked");
        ShowLockedTooltip();
    } else if (!IsEventsView() && !m_levels->Refresh()) {
        // The network time may simply not have been fetched yet: only a fetch that fails means no connection.
        m_levels->Synchronize(Guarded(
            this, [this](bool succeeded) { succeeded && m_levels->Refresh() ? OpenOrPulse() : ShowOfflineDialog(); }));
    } else {
        OpenOrPulse();
    }
}

// With nothing open there is no view to enter, so the timer bubble pulses to show when levels
// return, one pulse at a time.
void DadaruRavudeViewChangeButton::OpenOrPulse()
{
    if (IsEventsView() || m_levels->Levels().open > 0) {
        Toggle();
    } else if (!m_timerPulse.IsRunning()) {
        m_timerPulse = Pulse(m_timerBubble);
    }
}

void DadaruRavudeViewChangeButton::ReturnToEpisodes()
{
    if (IsEventsView()) {
        Toggle();
    }
}

void DadaruRavudeViewChangeButton::Toggle()
{
    // Flipped before the popup is told, because SetLayers reads this state at the midpoint.
    shownView->isEvents = !IsEventsView();
    m_popupParent->ShowEventsView(IsEventsView(), true);
}

// A failed retry shows the dialog again, so the player can go on trying or cancel and stay in the
// current view.
void DadaruRavudeViewChangeButton::ShowOfflineDialog()
{
    const auto onSynchronized = Guarded(this, [this](bool succeeded) { succeeded ? Toggle() : ShowOfflineDialog(); });
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "ERROR_ICLOUD_DRIVE",
        .MessageLocalizationKey = "ERROR_ICLOUD_DRIVE_DESC",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_CANCEL",
        .LButtonCallback = Guarded(this, [this, onSynchronized] { m_levels->Synchronize(onSynchronized); }),
    });
}

void DadaruRavudeViewChangeButton::ShowLockedTooltip()
{
    if (const Ref<GameObject> tooltip = m_watchtowerLockedTooltip) {
        // Stops a shrink that may still be running, so it does not work against the new growth
        // from zero.
        Tweens::Cancel(tooltip);
        tooltip->SetActive(true);
        tooltip->GetTransform()->SetLocalScale(0.0f);
        Tweens::Scale(tooltip, 1.0f, TooltipInSeconds).SetEase(Ease::OutBack);
        m_tooltipFrame = Time::FrameCount();
    }
}

void DadaruRavudeViewChangeButton::Update()
{
    // The press that showed the tooltip may still be held while it grows.
    const Ref<GameObject> tooltip = m_watchtowerLockedTooltip;
    // The set frame marks the tooltip as open; its number is not compared. The mark is cleared
    // before the shrink, so a held press starts it only once.
    if (m_tooltipFrame && !Tweens::IsTweening(tooltip) && IsAnythingPressed()) {
        m_tooltipFrame.reset();
        Tweens::Scale(tooltip, 0.0f, TooltipOutSeconds).SetEase(Ease::InBack).OnComplete([tooltip] {
            tooltip->SetActive(false);
        });
    }
}

// Update cannot close the tooltip while the button is disabled, so an open one is hidden at once
// and its mark cleared.
void DadaruRavudeViewChangeButton::OnDisable()
{
    if (std::exchange(m_tooltipFrame, std::nullopt) && m_watchtowerLockedTooltip) {
        m_watchtowerLockedTooltip->SetActive(false);
    }
}

} // namespace tarnwick
