#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <set>
#include <string_view>
#include <vector>

namespace tarnwick {

class BossPortalClamityPortal;
class IBird;

/// One phase of the portal boss: its number, its level number in the episode (counted from 1) and the phases that
/// may follow it, in this order.
struct PortalClamityPhase {
    int Level = 0;
    int LevelIndex = 0;
    std::vector<int> Neighbors;
};

enum class PortalClamityPortalColor { Purple = 0, Green = 1, Cyan = 2, Blue = 3, Red = 4, Yellow = 5 };

/// The phase graph of the portal boss and the run through it. When a phase is won, a portal opens beside the slingshot
/// for each phase that may follow, and the one a bird enters is played next. A phase is offered once a run, and only
/// when a way to the last phase is still open through phases not yet played. The state is the game's, not a level's:
/// it outlives every stage of the run.
class BossPortalClamityMechanic final {
public:
    static constexpr std::string_view BossEndOfLevelPortalName = "BOSS_CLAM_PORTAL";
    static constexpr std::string_view BossDummyObjectNames[] = {"BOSS_PORTAL_CLAMITY_DUMMY_OBJECT_1",
        "BOSS_PORTAL_CLAMITY_DUMMY_OBJECT_2", "BOSS_PORTAL_CLAMITY_DUMMY_OBJECT_3",
        "BOSS_PORTAL_CLAMITY_DUMMY_OBJECT_4", "BOSS_PORTAL_CLAMITY_DUMMY_OBJECT_5"};
    static constexpr int FirstPhase = 1;
    static constexpr int LastPhase = 9;

    /// The phase table, in phase order.
    static const std::vector<PortalClamityPhase>& Levels();

    /// Starts a new run at the first phase.
    static void CompleteReset();
    static void SubscribeEvents();
    static void Unsubscribe();
    /// Undoes an unfinished choice when a stage is left or restarted; the portals call it as they go.
    static void LevelReset();
    /// After a stage was loaded: a stage other than the first continues the run.
    static void LevelLoaded();
    static void ContinuedToNextLevel();
    /// Records the choice of the phase with that level number and closes the open portals one after another.
    static void NextBossLevelSelected(int levelIndex);

    static int GetNextLevelIndex();
    static bool CanPlayerContinueToNextLevel();
    static bool AreEndOfLevelPortalsSpawned();
    static int GetTotalVisitedLevels();

    /// Opens a portal at a dummy block for each phase on offer, in phase order; with no dummy at all, one phase on
    /// offer is chosen at once.
    static void SpawnEndOfLevelPortals();
    /// The level numbers on offer, in phase order.
    static std::vector<int> GetAvailablePortalLevels();
    static bool WouldCreateSoftLock(int targetLevelNumber);
    static bool CanReachEnd(int fromLevel, std::set<int>& visited);
    static void SpawnPortal(int levelIndex, Vec2 dummyPosition, Vec3 scale);
    static PortalClamityPortalColor GetPortalColor(int fromLevel, int toLevel);
    static void PlayerShotLastBird(Ref<IBird> bird);
    static void SelectNextPhaseRandomly();

    /// The portals of this stage, in spawn order.
    static const std::vector<Ref<BossPortalClamityPortal>>& AllSpawnedPortals();
    /// The level numbers of the phases not yet played in this run.
    static const std::vector<int>& CurrentPossibleLevels();
    /// The phase number of a level number, or 0.
    static int PhaseOf(int levelIndex);
    /// The level number of a phase number, or 0.
    static int LevelIndexOf(int phase);
};

} // namespace tarnwick
