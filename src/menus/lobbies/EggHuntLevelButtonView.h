#pragma once

#include "menus/lobbies/LobbyLevelButtonView.h"

namespace tarnwick {

/// One level of an egg-hunt week: instead of stars, its stamp fills with the best score's share of the gold score,
/// and shows whole once the stamp is earned.
class EggHuntLevelButtonView final : public LobbyLevelButtonView {
public:
    /// The fill that a score short of the stamp reaches at most.
    static constexpr float UnstampedFill = 0.85f;
    static constexpr float UnstampedAlpha = 0.5f;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetLevelButtonInfo(int number, int label, const std::string& levelName, EpisodeWorld levelWorld,
        const LevelResource& levelResource);
    void ClearButton() override;
    void RefreshButton() override;
    /// The stamp's fill and opacity for a score against a gold score.
    static std::pair<float, float> StampLook(const PlayerLevelScore& score, int goldScore);

    bool LevelBeaten() const { return m_levelBeaten; }
    float StampFill() const;

private:
    Ref<Image> m_stampFill;
    Ref<GameObject> m_completed;

    int m_goldScore = 0;
    bool m_levelBeaten = false;
    bool m_totalDestruction = false;
};

} // namespace tarnwick
