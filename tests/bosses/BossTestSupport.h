#pragma once

#include "bosses/BossHammerHandler.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

/// Every boss level, each stage of the staged fights that their tests fight alone among them.
inline constexpr std::array<const char*, 23> BossLevels = {
    "Levels/AcornMoons/LevelBossTheme1",
    "Levels/FrostRings/LevelBossTheme2",
    "Levels/FrostRings/LevelBossEggspansionTheory",
    "Levels/PuddingNebula/Theme10_level_13",
    "Levels/OrchardOrbit/LevelBossTheme4",
    "Levels/RustyDunes/T5_Boss",
    "Levels/OrchardOrbit/T6_Boss",
    "Levels/PuddingNebula/T7_Boss",
    "Levels/RustyDunes/Vareradudez_level_30",
    "Levels/VoziDereve/level_Miner20",
    "Levels/VoziDereve/level_Miner40",
    "Levels/WindmillHills/Level_MSM2_30",
    "Levels/WindmillHills/MSM3_level_45",
    "Levels/PantryRaid/Pipeout_level_45",
    "Levels/PantryRaid/TheHeist_level_30",
    "Levels/PuddingNebula/Zizarerud_Boss_level",
    "Levels/LanternHollow/Caves_level_45",
    "Levels/EyrieCrags/Icefive_level_boss",
    "Levels/WindmillHills/Zivoredez_level_boss",
    "Levels/RustyDunes/Quavrix_boss",
    "Levels/WindmillHills/FlyingRiroreva_boss",
    "Levels/MoonlightMayhem/MoonlightMayham_Level_BossP2",
    "Levels/LanternHollow/SilentFlight_Level_Boss",
};

/// The stages of the fights played over several levels in a row, each a boss stage of its own.
inline constexpr std::array<const char*, 15> StagedBossLevels = {
    "Levels/MoonlightMayhem/MoonlightMayham_Level_BossP1",
    "Levels/DangerZone/level_FinalBossPart1",
    "Levels/DangerZone/level_FinalBossPart2",
    "Levels/DangerZone/level_FinalBossPart3",
    "Levels/DangerZone/level_FinalBossPart4",
    "Levels/DangerZone/level_FinalBossPart5",
    "Levels/PortalClamity/PortalClamity_level_multiphase_01",
    "Levels/PortalClamity/PortalClamity_level_multiphase_02",
    "Levels/PortalClamity/PortalClamity_level_multiphase_03",
    "Levels/PortalClamity/PortalClamity_level_multiphase_04",
    "Levels/PortalClamity/PortalClamity_level_multiphase_05",
    "Levels/PortalClamity/PortalClamity_level_multiphase_06",
    "Levels/PortalClamity/PortalClamity_level_multiphase_07",
    "Levels/PortalClamity/PortalClamity_level_multiphase_08",
    "Levels/PortalClamity/PortalClamity_level_multiphase_09",
};

/// Every boss stage: the boss levels and each stage of the staged fights.
inline std::vector<const char*> BossStages()
{
    std::vector<const char*> stages(BossLevels.begin(), BossLevels.end());
    stages.insert(stages.end(), StagedBossLevels.begin(), StagedBossLevels.end());
    return stages;
}

/// A table row's name: the level's file name.
inline std::string BossLevelName(const testing::TestParamInfo<const char*>& level)
{
    return std::filesystem::path(level.param).filename();
}

/// The point `distance` straight below the lowest point of a block's collider, where a hammer aimed from below meets
/// it first.
inline Vec2 BelowBlock(const Ref<BlockObject>& block, float distance)
{
    const Vec2 bottom = block->BlockCollider()->ClosestPoint(block->Position() - Vec2(0.0f, 100.0f));
    return bottom - Vec2(0.0f, distance);
}

/// A point that the hammer's own measure puts exactly `distance` from the boss, looked for beside the block on every
/// side, if one lies among the floats there: a blow there counts only if the rim of the reach counts. A closest point
/// is only as close as its collider's skin and float sums allow, so `BelowBlock` lands a little inside the rim, and on
/// some sides the measure steps over the exact value.
inline std::optional<Vec2> OnTheRim(const BossHammerHandler& hammer, const Ref<BlockObject>& block, float distance)
{
    constexpr int Sides = 16;
    constexpr int Halvings = 64;
    constexpr int Steps = 16;
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(side) / Sides;
        const Vec2 away(std::cos(angle), std::sin(angle));
        const Vec2 near = block->BlockCollider()->ClosestPoint(block->Position() + away * 100.0f) + away * distance;
        // The measure passes `distance` within a unit of `near` along `away`.
        float inside = -1.0f;
        float outside = 1.0f;
        for (int halving = 0; halving < Halvings; ++halving) {
            const float middle = (inside + outside) / 2.0f;
            (hammer.BossDistance(near + away * middle) <= distance ? inside : outside) = middle;
        }
        // The floats next to the crossing, in both coordinates.
        const Vec2 crossing = near + away * inside;
        const float stepX = std::nextafter(crossing.x, std::numeric_limits<float>::infinity()) - crossing.x;
        const float stepY = std::nextafter(crossing.y, std::numeric_limits<float>::infinity()) - crossing.y;
        for (int y = -Steps; y <= Steps; ++y) {
            for (int x = -Steps; x <= Steps; ++x) {
                const Vec2 point(
                    crossing.x + static_cast<float>(x) * stepX, crossing.y + static_cast<float>(y) * stepY);
                if (hammer.BossDistance(point) == distance) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace tarnwick
