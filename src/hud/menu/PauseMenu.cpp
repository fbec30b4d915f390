/*
 * Fills the pause menu for the level in play: its number, whether replay is offered, the links
 * between its buttons, and the tutorial cards that open a frame later. Whether those cards open is
 * a setting in the `KeyValueStore`, on by default. Closing the menu also closes cards that do not
 * block.
 */
#include "hud/menu/PauseMenu.h"

#include "framework/helpers/UIExtensions.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "hud/HudTools.h"
#include "hud/PlayerSettings.h"
#include "hud/tutorials/TutorialsController.h"
#include "hud/tutorials/TutorialsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

namespace {

/// Its boss's stages are played in any order.
constexpr int PortalBossEpisode = 62;

std::string TutorialsKey()
{
    return "tutorials_toggle_" + PlayerSuffix();
}

/// Every stage of a level shows the number of its first.
std::string LevelNumber(const GameOptions& options)
{
    // An override is shown as it stands, before any counting of stages.
    if (options.IsBonusLevel() && !options.LevelNumberOverride.empty()) {
        return options.LevelNumberOverride;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    const auto* stages = Constants::Multistage::Episodes.Find(PortalBossEpisode);
    if (island->EpisodeID() == PortalBossEpisode && options.IsMultiStage() && stages != nullptr) {
        // The stages are the episode's last levels: with 40 levels and 5 stages, each shows 40 - 5
        // + 1 = 36. The current stage cannot serve to count back here, since the order is free.
        // `std::ssize` keeps the subtraction signed.
        return std::to_string(island->EpisodeData()->LevelCount() - std::ssize(*stages) + 1);
    }
    // The index counts from 0 and the stages from 1, so stages 1, 2 and 3 at the indexes 9, 10 and
    // 11 all give 10.
    return std::to_string(options.LevelIndex - options.StageNumber + 2);
}

} // namespace

REGISTER_COMPONENT(PauseMenu);

bool PauseMenu::ShowTutorials()
{
    // The default of 1 turns the tutorials on for a player who has never changed the setting.
    return KeyValueStore::GetInt(TutorialsKey(), 1) == 1;
}

void PauseMenu::SetShowTutorials(bool show)
{
    KeyValueStore::SetInt(TutorialsKey(), show ? 1 : 0);
}

void PauseMenu::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_replayButton", m_replayButton);
    fields.Add("m_levelText", m_levelText);
    fields.Add("m_playButton", m_playButton);
    fields.Add("m_gotoMenuButton", m_gotoMenuButton);
    fields.Add("m_buttonContainer", m_buttonContainer);
    fields.Add("m_tutorialButton", m_tutorialButton);
    fields.Add("m_gameCenterButton", m_gameCenterButton);
}

void PauseMenu::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    const GameMode mode = GameController::Instance()->GameMode();
    // The options may be null, and `LevelNumber` needs them, so they are part of this condition.
    const bool hasNumber = options && (mode == GameMode::BirdIsland || mode == GameMode::VudiriRidoz);
    // The parent is switched rather than the label, so that whatever surrounds the number goes
    // with it.
    SetShown(m_levelText->GetTransform()->Parent(), hasNumber);
    if (hasNumber) {
        m_levelText->SetText(LevelNumber(*options));
    }

    m_replayButton->SetActive(mode != GameMode::DailyChallenge);
    // Replay is inactive in this mode, so play and menu are linked directly past it.
    if (mode == GameMode::DailyChallenge) {
        const Ref<Button> play = m_playButton->GetComponent<Button>();
        const Ref<Button> menu = m_gotoMenuButton->GetComponent<Button>();
        UIExtensions::SetUpNavigation(menu, play);
        UIExtensions::SetDownNavigation(play, menu);
    }
    if (ShowTutorials() && options && TutorialsController::IsInitialized()) {
        // The cards belong above the menu, which is not on the stack yet.
        RoutineRunner::DoNextFrame(this, [this, options] {
            // The menu may have begun to close during that frame. The captured shared pointer
            // keeps the options alive until then.
            if (!IsDisappearing()) {
                TutorialsController::Instance()->ShowPauseTutorials(*options);
            }
        });
    }
}

void PauseMenu::Close()
{
    if (const Ref<TutorialsPopup> cards = TutorialsPopup::Current(); cards && !cards->IsBlocking()) {
        cards->SetPreviousSelectedSceneObject({});
        cards->Close();
    }
    Popup::Close();
}

// Adding half the width gives the edge of a container whose pivot is in its middle: an x of -150
// or 150 and a width of 200 give 250.
float PauseMenu::GetRightEdge() const
{
    // Its column stands as far from the right edge in a language read from right to left.
    return std::abs(m_buttonContainer->AnchoredPosition().x) + m_buttonContainer->Size().x / 2.0f;
}

} // namespace tarnwick
