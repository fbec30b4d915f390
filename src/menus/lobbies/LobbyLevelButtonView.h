#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "ui/buttons/ButtonBase.h"

#include <optional>

namespace tarnwick {

class Image;
class LocalizedRichTextText;

/// What the level buttons of the event lobbies share: the level that the button starts, its number label, the lock and
/// the player's stored score for it.
class LobbyLevelButtonView : public ButtonBase {
public:
    /// Raised with the button's page when it gets the focus.
    Event<int> OnButtonSelected;
    int PageNumber = 0;

    void Describe(Fields& fields) override;
    void OnSelect() override;

    /// The lock shows instead of the number; a locked button starts nothing.
    void SetLocked(bool locked, bool animateChange);
    /// Takes the level's entry of the scores, between clearing the button and showing it again. Nothing happens without
    /// scores.
    void OnScoreChanged(const std::optional<TournamentScores>& scores);
    void SetBackGroundColor(Color bgColor, Color grColor);
    virtual void ClearButton() {}
    virtual void RefreshButton() = 0;

    /// Starts the level, unless the button is locked; a level that cannot be read says so instead.
    void PlayLevel();

    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    bool Locked() const { return m_locked; }

protected:
    /// Takes the level that the button starts, and shows the label on it.
    void SetLevel(int number, int label, const std::string& levelName, EpisodeWorld levelWorld,
        const LevelResource& levelResource);
    /// After a new score is shown.
    virtual void OnScoreShown() {}
    /// The level is ready to play: loads the game.
    virtual void EnterGame();

    Ref<LocalizedRichTextText> m_levelNumberText;
    Ref<Image> m_MainBg;
    Ref<Image> m_GradientBg;
    Ref<GameObject> m_lockElement;

    int m_levelNumber = 0;
    std::string m_levelName;
    LevelResource m_levelResource;
    bool m_locked = false;
    EpisodeWorld m_levelWorld = EpisodeWorld::Event;
    std::optional<PlayerLevelScore> m_playerLevelScore;
};

} // namespace tarnwick
