#pragma once

#include "platform/content/Resources.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class Sprite;

/// The picture behind an episode's grid. With one for each page, it fades from one to the next as the grid scrolls.
class BirdIslandBackgroundPopup final : public Popup {
public:
    /// Leaves for the lobby of the current episode's area.
    static void LoadLobby();

    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;

private:
    void OnAwake() override;
    void Update() override;
    void OnDisappearing() override;
    void ShowPictures(int basePage);

    bool m_MultiThemeBackground = false;
    Ref<Image> m_background;
    Ref<Image> m_overlay;
    std::vector<Asset<Sprite>> m_sprites;
    int m_basePage = 0;
};

} // namespace tarnwick
