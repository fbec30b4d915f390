/*
 * Starts a lobby scene by showing the one popup that it consists of, once the prerequisites are
 * met. A template does the shared work, and a root that needs more overrides `Start` and goes on
 * only if `OpenLobby` returned true. The mirror worlds' root also changes the multi-touch setting,
 * which lies outside its scene, and therefore has a teardown of its own.
 */
#include "framework/runtime/RoutineRunner.h"
#include "hud/input/LobbyInputManager.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "menus/lobbies/AreaLobbyPopups.h"
#include "menus/lobbies/DadaruRavudeLobbyMenuPopup.h"
#include "menus/lobbies/MirrorWorldsVisualEffectButton.h"
#include "menus/roots/MenuPrerequisites.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

namespace {

/// The root of a scene that is one lobby popup.
template <class Lobby>
class LobbyRoot : public Component {
protected:
    // An override replaces this call, so it has to call `OpenLobby` itself or the scene stays
    // without its popup.
    void Start() override { OpenLobby(); }

    /// Opens the lobby's popup; false, with the error logged, when the game has not loaded what a lobby reads.
    bool OpenLobby()
    {
        if (!MenuPrerequisites::CanOpen("The lobby")) {
            return false;
        }
        GetGameObject()->template GetOrAddComponent<LobbyInputManager>();
        PopupHost::Show<Lobby>();
        return true;
    }
};

class LobbyMenuRoot final : public LobbyRoot<BirdLobbyMenuPopup> {
    void Start() override
    {
        // The game mode changes only with an open lobby. A failed check leaves the earlier mode in
        // place.
        if (OpenLobby()) {
            GameController::Instance()->SetGameMode(GameMode::BirdIsland);
        }
    }
};

class AreasMenuRoot final : public LobbyRoot<AreasMenuPopup> {};
class EagleLobbyMenuRoot final : public LobbyRoot<EagleLobbyMenuPopup> {
    void Start() override
    {
        if (OpenLobby()) {
            Log::Info("Hello Eagle Lobby");
        }
    }
};
class SpecialLobbyMenuRoot final : public LobbyRoot<SpecialLobbyMenuPopup> {};
class SpaceAreaLobbyMenuRoot final : public LobbyRoot<SpaceAreaLobbyMenuPopup> {};
class DadaruRavudeLobbyMenuRoot final : public LobbyRoot<DadaruRavudeLobbyMenuPopup> {};
class MirrorWorldsLobbyMenuRoot final : public LobbyRoot<MirrorWorldsLobbyMenuPopup> {
    void Start() override
    {
        constexpr int TutorialDelayFrames = 2;
        if (!OpenLobby()) {
            return;
        }
        // `CanShow` is asked when the delay is over, not when the lobby starts, so the answer is
        // that of the moment of showing.
        const auto showTutorial = [] {
            if (MirrorWorldsTutorialPopup::CanShow()) {
                PopupHost::Show<MirrorWorldsTutorialPopup>();
            }
        };
        RoutineRunner::DoAfterFrames(this, showTutorial, TutorialDelayFrames);
        // One finger turns the ring; a second would fight it.
        m_multitouchInitialState = Input::IsMultiTouchEnabled();
        Input::SetMultiTouchEnabled(false);
    }

    /// Whatever comes next starts without the mirror look.
    void OnDestroy() override
    {
        // Quitting destroys the root as well, and then the background is left alone. The
        // multi-touch setting is written back in both cases.
        if (!Application::IsQuitting()) {
            MirrorWorldsVisualEffectButton::SetMirrorWorldBackgroundStatus(true);
        }
        Input::SetMultiTouchEnabled(m_multitouchInitialState);
    }

    bool m_multitouchInitialState = true;
};

} // namespace

// The roots live in an unnamed namespace and cannot be named from another source file, so they
// have to be registered in this one.
REGISTER_COMPONENT(LobbyMenuRoot);
REGISTER_COMPONENT(AreasMenuRoot);
REGISTER_COMPONENT(EagleLobbyMenuRoot);
REGISTER_COMPONENT(SpecialLobbyMenuRoot);
REGISTER_COMPONENT(SpaceAreaLobbyMenuRoot);
REGISTER_COMPONENT(DadaruRavudeLobbyMenuRoot);
REGISTER_COMPONENT(MirrorWorldsLobbyMenuRoot);

} // namespace tarnwick
