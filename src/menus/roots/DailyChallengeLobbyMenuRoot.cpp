/*
 * Picks the booth that a carnival visit begins at and replaces one booth with another on request.
 * `OnStart` switches the input module off and, after a short delay, hands the chosen view to
 * `TransitionTo`. That closes what is open, remembers the new view and lets the backdrop move,
 * after which `OpenBooth` shows the booth and switches input on again. The remembered view is kept
 * outside the component, so the next visit to the scene can go on from it.
 */
#include "menus/roots/DailyChallengeLobbyMenuRoot.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "features/carnival/CarnivalShopPopup.h"
#include "features/carnival/CarnivalWheelPopup.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SkinsController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/SpaceHogPopup.h"
#include "features/carnival/VudiriRidozPopup.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "framework/reminders/ReminderNotificationController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "hud/input/LobbyInputManager.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/lobbies/BirdTossLevelsPopup.h"
#include "menus/lobbies/DailyChallengeLobbyPopup.h"
#include "menus/lobbies/PageUnlockPopups.h"
#include "menus/roots/MenuPrerequisites.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(DailyChallengeLobbyMenuRoot);

namespace {

using View = CarnivalTransitionView;

constexpr float FirstViewDelay = 0.5f;

// Survives the root that wrote it. `TransitionTo` stores the view, `ChooseFirstView` reads it, and
// `ResetValues` puts both fields back to their defaults.
struct LastVisit {
    View activeView = View::None;
    bool viewedBirdTossAfterCompletionOnce = false;
};
EngineLocal<LastVisit> lastVisit;

} // namespace

void DailyChallengeLobbyMenuRoot::ResetValues()
{
    *lastVisit = {};
}

void DailyChallengeLobbyMenuRoot::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_backgroundTransition", m_backgroundTransition);
}

DailyChallengeLobbyMenuRoot::Offers DailyChallengeLobbyMenuRoot::CurrentOffers()
{
    // `Find` may yield nothing, and a missing wheel or challenge controller then counts as having
    // nothing to offer. The space hog's controller is used without such a test and has to exist.
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find();
    const Ref<FortuneWheelController> wheel = FortuneWheelController::Find();
    return {
        .wheelAvailable = wheel && wheel->Available(),
        .dayLevelsCompleted = dailyChallenge && dailyChallenge->CurrentDayLevelsCompleted(),
        .spaceHogReady = SpaceHogController::Instance()->ReadyToActivate(),
        .roskClaimed = VudiriRidozRewardsController::RoskClaimed(),
    };
}

// Goes from the remembered booth to the current offers, and never returns `None`. The wheel is not
// among the views returned to: if it was the last one, is used up and the day's levels are open,
// the result is the bird toss. The call may change `lastVisit`, so a second call with the same
// offers can answer differently.
View DailyChallengeLobbyMenuRoot::ChooseFirstView(const Offers& offers)
{
    const View last = lastVisit->activeView;
    // The bird toss is returned to until that has happened once with the day's levels completed.
    // That visit sets the flag and still gets the bird toss. On the next one this branch is passed
    // over, and with no wheel available the choice falls to the space hog, the sets or the shop.
    if (last == View::BirdToss && !lastVisit->viewedBirdTossAfterCompletionOnce) {
        lastVisit->viewedBirdTossAfterCompletionOnce = offers.dayLevelsCompleted;
        return last;
    }
    if (last == View::Shop || last == View::VudiriRidoz || last == View::SpaceHog) {
        return last;
    }
    if (offers.wheelAvailable) {
        return View::Wheel;
    }
    if (!offers.dayLevelsCompleted) {
        return View::BirdToss;
    }
    if (offers.spaceHogReady) {
        return View::SpaceHog;
    }
    return offers.roskClaimed ? View::VudiriRidoz : View::Shop;
}

