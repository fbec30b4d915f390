#pragma once

#include "menus/episodes/EpisodeItemData.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Real seconds after a click that leaves the main menu, in which a second one is dropped.
inline constexpr float EntryClickLock = 0.2f;

enum class EpisodeButtonIndicator {
    SecretArea,
    EagleIsland,
    SpaceUnlocked,
    SpaceCanBeUnlocked,
    DadaruRavude,
    DadaruRavudeBonusLevels
};

/// Leads to the map of the areas.
class OpenEpisodesButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    void SetIndicatorActive(EpisodeButtonIndicator indicator, bool active);

private:
    std::vector<Ref<GameObject>> m_indicators;
};

class OpenGoldenEggsButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    void SetIndicatorActive(bool active);

private:
    void Start() override;

    Ref<GameObject> m_indicator;
    EpisodeItemDataPtr m_episodeData;
};

/// Stands in a lobby, and works once that lobby has its tiles.
class OpenHolidayCalendarButton final : public ButtonBase {
public:
    void OnClick() override;

private:
    void Start() override;

    EpisodeItemDataPtr m_episodeData;
};

/// Opens the level grid of the episode whose second page unlocks with time.
class BeakImpactGoButton final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
