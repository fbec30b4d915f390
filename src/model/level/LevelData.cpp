/*
 * Answers questions about a loaded level in world terms, flipping the file's downward y and
 * filling in for missing scores or a missing ground entry. The ground accessors look up the same
 * "ground" entry of the world map and fall back on groundLevel or a scale of 1 without it.
 */
#include "model/level/LevelData.h"

#include "platform/core/Strings.h"

namespace tarnwick {

namespace {

constexpr std::string_view GroundKey = "ground";
constexpr int OutOfReach = std::numeric_limits<int>::max();

} // namespace

bool LevelData::IsControllable(std::string_view name)
{
    // "Extra" rules out only the birds; a name with "ThePig" or "Sardine" counts whatever else it
    // contains.
    return (Strings::Contains(name, "Bird") && !Strings::Contains(name, "Extra")) || Strings::Contains(name, "ThePig")
        || Strings::Contains(name, "Sardine");
}

Rect LevelData::Borders() const
{
    return Rect::FromMinMax({BorderLeft(), BorderGround()}, {BorderRight(), BorderTop()});
}

void LevelData::SetBorders(const Rect& borders)
{
    borderLeft = borders.x;
    borderRight = borders.XMax();
    // The upper edge is stored negated: a world top of 30 becomes -30, which BorderTop turns back
    // into 30.
    borderTop = -borders.YMax();
    borderGround = -borders.y;
}

int LevelData::ScoreGold() const
{
    return scores ? scores->Gold : OutOfReach;
}

int LevelData::ScoreSilver() const
{
    return scores ? scores->Silver : OutOfReach;
}

int LevelData::ScoreBronze() const
{
    return scores ? scores->Bronze : 0;
}

int LevelData::ScoreEagle() const
{
    return scores ? scores->eagleScore : OutOfReach;
}

int LevelData::ScoreHog() const
{
    return scores ? scores->HogScore : OutOfReach;
}

bool LevelData::ExplicitSlingshotPlacement() const
{
    // All zeros and no mirroring means that the level leaves the placement open, so a slingshot
    // put exactly at the origin does not count as placed.
    return slingshotX != 0.0f || slingshotY != 0.0f || slingshotAngle != 0.0f || slingshotMirrored;
}

bool LevelData::HasGround() const
{
    return world.contains(GroundKey);
}

float LevelData::GetGroundLevel() const
{
    const WorldBlock* ground = world.Find(GroundKey);
    // The centre is at -y and the surface half the scaled height above it: y 5 with scaleY 1 gives
    // 10 / 2 - 5 = 0.
    return ground != nullptr ? groundHeight * ground->scaleY / 2.0f - ground->y : groundLevel;
}

float LevelData::GetGroundY() const
{
    const WorldBlock* ground = world.Find(GroundKey);
    // Without an entry groundLevel is the surface, so the centre lies half of the unscaled height,
    // 5 units, below it.
    return ground != nullptr ? -ground->y : groundLevel - groundHeight / 2.0f;
}

Vec2 LevelData::GetGroundScale() const
{
    const WorldBlock* ground = world.Find(GroundKey);
    return {1.0f, ground != nullptr ? ground->scaleY : 1.0f};
}

} // namespace tarnwick
