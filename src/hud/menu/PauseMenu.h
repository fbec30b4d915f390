#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class TextLabel;

/// Resume, replay and menu, with the tutorials that the player has seen beside them.
class PauseMenu final : public Popup {
public:
    /// Whether the tutorials open with the menu; stored for each player.
    static bool ShowTutorials();
    static void SetShowTutorials(bool show);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    Ref<GameObject> GetPlayButton() const { return m_playButton; }
    Ref<Button> TutorialButton() const { return m_tutorialButton; }
    Ref<Button> GameCenterButton() const { return m_gameCenterButton; }
    /// In canvas units from the left of the screen.
    float GetRightEdge() const;

private:
    Ref<GameObject> m_replayButton;
    Ref<TextLabel> m_levelText;
    Ref<GameObject> m_playButton;
    Ref<GameObject> m_gotoMenuButton;
    Ref<RectTransform> m_buttonContainer;
    Ref<Button> m_tutorialButton;
    Ref<Button> m_gameCenterButton;
};

} // namespace tarnwick