bool DailyChallengeLobbyMenuRoot::ShowIntroductionPopup()
{
    // The profile's name is part of the key, so each profile has its own mark.
    const std::string key = "carnival_introduction_popup_" + VuzController::Instance()->SelectedProfile()->OriginalName;
    if (KeyValueStore::GetInt(key) == 1) {
        return true;
    }
    // The mark is written before the tickets are looked at, so asking uses up the offer whatever
    // the answer. A new profile without tickets gets false the first time and true from then on.
    KeyValueStore::SetInt(key, 1);
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find();
    const Ref<SkinsController> skins = SkinsController::Find();
    return (dailyChallenge && dailyChallenge->GetTicketsAmount() > 0) || (skins && skins->TicketsSpent() > 0);
}

void DailyChallengeLobbyMenuRoot::SetSmallRoundedButtonPopupVisible(bool visible)
{
    if (visible) {
        const Ref<SmallRoundButtonsPopup> buttons = PopupHost::GetOrShow<SmallRoundButtonsPopup>();
        // The popup may be one that was already open with other buttons, so it is cleared before
        // the carnival's back button is shown.
        buttons->HideAllButtons();
        buttons->SetCarnivalBackButtonVisible(true);
        buttons->SetBackButtonAction([] { SceneChanger::LoadSceneByTag(SceneTag::MainMenu); });
    } else if (const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>()) {
        buttons->Close();
    }
}

