#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "server/records/TournamentData.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class GoldenEggsButtonSpawner;
class Image;
class TextLabel;

enum class GoldenEggsButtonState { Locked = 0, Unlocked = 1, Completed = 2 };

/// One egg of the golden eggs' screen: the reward level that its egg opens. The button's object is named by the egg's
/// number, and the spawner binds it to that egg.
class GoldenEggsLevelButton final : public ButtonBase {
public:
    bool Acquired = false;
    int LevelNumber = 0;
    /// Without an extension.
    std::string LevelName;
    tarnwick::LevelResource LevelResource;
    EpisodeWorld LevelWorld = EpisodeWorld::GoldenEgg;
    int PageNumber = 0;
    Event<int> LevelFocused;

    void Describe(Fields& fields) override;

    void SetLevelButtonInfo(bool acquired, int number, std::string levelName, tarnwick::LevelResource levelResource);
    void OnScoreChanged(const TournamentScores* scores);
    void UpdateState();
    void SetVisualState(GoldenEggsButtonState state);
    void SetUnlockButtonAlpha(float alpha);
    void RefreshButton();

    const std::optional<PlayerLevelScore>& Score() const { return m_playerLevelScore; }
    GoldenEggsButtonState State() const { return m_currentState; }
    bool Locked() const { return m_currentState == GoldenEggsButtonState::Locked; }
    bool Completed() const { return m_currentState == GoldenEggsButtonState::Completed; }
    bool IsMooncake() const { return m_mooncake; }
    bool MooncakeUnlocked() const { return m_mooncakeUnlocked; }
    float MooncakeOverlayFill() const;

    void OnClick() override;
    void OnSelect() override;

private:
    void OnDestroy() override;
    void StartLevel();

    std::optional<PlayerLevelScore> m_playerLevelScore;
    GoldenEggsButtonState m_currentState = GoldenEggsButtonState::Locked;
    Ref<TextLabel> m_levelNumberText;
    Ref<TextLabel> m_mooncakeText;
    Ref<GameObject> m_locked;
    Ref<GameObject> m_unlocked;
    Ref<GameObject> m_star;
    Ref<GameObject> m_rays;
    bool m_mooncake = false;
    Ref<Image> m_mooncakeOverlay;
    bool m_mooncakeUnlocked = false;
};

/// Stands in for the locked last page at the edge of the page before it, for a controller.
class GoldenEggsDummyButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnSelect() override;

private:
    Ref<GoldenEggsButtonSpawner> m_goldenEggSpawner;
};

} // namespace tarnwick
