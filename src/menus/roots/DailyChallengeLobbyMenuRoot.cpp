#include "menus/roots/DailyChallengeLobbyMenuRoot.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "hud/input/LobbyInputManager.h"
#include "menus/common/SmallRoundButtonsPopup.h"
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

View DailyChallengeLobbyMenuRoot::ChooseFirstView(const Offers& offers)
{
    const View last = lastVisit->activeView;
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
    const std::string key = "carnival_introduction_popup_" + VuzController::Instance()->SelectedProfile()->OriginalName;
    if (KeyValueStore::GetInt(key) == 1) {
        return true;
    }
    KeyValueStore::SetInt(key, 1);
    // TODO(features): true for a player who has carnival tickets or has spent some; else show the introduction
    return false;
}

void DailyChallengeLobbyMenuRoot::SetSmallRoundedButtonPopupVisible(bool visible)
{
    if (visible) {
        const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Show<SmallRoundButtonsPopup>();
        buttons->HideAllButtons();
        buttons->SetCarnivalBackButtonVisible(true);
        buttons->SetBackButtonAction([] { SceneChanger::LoadSceneByTag(SceneTag::MainMenu); });
    } else if (const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>()) {
        buttons->Close();
    }
}

void DailyChallengeLobbyMenuRoot::OnStart()
{
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    EventSystemManager::SetStateOfInputModule(false);
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/Enter");
    RoutineRunner::DoAfterRealtimeDelay(this, FirstViewDelay, [this] {
        // TODO(features): ask the carnival's controllers for their offers
        TransitionTo(ChooseFirstView({}));
        GameController::Instance()->SetGameMode(GameMode::DailyChallenge);
    });
}

void DailyChallengeLobbyMenuRoot::TransitionTo(View to)
{
    // TODO(features): ignore this while the backdrop moves; else close the open booth and show the carnival's lobby
    SetSmallRoundedButtonPopupVisible(false);
    PopupHost::GetOrShow<CarnivalTicketsPopup>();
    ShowIntroductionPopup();
    // TODO(features): move the backdrop to the booth, and only then open it and give the input back
    SetSmallRoundedButtonPopupVisible(true);
    EventSystemManager::SetStateOfInputModule(true);
    lastVisit->activeView = to;
}

void DailyChallengeLobbyMenuRoot::OnDestroy()
{
    Behaviour::OnDestroy();
    if (!Application::IsQuitting()) {
        AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/Exit");
    }
}

} // namespace tarnwick
