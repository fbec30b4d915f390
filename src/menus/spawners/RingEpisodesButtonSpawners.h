#pragma once

#include "menus/spawners/EpisodesButtonSpawner.h"

namespace tarnwick {

class CircularScroller;

/// Hands one world's episodes, none of them locked, to a ring.
class RingEpisodesButtonSpawner : public EpisodesButtonSpawner {
public:
    void Describe(Fields& fields) override;
    Ref<GameObject> GetFirstEpisodeTile() override;

protected:
    /// In the ring's order.
    virtual std::vector<EpisodeItemDataPtr> Episodes() const = 0;
    /// Adds what else belongs on the ring to the episodes' tiles.
    virtual void CompleteRing(std::vector<Ref<GameObject>>& /*ring*/) {}

private:
    void BuildTiles(const EpisodesState& state, const LevelScores& scores) final;

    Ref<CircularScroller> m_circularScroller;
};

class SpaceAreaEpisodesButtonSpawner final : public RingEpisodesButtonSpawner {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<EpisodeItemDataPtr> Episodes() const override;
    void CompleteRing(std::vector<Ref<GameObject>>& ring) override;

    Ref<GameObject> m_MirrorWorldsEntryPoint;
};

class MirrorWorldsEpisodeButtonSpawner final : public RingEpisodesButtonSpawner {
private:
    std::vector<EpisodeItemDataPtr> Episodes() const override;
};

} // namespace tarnwick
