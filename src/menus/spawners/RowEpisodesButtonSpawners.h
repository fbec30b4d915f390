#pragma once

#include "menus/spawners/EpisodesButtonSpawner.h"

namespace tarnwick {

class EpisodeButtonView;
class EpisodetilesScrollController;

/// Shows one world's episodes in a row that scrolls when it is wider than the screen.
class RowEpisodesButtonSpawner : public EpisodesButtonSpawner {
public:
    /// Raised with the tiles shortly after any row was built, for those who link their own buttons to them.
    static inline Event<std::vector<Ref<GameObject>>> OnTilesPopuplatedCallback;

    void Describe(Fields& fields) override;
    /// Centres a row that fits, and lets a wider one scroll.
    void SetScrollChanges();

protected:
    virtual EpisodeWorld World() const = 0;
    virtual Ref<Button> BackButton() const = 0;
    /// Gives the focus to a tile, and returns the one that the row should show, if any.
    virtual Ref<EpisodeButtonView> Present();
    virtual bool MayTakeFocus() const { return true; }

    Ref<EpisodeButtonView> ViewOf(int episodeId) const;
    /// Falls back to the first tile.
    void Focus(Ref<EpisodeButtonView> view) const;

private:
    void BuildTiles(const EpisodesState& state, const LevelScores& scores) final;
    Routine Settle(Ref<EpisodeButtonView> scrollTarget);
    Routine SetEpisodeTilesNavigation();

    Ref<GameObject> m_Fade;
    Ref<GameObject> m_episodeSelectionView;
    Ref<EpisodetilesScrollController> m_tilesScroller;
    /// The tile that is shown locked until its animation opens it.
    Ref<EpisodeButtonView> m_unlockView;
};

class BirdIslandEpisodesButtonSpawner final : public RowEpisodesButtonSpawner {
private:
    EpisodeWorld World() const override { return EpisodeWorld::Bird; }
    Ref<Button> BackButton() const override;
    bool MayTakeFocus() const override { return !IsAnnouncementOpen(); }
};

class EagleIslandEpisodesButtonSpawner final : public RowEpisodesButtonSpawner {
private:
    EpisodeWorld World() const override { return EpisodeWorld::Eagle; }
    Ref<Button> BackButton() const override;
};

/// The secret area's row, in which nothing is locked.
class SpecialEpisodesButtonSpawner final : public RowEpisodesButtonSpawner {
public:
    static bool GetNewEpisodeShownOnce(int id);
    static void SetNewEpisodeShownOnce(int id, bool shown);

private:
    EpisodeWorld World() const override { return EpisodeWorld::Special; }
    Ref<Button> BackButton() const override;
    Ref<EpisodeButtonView> Present() override;
};

} // namespace tarnwick
