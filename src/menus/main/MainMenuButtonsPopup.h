#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class EggHuntButtonVisualizer;
class MainMenuPlayButton;
class OpenEpisodesButton;
class OpenGoldenEggsButton;
class OpenCompetitionButton;
class OpenDailyChallengeButton;
class WinterEventButtonVisualizer;

/// The main menu's entries, with at most one badge that points the player to something new.
class MainMenuButtonsPopup final : public Popup {
public:
    // The remaining stars turn negative once a feature is open.
    static int RemainingCarnivalStars();
    static bool IsCarnivalUnlocked() { return RemainingCarnivalStars() < 1; }
    static int RemainingCompetitionStars();
    static bool IsCompetitionUnlocked() { return RemainingCompetitionStars() < 1; }
    static constexpr int RemainingEventStars() { return 0; }
    static constexpr bool IsEventUnlocked() { return true; }

    // Whether the selected profile has entered an area through its tile on the map.
    static bool IsSecretEpisodeVisited();
    static void SetSecretEpisodeVisited(bool visited);
    static bool IsSpaceAreaVisited();
    static void SetSpaceAreaVisited(bool visited);
    static bool IsEagleIslandVisited();
    static void SetEagleIslandVisited(bool visited);
    static bool IsDadaruRavudeVisited();
    static void SetDadaruRavudeVisited(bool visited);

    // True for an area that has opened, and that the player has neither entered nor earned a star in.
    static bool ShouldShowSpaceIndicator();
    static bool ShouldShowSecretAreaIndicator();
    static bool ShouldShowEagleIslandIndicator();
    static bool ShouldShowDadaruRavudeIndicator();
    /// The golden island has daily levels to play.
    static bool ShouldShowDadaruRavudeBonusLevelIndicator();
    /// The carnival's introduction is still to come, for a player without tickets.
    static bool ShouldShowCarnivalIndicator();

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    Ref<Button> MainButton() const { return m_entryButton; }
    Ref<Button> EpisodesButton() const;
    /// The live event's button; may be empty.
    Ref<EggHuntButtonVisualizer> EventButton() const { return m_eventButton; }
    /// The winter event's button; may be empty.
    Ref<WinterEventButtonVisualizer> WinterEventButton() const { return m_winterEventButton; }
    /// Fetches the episodes' stars first, unless they are there already.
    void ShowButtonIndicators();
    void SetButtonIndicators();
    /// The carnival's badge: open for the first time, else a free spin, else a zap.
    void SetCarnivalIndicators();

private:
    void OnStart() override;
    void InputModeChanged();

    Ref<OpenEpisodesButton> m_episodesButton;
    Ref<OpenGoldenEggsButton> m_goldenEggsButton;
    Ref<OpenDailyChallengeButton> m_carnivalButton;
    Ref<MainMenuPlayButton> m_playButton;
    Ref<Button> m_entryButton;
    Ref<EggHuntButtonVisualizer> m_eventButton;
    Ref<WinterEventButtonVisualizer> m_winterEventButton;
    Ref<OpenCompetitionButton> m_competitionButton;
};

} // namespace tarnwick
