/*
 * Holds the level, lock and score behind a lobby button and starts the game from them. Derived
 * classes call SetLevel, then supply ClearButton and RefreshButton, which OnScoreChanged runs
 * around the change of score. PlayLevel passes everything to the GameController and loads the game
 * only if that accepts the level.
 */
#include "menus/lobbies/LobbyLevelButtonView.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

void LobbyLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_MainBg", m_MainBg);
    fields.Add("m_GradientBg", m_GradientBg);
    fields.Add("m_lockElement", m_lockElement);
}

void LobbyLevelButtonView::OnSelect()
{
    // Listeners learn the page before the base class handles the focus.
    OnButtonSelected.Raise(PageNumber);
    ButtonBase::OnSelect();
}

void LobbyLevelButtonView::SetLevel(
    int number, int label, const std::string& levelName, EpisodeWorld levelWorld, const LevelResource& levelResource)
{
    m_levelNumber = number;
    m_levelWorld = levelWorld;
    m_levelName = levelName;
    m_levelResource = levelResource;
    m_levelNumberText->SetTextWithoutLocalizing(std::to_string(label));
}

void LobbyLevelButtonView::SetBackGroundColor(Color bgColor, Color grColor)
{
    m_MainBg->SetColor(bgColor);
    m_GradientBg->SetColor(grColor);
}

void LobbyLevelButtonView::SetLocked(bool locked, bool)
{
    m_locked = locked;
    if (m_lockElement) {
        m_lockElement->SetActive(locked);
    }
    m_levelNumberText->GetGameObject()->SetActive(!locked);
}

void LobbyLevelButtonView::OnScoreChanged(const std::optional<TournamentScores>& scores)
{
    if (!scores) {
        return;
    }
    // Clearing must come first: a refresh may return early when there is no score, and the old one
    // would stay on show.
    ClearButton();
    // The scores are keyed without the word, so "Level12" is looked up as "12".
    const PlayerLevelScore* score = scores->Find(Strings::Replace(m_levelName, "Level", ""));
    m_playerLevelScore = score != nullptr ? std::optional(*score) : std::nullopt;
    RefreshButton();
    OnScoreShown();
}

void LobbyLevelButtonView::PlayLevel()
{
    if (m_locked) {
        return;
    }
    GameController::SetLastPlayedLevelNumber(m_levelNumber);
    Log::Info("OnSelectLevel : {}", m_levelName);
    // The setup takes a zero-based index, so level number 5 is passed as 4. The score is a pointer
    // into this button's own copy, or null without one.
    const LevelSetup setup{BirdIslandController::Instance()->EpisodeID(), m_levelName, m_levelResource.LevelTheme(),
        m_levelWorld, m_levelNumber - 1, m_playerLevelScore ? &*m_playerLevelScore : nullptr};
    const std::optional<std::string>& text = m_levelResource.LevelJSON();
    if (text && GameController::Instance()->SetupOptions(setup, *text)) {
        EnterGame();
    } else {
        BirdIslandController::ShowLevelUnavailable();
    }
}

void LobbyLevelButtonView::EnterGame()
{
    SceneChanger::LoadSceneByTag(SceneTag::Game);
}

} // namespace tarnwick