void DailyChallengeLobbyMenuRoot::OnStart()
{
    if (!MenuPrerequisites::CanOpen("The carnival")) {
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    // Input stays off until `OpenBooth` switches it on, which keeps the player from acting before
    // a booth is there. The check above returns earlier, so a failed one does not leave input off.
    EventSystemManager::SetStateOfInputModule(false);
    if (m_backgroundTransition) {
        m_backgroundTransition->CalculateValues();
    }
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/Enter");
    ReminderNotificationController::RefreshNotifications();
    RoutineRunner::DoAfterRealtimeDelay(this, FirstViewDelay, [this] {
        // The offers are read after the delay, and before `OnPopupOpen` below, so they describe
        // the state before that call.
        const Offers offers = CurrentOffers();
        if (lastVisit->activeView == View::SpaceHog) {
            SpaceHogController::Instance()->OnPopupOpen();
        }
        TransitionTo(ChooseFirstView(offers));
        GameController::Instance()->SetGameMode(GameMode::DailyChallenge);
    });
}

void DailyChallengeLobbyMenuRoot::CloseBooths()
{
    // No record is kept of which booth is open. Each kind is asked for, and those that are not
    // there are passed over.
    if (const Ref<CarnivalWheelPopup> wheel = PopupHost::Get<CarnivalWheelPopup>()) {
        wheel->Close();
    }
    if (const Ref<BirdTossLevelsPopup> birdToss = PopupHost::Get<BirdTossLevelsPopup>()) {
        birdToss->Close();
    }
    if (const Ref<CarnivalShopPopup> shop = PopupHost::Get<CarnivalShopPopup>()) {
        shop->Close();
    }
    if (const Ref<VudiriRidozPopup> sets = PopupHost::Get<VudiriRidozPopup>()) {
        sets->Close();
    }
    if (const Ref<SpaceHogPopup> spaceHog = PopupHost::Get<SpaceHogPopup>()) {
        spaceHog->Close();
    }
}

void DailyChallengeLobbyMenuRoot::TransitionTo(View to)
{
    // The request is dropped, not queued, and `lastVisit` keeps the view of the transition under
    // way.
    if (m_backgroundTransition && m_backgroundTransition->InTransition) {
        return;
    }
    SetSmallRoundedButtonPopupVisible(false);
    CloseBooths();
    // `CloseBooths` leaves the lobby popup open, so it is normally created by the first transition
    // and reused by later ones.
    if (!PopupHost::Get<DailyChallengeLobbyPopup>()) {
        PopupHost::Show<DailyChallengeLobbyPopup>();
        PopupHost::GetOrShow<CarnivalTicketsPopup>();
    }
    // The answer is handed on to `OpenBooth` because it cannot be asked for twice: a second call
    // would return true even while the introduction is on screen.
    const bool skipIntro = ShowIntroductionPopup();
    if (!skipIntro) {
        PopupHost::Show<CarnivalIntroductionPopup>();
    }
    lastVisit->activeView = to;
    if (to == View::None) {
        return;
    }
    RoutineRunner::DoAfterRealtimeDelay(this, 0.0f, [this, to, skipIntro] {
        // The lobby popup is looked up again when the delayed step runs, as it may have been
        // closed since.
        if (const Ref<DailyChallengeLobbyPopup> lobby = PopupHost::Get<DailyChallengeLobbyPopup>()) {
            lobby->SetWheelButtonState(to);
        }
        const auto open = [this, to, skipIntro] { OpenBooth(to, skipIntro); };
        if (m_backgroundTransition) {
            // The booth opens from the transition's callback. Without a backdrop there is nothing
            // to wait for, and it opens at once.
            m_backgroundTransition->TransitionTo(to, Guarded(this, open), false);
        } else {
            open();
        }
    });
}

void DailyChallengeLobbyMenuRoot::OpenBooth(View view, bool skipIntro)
{
    const Ref<DailyChallengeLobbyPopup> lobby = PopupHost::Get<DailyChallengeLobbyPopup>();
    switch (view) {
    case View::Wheel: {
        const Ref<CarnivalWheelPopup> wheel = PopupHost::Show<CarnivalWheelPopup>();
        const bool available = FortuneWheelController::Instance()->Available();
        // With no spin available the focus goes to the lobby's wheel button in place of the arrow,
        // or to no button if the lobby popup is gone.
        FocusAfterIntroduction(available ? wheel->ArrowButton() : (lobby ? lobby->WheelButton() : nullptr), skipIntro);
        break;
    }
    case View::BirdToss: {
        const Ref<BirdTossLevelsPopup> birdToss = PopupHost::Show<BirdTossLevelsPopup>();
        FocusAfterIntroduction(birdToss->PlayButton(), skipIntro);
        break;
    }
    case View::Shop:
        PopupHost::Show<CarnivalShopPopup>()->SetDefaultPage();
        break;
    case View::VudiriRidoz:
        PopupHost::Show<VudiriRidozPopup>();
        break;
    case View::SpaceHog:
        PopupHost::Show<SpaceHogPopup>();
        break;
    default:
        if (lobby) {
            FocusAfterIntroduction(lobby->DefaultButton(), skipIntro);
        }
        break;
    }
    SetSmallRoundedButtonPopupVisible(true);
    EventSystemManager::SetStateOfInputModule(true);
    // `TransitionTo` showed the introduction before the booth existed, so it has to be raised
    // above the booth now.
    if (const Ref<CarnivalIntroductionPopup> introduction = PopupHost::Get<CarnivalIntroductionPopup>()) {
        PopupHost::BringToFront(introduction);
    }
    // These two booths were shown after the lobby popup, which is raised again to lie in front of
    // them.
    if (lobby && (view == View::VudiriRidoz || view == View::SpaceHog)) {
        PopupHost::BringToFront(lobby);
    }
}

void DailyChallengeLobbyMenuRoot::FocusAfterIntroduction(Ref<GameObject> button, bool skipIntro)
{
    const Ref<CarnivalIntroductionPopup> introduction = PopupHost::Get<CarnivalIntroductionPopup>();
    if (skipIntro || !introduction) {
        EventSystemManager::SetButtonActiveForGamePad(button);
        return;
    }
    // The callback holds its own reference to the button, as it runs after this method has
    // returned.
    introduction->SetOnClosed([button] { EventSystemManager::SetButtonActiveForGamePad(button); });
}

void DailyChallengeLobbyMenuRoot::OnDestroy()
{
    Behaviour::OnDestroy();
    // Quitting destroys the root too, and then no exit event is posted.
    if (!Application::IsQuitting()) {
        AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/Exit");
    }
}

} // namespace tarnwick
