#pragma once

#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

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

} // namespace tarnwick
