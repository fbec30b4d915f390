/*
 * Runs one button of the level grid: it takes the level's identity and colours, then its score,
 * and starts the level on a click. SetLevelButtonInfo has to come before OnScoreChanged, because
 * the level's name picks the score record, and its world and flag pick the feather. OnScoreChanged
 * keeps its own copy of the record, which RefreshButton draws and OnClick hands to the game setup.
 * A click passes the lock, the setup and any story before the game scene loads.
 */
#include "menus/grid/BirdIslandLevelButtonView.h"

#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "hud/results/ResultStarsView.h"
#include "model/GameController.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandLevelButtonView);

// Only the names of first stages are mapped: "level_FinalBossPart1" gives "level_FinalBossPart5".
// Any other name, a middle stage's included, comes back unchanged.
std::string BirdIslandLevelButtonView::ProcessSpecialLevelNames(const std::string& name)
{
    static const OrderedMap<std::string, std::string> lastStages{
        {"level_FinalBossPart1", "level_FinalBossPart5"},
        {"MoonlightMayham__BossP1", "MoonlightMayham__BossP2"},
        {"PortalClamity_level_multiphase_01", "PortalClamity_level_multiphase_09"},
    };
    const std::string* lastStage = lastStages.Find(name);
    return lastStage != nullptr ? *lastStage : name;
}

void BirdIslandLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_MainBg", m_MainBg);
    fields.Add("m_featherIcon", m_featherIcon);
    fields.Add("m_spaceFeatherIcon", m_spaceFeatherIcon);
    fields.Add("m_skarraFeatherIcon", m_skarraFeatherIcon);
    fields.Add("m_GradientBg", m_GradientBg);
    fields.Add("m_starsView", m_starsView);
    fields.Add("m_lockElement", m_lockElement);
}

void BirdIslandLevelButtonView::SetLevelButtonInfo(int number, std::string levelName, EpisodeWorld levelWorld,
    LevelResource levelResource, Color background, Color gradient, bool hasZurirIdidi)
{
    m_levelNumber = number;
    m_levelName = std::move(levelName);
    m_levelWorld = levelWorld;
    m_levelResource = std::move(levelResource);
    m_hasZurirIdidi = hasZurirIdidi;
    m_levelNumberText->SetText(std::to_string(number));
    m_MainBg->SetColor(background);
    m_GradientBg->SetColor(gradient);
}

// The number and the lock take each other's place, so one of the two shows at any time. The change
// is immediate, whatever animateChange says.
void BirdIslandLevelButtonView::SetLocked(bool locked, bool /*animateChange*/)
{
    m_locked = locked;
    m_lockElement->SetActive(locked);
    m_levelNumberText->GetGameObject()->SetActive(!locked);
}

void BirdIslandLevelButtonView::OnScoreChanged(const std::optional<TournamentScores>& scores)
{
    // Without any scores the button keeps what it shows. Scores that merely lack this level do
    // clear it.
    if (!scores) {
        return;
    }
    // RefreshButton draws nothing when there is no record, so the old stars and feather must go
    // first.
    ClearButton();
    const PlayerLevelScore* score
        = scores->Find(ProcessSpecialLevelNames(BirdIslandController::ShortLevelName(m_levelName)));
    m_score = score != nullptr ? std::optional(*score) : std::nullopt;
    RefreshButton();
}

void BirdIslandLevelButtonView::RefreshButton()
{
    if (m_score) {
        SetTotalDestruction(m_score->totalDestruction);
        SetStars(m_score->stars);
    }
}

void BirdIslandLevelButtonView::SetStars(int count)
{
    m_starsView->SetStarsOnUpTo(count);
}

void BirdIslandLevelButtonView::SetTotalDestruction(bool state)
{
    // The plain feather gives way to either special one. The Skarra icon is optional: where it is
    // absent, a level of that world without the flag shows no feather at all.
    const bool isGoldenIsland = m_levelWorld == EpisodeWorld::DadaruRavudeArea;
    m_featherIcon->SetActive(state && !isGoldenIsland && !m_hasZurirIdidi);
    m_spaceFeatherIcon->SetActive(state && m_hasZurirIdidi);
    if (m_skarraFeatherIcon) {
        m_skarraFeatherIcon->SetActive(state && isGoldenIsland);
    }
}

void BirdIslandLevelButtonView::ClearButton()
{
    SetStars(0);
    SetTotalDestruction(false);
}

void BirdIslandLevelButtonView::OnSelect()
{
    ButtonBase::OnSelect();
    LevelFocused.Raise(PageNumber);
}

void BirdIslandLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    // A level that is already on its way, behind its story, is not chosen twice.
    if (m_locked || GameController::Instance()->Options()) {
        return;
    }
    // Stored before the setup is tried, so the number stays even if the level turns out to be
    // unavailable.
    GameController::SetLastPlayedLevelNumber(m_levelNumber);
    Log::Info("OnSelectLevel : {}", m_levelName);
    // The level goes in counted from 0, so button 7 passes 6. The score pointer leads into this
    // button's own m_score and is null for a level without a record.
    const LevelSetup setup{BirdIslandController::Instance()->EpisodeID(), m_levelName, m_levelResource.LevelTheme(),
        m_levelWorld, m_levelNumber - 1, m_score ? &*m_score : nullptr};
    const std::optional<std::string>& text = m_levelResource.LevelJSON();
    // A level without JSON never reaches SetupOptions. Both failures end in the same message, and
    // the player stays in the grid.
    if (text && GameController::Instance()->SetupOptions(setup, *text)) {
        EnterLevel();
    } else {
        BirdIslandController::ShowLevelUnavailable();
    }
}

bool BirdIslandLevelButtonView::HasFirstCutscene() const
{
    return IsFirstLevel() && LevelCutScenePopup::Exists(Constants::CutScene::Starting);
}

std::optional<std::string> BirdIslandLevelButtonView::HasExtraCutscene() const
{
    const std::string name = LevelCutScenePopup::NameForLevel(m_levelNumber);
    return LevelCutScenePopup::Exists(name) ? std::optional(name) : std::nullopt;
}

void BirdIslandLevelButtonView::EnterLevel() const
{
    // Level 1 prefers the starting scene and falls back to one of its own if that does not exist.
    // Other levels only look for their own.
    const std::string story = HasFirstCutscene() ? Constants::CutScene::Starting : HasExtraCutscene().value_or("");
    LevelCutScenePopup::PlayThen(story, [] { SceneChanger::LoadSceneByTag(SceneTag::Game); });
}

} // namespace tarnwick
