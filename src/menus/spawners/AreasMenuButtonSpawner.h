#pragma once

#include "menus/episodes/StarFeatherUnlockData.h"
#include "menus/spawners/AreasMenuUIDataSO.h"
#include "menus/spawners/EpisodesButtonSpawner.h"

namespace tarnwick {

class AreasMenuButtonView;

/// Puts the areas on the map, and opens each with an animation when the player first has the stars for it.
class AreasMenuButtonSpawner final : public EpisodesButtonSpawner {
public:
    void Describe(Fields& fields) override;

    /// The space area counts the mirror worlds too.
    static StarFeatherUnlockData ProgressIn(AreaType area);
    /// The player's stars that count towards the area, and those that open it. Both are 0 for the first area.
    static int CurrentUnlockStars(AreaType area);
    static int StarsToUnlock(AreaType area);
    static AreasMenuButtonData CreateAreasMenuButtonData(const AreasMenuUIData& area);

    /// True while the area is open, has no stars yet and has not shown its opening to this profile.
    static bool ShouldPlayUnlockAnimation(AreaType area);
    static bool IsAnimationPlayed(AreaType area);
    static void SetAnimationPlayed(AreaType area, bool played);

    void UpdateButtonViews();

private:
    void BuildTiles(const EpisodesState& state, const LevelScores& scores) override;
    void SpawnButtons();
    void LinkButtons() const;
    Ref<Button> NeighbourOf(const AreasMenuUIData& area, Vec2 direction) const;
    Ref<AreasMenuButtonView> ViewOf(AreaType area) const;
    Routine UnlockAnimationRoutine();

    Asset<AreasMenuUIDataSO> m_uiDataSO;
    std::vector<Ref<AreasMenuButtonView>> m_areaButtons;
    bool m_isUnlocking = false;
};

} // namespace tarnwick
