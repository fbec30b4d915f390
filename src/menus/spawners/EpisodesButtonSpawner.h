#pragma once

#include "menus/episodes/EpisodeItemData.h"
#include "menus/spawners/EpisodeStateRequest.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class Button;
class Popup;
class SmallRoundButtonsPopup;

/// Fetches the player's progress when its lobby opens, and builds the lobby's tiles from the answer.
class EpisodesButtonSpawner : public Component {
public:
    using EpisodesState = ServerResponse::BirdIslandEpisodesState;

    /// Raised once the episode records hold the answer and the tiles are built.
    Event<> Refreshed;

    void Describe(Fields& fields) override;

    /// The button on which the controller's focus starts; empty while there are no tiles.
    virtual Ref<GameObject> GetFirstEpisodeTile();
    void FetchEpisodeStates();
    void RefreshEpisodeTiles(const EpisodesState& currentState, const LevelScores& levelScores);

    const std::vector<Ref<GameObject>>& Tiles() const { return m_Tiles; }
    /// Forgets the tiles without destroying them.
    void ClearList() { m_Tiles.clear(); }
    /// The first tile's button.
    Ref<GameObject> GetActiveTile() const;
    /// The button of the first active child that has one.
    static Ref<Button> GetTileActiveButton(Ref<GameObject> tile);
    /// Stores the stars and feathers of all worlds in the selected profile.
    static void UpdatePlayerStarsOnMainMenu(const EpisodesState& currentState);

protected:
    void OnEnable() override;
    void Start() override;

    virtual void BuildTiles(const EpisodesState& state, const LevelScores& scores) = 0;
    Ref<GameObject> SpawnTile(const EpisodeItemData& episode, Ref<Transform> parent) const;
    Ref<SmallRoundButtonsPopup> RoundButtons() const;
    /// Empty unless the player's avatar is on the screen.
    static Ref<Button> ProfileButton();
    /// Whether the news or the invitation to the community hold the focus.
    static bool IsAnnouncementOpen();
    /// Whether the lobby was opened from the news. True once.
    static bool TakeNewsRedirect();

    Ref<GameObject> m_TileTemplate;
    Ref<Transform> m_TileParent;
    std::vector<Ref<GameObject>> m_Tiles;

private:
    void OnFetchFailed(const ManagedError::ErrorData& error);

    EpisodeStateRequest m_request;
    Ref<Popup> m_spinner;
};

} // namespace tarnwick
