#pragma once

#include "model/level/CameraData.h"
#include "model/level/LevelDataJoint.h"
#include "model/level/WorldBlock.h"
#include "platform/core/OrderedMap.h"

#include <compare>

namespace tarnwick {

/// Compared number by number: 0.9 < 0.10 < 1.0.
struct LevelFormatVersion {
    int major = 1;
    int minor = 0;

    auto operator<=>(const LevelFormatVersion&) const = default;
};

enum class BorderType { Kill, Physical, Bouncy };
enum class LevelType { Default, MissileCommander, MultiStageFirst, MultiStageInterim, MultiStageLast, Egghunt };
enum class SlingType { Default, Ballista, SlingshotRosk };

/// A place for a bird that the model generates, in the conventions of `WorldBlock`.
struct DynamicBirdPositionData {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int z_order = 0;

    bool operator==(const DynamicBirdPositionData&) const = default;
};

struct StarScoreLimits {
    int Gold = 0;
    int Silver = 0;
    int Bronze = 0;
    int eagleScore = 0;
    int HogScore = 0;

    bool operator==(const StarScoreLimits&) const = default;
};

struct LevelParticles {
    struct Settings {
        /// Above 0 it sets every effect's density; 20 is normal.
        float amount = 0.0f;

        bool operator==(const Settings&) const = default;
    };

    /// The names of ambient effect templates.
    std::vector<std::string> particles;
    std::optional<Settings> settingsFrame;

    bool operator==(const LevelParticles&) const = default;
};

struct Water {
    float waterLevel = 0.0f;

    bool operator==(const Water&) const = default;
};

/// Offsets and scales of the foreground, middle-ground and background layers.
struct ThemeOffsets {
    float fg1y = 0.0f;
    float fg2y = 0.0f;
    float fg3y = 0.0f;
    float mg1y = 0.0f;
    float mg2x = 0.0f;
    float mg2y = 0.0f;
    float mg3y = 0.0f;
    float bg1y = 0.0f;
    float bg2x = 0.0f;
    float bg2y = 0.0f;
    float bg1s = 1.0f;
    float bg2s = 1.0f;
    float mg1s = 1.0f;
    float mg2s = 1.0f;
    float mg3s = 1.0f;

    bool operator==(const ThemeOffsets&) const = default;
};

/// A level file (docs/levels.md). The members are as the file has them, with y down; the accessors give world values.
/// A map, list or text that the file leaves out is empty.
struct LevelData {
    static constexpr LevelFormatVersion Version_0_9{0, 9};
    static constexpr LevelFormatVersion Version_0_10{0, 10};
    static constexpr LevelFormatVersion Version_1_0{1, 0};
    static constexpr LevelFormatVersion Version_1_1{1, 1};
    static constexpr LevelFormatVersion Version_1_2{1, 2};
    static constexpr LevelFormatVersion Version_1_3{1, 3};
    static constexpr LevelFormatVersion LatestVersion = Version_1_3;
    static constexpr float groundHeight = 10.0f;

    LevelFormatVersion version;
    std::optional<CameraDataRoot> birdCameraData;
    std::optional<CameraDataRoot> castleCameraData;
    std::vector<DynamicBirdPositionData> dynamicBirdSpawnPositions;
    OrderedMap<std::string, WorldBlock> themeSprites;
    OrderedMap<std::string, WorldBlock> world;
    OrderedMap<std::string, LevelDataJoint> joints;
    OrderedMap<std::string, SpawnSlot> slots;
    BorderType borderType = BorderType::Kill;
    float borderLeft = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    float borderGround = 0.0f;
    std::optional<StarScoreLimits> scores;
    float slingshotX = 0.0f;
    float slingshotY = 0.0f;
    float slingshotAngle = 0.0f;
    bool slingshotMirrored = false;
    float groundLevel = 0.0f;
    float worldGravity = 0.0f;
    float gravityForceMultiplier = 0.0f;
    float waterForceMultiplier = 0.0f;
    int sardineCans = 0;
    std::optional<LevelParticles> levelParticles;
    std::optional<Water> water;
    std::optional<ThemeOffsets> themeOffsets;
    std::string theme;
    LevelType levelType = LevelType::Default;
    SlingType slingType = SlingType::Default;
    /// The controllable entries, which loading takes out of `world`.
    OrderedMap<std::string, WorldBlock> Vudid;

    /// Whether an entry of "world" with that key is a projectile.
    static bool IsControllable(std::string_view name);

    LevelFormatVersion LevelVersion() const { return version; }
    /// A fragment has no cameras; asking it for one throws.
    const CameraData& BirdCamera() const { return birdCameraData.value().ipad; }
    const CameraData& CastleCamera() const { return castleCameraData.value().ipad; }

    float BorderLeft() const { return borderLeft; }
    float BorderRight() const { return borderRight; }
    float BorderTop() const { return -borderTop; }
    float BorderGround() const { return -borderGround; }
    Rect Borders() const;
    void SetBorders(const Rect& borders);

    /// Without "scores" every limit but bronze is out of reach.
    int ScoreGold() const;
    int ScoreSilver() const;
    int ScoreBronze() const;
    int ScoreEagle() const;
    int ScoreHog() const;
    int SardineCans() const { return std::max(sardineCans, 1); }

    float SlingshotX() const { return slingshotX; }
    float SlingshotY() const { return -slingshotY; }
    float SlingshotAngle() const { return -slingshotAngle; }
    bool SlingshotMirrored() const { return slingshotMirrored; }
    bool ExplicitSlingshotPlacement() const;

    bool HasGround() const;
    /// The world y of the ground's surface.
    float GetGroundLevel() const;
    /// The world y of the ground's centre.
    float GetGroundY() const;
    Vec2 GetGroundScale() const;

    bool operator==(const LevelData&) const = default;
};

} // namespace tarnwick
