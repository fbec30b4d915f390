#pragma once

#include "platform/content/Resources.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class CrossFadeBackground;
class Sprite;

/// The picture behind an episode's grid. With one for each page, it fades from one to the next as the grid scrolls.
class BirdIslandBackgroundPopup final : public Popup {
public:
    /// Leaves for the lobby of the current episode's area.
    static void LoadLobby();

    void Describe(Fields& fields) override;
    bool OnBackButtonPressed() override;

private:
    void OnAwake() override;
    void Update() override;
    void ShowPictures(int basePage);

    /// Its own, because the host's shades are shared with popups that expect their usual pictures.
    Ref<CrossFadeBackground> m_pictures;
    std::vector<Asset<Sprite>> m_sprites;
    int m_basePage = 0;
};

} // namespace tarnwick
