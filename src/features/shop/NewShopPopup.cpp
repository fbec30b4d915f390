/*
 * Runs the opening and closing of the power-up shop as a matched pair. Init brings up a coins
 * popup, sets the game controller's IsShopOpen flag and pauses a running level; Close undoes those
 * steps from what Init stored. The flag matters beyond this class, because ShopInputManager
 * ignores the controller while it is false.
 */
#include "features/shop/NewShopPopup.h"

#include "audio/AudioWrapper.h"
#include "framework/components/VisualizationConfig.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/LobbyMenuPopup.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

bool IsLevelRunning(const Ref<GameController>& game)
{
    const Ref<GameModelTarnwick> model = game ? game->GameModel() : nullptr;
    return model && model->State() == GameState::Running;
}

} // namespace

REGISTER_COMPONENT(NewShopPopup);

void NewShopPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // Kept in a member so that Close can take it down together with the shop.
    m_coinsPopup = PopupHost::Show<CoinsPopup>();
    if (m_coinsPopup) {
        m_coinsPopup->ToggleActive(false);
    }
    const Ref<GameController> game = GameController::Find();
    if (game) {
        game->IsShopOpen = true;
    }
    AudioWrapper::Instance()->PostEvent("SFX/UI/ShopOpen");
    // The answer is stored, and Close resumes the level only if this was true. A level that was
    // not running when the shop opened is therefore not set going by closing it.
    m_shouldTogglePause = IsLevelRunning(game);
    // True here implies that `game` is not null, since IsLevelRunning answers false without a
    // controller.
    if (m_shouldTogglePause) {
        game->SetGamePaused(true);
    }
    GameEvents::Shop::ShopOpen.Raise();
}

void NewShopPopup::Close()
{
    // Sets back to true what OpenShopMenuButton set to false before opening the shop.
    PopupHost::SetVisiblePopupsState(true);
    const Ref<GameController> game = GameController::Find();
    if (m_shouldTogglePause && game) {
        game->SetGamePaused(false);
    }
    Popup::Close();
    if (m_coinsPopup) {
        m_coinsPopup->Close();
    }
    m_coinsPopup = {};
    if (game) {
        game->IsShopOpen = false;
    }
    // Raised last, so listeners already find IsShopOpen false and the coins popup reference
    // dropped.
    GameEvents::Shop::ShopClosed.Raise();
}

void NewShopPopup::SetShade(Ref<RectTransform> shade)
{
    Popup::SetShade(shade);
    LobbyMenuPopup::DressShade(shade, EpisodeController::VisualizationSetup().shopScreenBg, Vec2(0.5f, 0.5f));
}

} // namespace tarnwick
