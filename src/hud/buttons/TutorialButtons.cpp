// The buttons that open and close tutorials and introductions.

#include "audio/AudioWrapper.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/HudTools.h"
#include "hud/ITutorialPopup.h"
#include "hud/menu/PauseMenu.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "hud/tutorials/TutorialsController.h"
#include "hud/tutorials/TutorialsPopup.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/lobbies/AreaUnlockTutorialPopup.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

namespace {

/// Lets a button spring back before the next thing happens, in real seconds.
constexpr float ClickSettleTime = 0.2f;

} // namespace

/// Shows or hides the cards beside the pause menu, and remembers the choice.
class TutorialsButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override
    {
        ButtonBase::Describe(fields);
        fields.Add("m_buttonBG", m_buttonBG);
        fields.Add("m_toggledSprite", m_toggledSprite);
        fields.Add("m_regularSprite", m_regularSprite);
    }

    void OnClick() override
    {
        ButtonBase::OnClick();
        const Ref<TutorialsPopup> cards = TutorialsPopup::Current();
        // The open popup decides, not the saved choice. With cards open, false is saved and they
        // close; with none open, true is saved and they are shown.
        PauseMenu::SetShowTutorials(!cards);
        if (cards) {
            // Set before Close, while the popup still holds the scene object it was given earlier.
            cards->SetPreviousSelectedSceneObject(GetGameObject());
            cards->Close();
        } else {
            TutorialsController::Instance()->ShowPauseTutorials(*CurrentOptions());
        }
        ShowState();
    }

private:
    void Start() override
    {
        ButtonBase::Start();
        ShowState();
    }

    // Reads the saved choice and not the popup, so Start can draw the right look before this
    // button has opened any cards. OnClick must therefore save the choice before it calls this.
    void ShowState() { m_buttonBG->SetSprite(PauseMenu::ShowTutorials() ? m_toggledSprite : m_regularSprite); }

    Ref<Image> m_buttonBG;
    Asset<Sprite> m_toggledSprite;
    Asset<Sprite> m_regularSprite;
};

class AreaUnlockTutorialOkButton final : public ButtonBase {
public:
    void OnClick() override
    {
        ButtonBase::OnClick();
        // The popup may be gone already. The input pause and the sound stop below run either way.
        if (const Ref<AreaUnlockTutorialPopup> tutorial = PopupHost::Get<AreaUnlockTutorialPopup>()) {
            tutorial->Close();
        }
        // The same tap must not press what lies beneath.
        EventSystemManager::SetStateOfInputModule(false);
        // Pairs with the switch-off above: without it the input module would stay off. Unlike
        // OpenTutorialButton, this passes no owner, and the lambda uses nothing of the button,
        // which sits in a popup that is closing.
        RoutineRunner::DoAfterRealtimeDelay(ClickSettleTime, [] { EventSystemManager::SetStateOfInputModule(true); });
        AudioWrapper::Instance()->StopEvent("SFX/UI/LevelCompleteVarnExpression");
    }
};

class PlayerSelectTutorialOkButton final : public ButtonBase {
public:
    // Closes nothing itself. It raises the event, and whoever listens must do the rest.
    void OnClick() override
    {
        ButtonBase::OnClick();
        GameEvents::TutorialPopupEvents::ProfileSwitchTutorialClosed.Raise();
    }
};

/// Silently closes the tutorial that it sits in, even in the middle of a sequence.
class ForceCloseTutorialButton : public ButtonBase {
public:
    // Needs an ITutorialPopup above it in the hierarchy, since the result is used at once. The
    // base OnClick is not called, so none of the usual click handling runs.
    void OnClick() override { GetComponentInParent<ITutorialPopup>()->ForceClose(); }
};

// The behaviour is all inherited. Separate classes give each button a component name of its own to
// register.
class ForceCloseBirdTutorialsButton final : public ForceCloseTutorialButton {};
class ForceCloseGamePadTutorialsButton final : public ForceCloseTutorialButton {};

/// Opens its tutorial once the button has sprung back.
template <typename Tutorial>
class OpenTutorialButton : public ButtonBase {
public:
    void OnClick() override
    {
        ButtonBase::OnClick();
        // The delay is tied to this button, while the lambda captures nothing and needs just the
        // type of the tutorial. GetOrShow is used because a second click within the delay queues a
        // second call.
        RoutineRunner::DoAfterRealtimeDelay(this, ClickSettleTime, [] { PopupHost::GetOrShow<Tutorial>(); });
    }
};

// Plain classes over the template, because the registration below takes a simple class name. A
// further tutorial button needs such a class and its own registration line.
class LeaderboardTutorialButton final : public OpenTutorialButton<LeaderboardTutorialPopup> {};
class MirrorWorldsTutorialButton final : public OpenTutorialButton<MirrorWorldsTutorialPopup> {};

/// Plays the mirror worlds' story again.
class MirrorWorldsCutsceneButton final : public ButtonBase {
public:
    void OnClick() override
    {
        // The theme is set before the story is looked up, and it stays set even if there is no
        // story to play.
        BundleManager::Instance()->SetTheme("pkv_mirrorworlds_pigbang_2024");
        // Without a story the click ends here and the scene stays as it is.
        if (const std::string story = LevelCutScenePopup::MirrorWorldsName(); LevelCutScenePopup::Exists(story)) {
            // The lobby is loaded from the callback, after the story. Loading it straight after
            // this call would not wait for the story.
            LevelCutScenePopup::PlayThen(
                story, [] { SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::MirrorWorldsLobby); });
        }
    }
};

REGISTER_COMPONENT(TutorialsButton);
REGISTER_COMPONENT(AreaUnlockTutorialOkButton);
REGISTER_COMPONENT(PlayerSelectTutorialOkButton);
REGISTER_COMPONENT(ForceCloseBirdTutorialsButton);
REGISTER_COMPONENT(ForceCloseGamePadTutorialsButton);
REGISTER_COMPONENT(LeaderboardTutorialButton);
REGISTER_COMPONENT(MirrorWorldsTutorialButton);
REGISTER_COMPONENT(MirrorWorldsCutsceneButton);

} // namespace tarnwick
