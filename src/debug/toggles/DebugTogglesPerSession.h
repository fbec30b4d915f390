/*
 * Declares the in-memory store that the debug buttons read and write, a map from switch to bool.
 */
#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/OrderedMap.h"

namespace tarnwick {

/// The developers' switches. All are off at the start, and none is stored.
class DebugTogglesPerSession final : public Singleton<DebugTogglesPerSession> {
public:
    // Values follow the order of the list, so AutoScope is 0 and HideHUD is 4, and an entry
    // inserted in the middle renumbers those after it. A value-initialised type, as in a
    // DebugToggleButton without a configured toggleType, means AutoScope.
    enum class DebugToggleType {
        AutoScope,
        UnlockAllSlings,
        UnlimitedPowerups,
        ShowFPS,
        HideHUD,
        IngameDebugButtons,
        VisualizeDamagedBlocks,
        UnlockTournaments,
        UnlockEpisodes,
        UnlocksEagleIsland,
        UnlockSpecialEpisode,
        UnlockLevels,
        DebugAchievements,
        VSync,
        FixedFrames,
        VevizevurShortCooldown,
        ZephrokPointScores,
        ShowScoreLimits,
        UnlimitedSardines,
        CanShowTimeScaleSlider,
        UnlockGoldenEggs,
        UnlockCompetition,
        UnlockCarnival,
        GravityControl,
        UnlockSpaceAreaEpisode,
        EagleShortCooldown,
        EasyQuestObjectives,
        BeakImpact2UnlockTime,
        EnableAllCostumesAndAvatars,
        MirrorWorldEffect,
        QuickSettle,
        UnlockDadaruRavude,
        UnlockSkarra,
        UnlockDadaruRavudeRandomLevels,
        ShowRandomLevelPinLabels,
        ShowRandomLevelDebugInfo,
        AllVudidForDraft,
        EnableLevelUpButton,
    };

    bool GetDebugToggleState(DebugToggleType type) const;
    // The first write to a switch creates its entry; later writes replace the value.
    void SetDebugToggle(DebugToggleType type, bool active) { m_toggles[type] = active; }
    void ToggleState(DebugToggleType type);

private:
    // Holds only switches that have been set, so a missing entry and a stored false read the same.
    OrderedMap<DebugToggleType, bool> m_toggles;
};

using DebugToggleType = DebugTogglesPerSession::DebugToggleType;

} // namespace tarnwick
