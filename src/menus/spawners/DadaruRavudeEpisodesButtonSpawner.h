#pragma once

#include "menus/lobbies/IslandLayer.h"
#include "menus/spawners/EpisodesButtonSpawner.h"

namespace tarnwick {

class EpisodeButtonView;

/// Pins the golden island's episodes, by ascending id, to the slots of its map.
class DadaruRavudeEpisodesButtonSpawner final : public EpisodesButtonSpawner, public IIslandLayer {
public:
    /// The stars, of the episodes before it, that open the secret episode.
    static constexpr int NIGHT_OF_THE_BLING_UNLOCK_COUNT = 50;

    void Describe(Fields& fields) override;
    void SetState(bool visible, bool firstShow) override;
    void SetEpisodeTilesNavigation();

private:
    void Start() override;
    void BuildTiles(const EpisodesState& state, const LevelScores& scores) override;
    Ref<EpisodeButtonView> PinTile(const EpisodeItemData& episode, std::size_t slot);
    /// True when the secret episode opens for the first time; it is then shown locked until its animation.
    static bool GateSecretEpisode(EpisodeItemData& episode, EpisodeButtonView& view, int starsBefore);
    void Focus(Ref<GameObject> selected);

    /// They stand in for the tiles while the map is drawn up.
    std::vector<Ref<GameObject>> m_Placeholders;
    /// An empty slot leaves its episode out.
    std::vector<Ref<Transform>> m_EpisodePositions;
    std::vector<Vec2> m_EpisodeOriginalPositions;
    bool m_resetNavigation = true;
    bool m_suppressHighlight = false;
};

} // namespace tarnwick
