/*
 * Notes the time whenever the app loses focus and, when it gains focus again, sends the player
 * back through login after an absence of more than an hour.
 */
#include "cloud/CloudBackGroundHandler.h"

#include "cloud/bridge/InternetChecker.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "server/login/LoginController.h"

namespace tarnwick {
namespace {

constexpr TimeSpan LongAbsence = TimeSpan::FromMinutes(60);

} // namespace

REGISTER_COMPONENT(CloudBackGroundHandler);

void CloudBackGroundHandler::OnApplicationFocus(bool focused)
{
    if (!focused) {
        m_timeWhenWentToBg = WallClock::UtcNow();
        return;
    }
    const SceneTag scene = SceneChanger::GetCurrentSceneTag();
    // With no noted departure, no connection, the VistralSplash scene or an absence of exactly 60
    // minutes, nothing happens; 61 minutes lead on to the login.
    if (!m_timeWhenWentToBg || !InternetChecker::CheckInternetConnectivity() || scene == SceneTag::VistralSplash
        || WallClock::UtcNow() - *m_timeWhenWentToBg <= LongAbsence) {
        return;
    }
    if (scene == SceneTag::Game) {
        GameController::Instance()->QuitGame(false, false);
    }
    LoginController::ForceReLogin();
    SceneChanger::LoadSceneByTag(SceneTag::Loading);
}

} // namespace tarnwick
