#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class HorizontalScrollController;
class LocalizedRichTextText;

/// Holds an episode's title and its grid of levels.
class BirdIslandLevelsPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    /// For the episodes whose title follows the page.
    void SetEpisodeTitle(int page);

private:
    void OnAwake() override;
    void OnDestroy() override;

    Ref<LocalizedRichTextText> m_episodeNameText;
    Ref<HorizontalScrollController> m_controller;
    bool m_playsOwnMusic = false;
};

} // namespace tarnwick
