/*
 * Ties the members of each record to their key names through one VisitKeys overload per type,
 * picked by the type of the first argument. That argument is never read: the visitor gets pointers
 * to members and applies them to an object of its own, as LevelDataJoint::GetHashCode does with
 * itself. Because the member types differ and only some calls pass Always, a visitor must be
 * generic and accept two arguments as well as three. A member without a line here is passed over
 * by everything that follows the lists, and moving a line changes the order of the written file.
 */
#pragma once

#include "model/level/LevelData.h"

/// The keys of every record of a level file, in the order in which they are written. Reading and writing both follow
/// these lists: `visit` gets each key's name, its member and perhaps `Always`.
namespace tarnwick::LevelKeys {

/// Marks a key that is written even when it holds its default.
inline constexpr bool Always = true;

// Both keys are marked, so a point at the origin is still written in full and not as an empty
// record.
template <class Visit>
void VisitKeys(const PolygonPoint&, Visit&& visit)
{
    visit("x", &PolygonPoint::x, Always);
    visit("y", &PolygonPoint::y, Always);
}

// Alpha comes first. No channel is marked, so one that is missing from a file stands for its
// default.
template <class Visit>
void VisitKeys(const BlockColor&, Visit&& visit)
{
    visit("A", &BlockColor::A);
    visit("R", &BlockColor::R);
    visit("G", &BlockColor::G);
    visit("B", &BlockColor::B);
}

// With no key marked, a file names only the overrides that differ from their defaults.
template <class Visit>
void VisitKeys(const BlockOverrides&, Visit&& visit)
{
    visit("destroyedScoreInc", &BlockOverrides::destroyedScoreInc);
    visit("z_order", &BlockOverrides::z_order);
    visit("strength", &BlockOverrides::strength);
    visit("armor", &BlockOverrides::armor);
    visit("defence", &BlockOverrides::defence);
    visit("density", &BlockOverrides::density);
    visit("densityInWater", &BlockOverrides::densityInWater);
    visit("floatability", &BlockOverrides::floatability);
    visit("distance", &BlockOverrides::distance);
    visit("soundId", &BlockOverrides::soundId);
    visit("spawnedObjects", &BlockOverrides::spawnedObjects);
}

template <class Visit>
void VisitKeys(const PulleyDefinition&, Visit&& visit)
{
    visit("motorSpeed", &PulleyDefinition::motorSpeed);
    visit("minLength", &PulleyDefinition::minLength);
    visit("maxLength", &PulleyDefinition::maxLength);
}

// Definition, name and position are written for every entry, the rest only when it differs from
// its default. For the entry called "ground", y and scaleY also decide where LevelData puts the
// surface.
template <class Visit>
void VisitKeys(const WorldBlock&, Visit&& visit)
{
    visit("definition", &WorldBlock::definition, Always);
    visit("name", &WorldBlock::name, Always);
    visit("startNumber", &WorldBlock::startNumber);
    visit("z_order", &WorldBlock::z_order);
    visit("z_layer", &WorldBlock::z_layer);
    visit("x", &WorldBlock::x, Always);
    visit("y", &WorldBlock::y, Always);
    visit("angle", &WorldBlock::angle);
    visit("forceX", &WorldBlock::forceX);
    visit("forceY", &WorldBlock::forceY);
    visit("scaleX", &WorldBlock::scaleX);
    visit("scaleY", &WorldBlock::scaleY);
    visit("mass", &WorldBlock::mass);
    visit("radius", &WorldBlock::radius);
    visit("width", &WorldBlock::width);
    visit("height", &WorldBlock::height);
    visit("gravityScale", &WorldBlock::gravityScale);
    visit("gravitationMinForce", &WorldBlock::gravitationMinForce);
    visit("gravitationMaxForce", &WorldBlock::gravitationMaxForce);
    visit("waterDensityZeroLevel", &WorldBlock::waterDensityZeroLevel);
    visit("points", &WorldBlock::points);
    visit("color", &WorldBlock::color);
    visit("overrides", &WorldBlock::overrides);
    visit("pulley", &WorldBlock::pulley);
}

// Unlike in a WorldBlock, x and y are not marked here, so a slot at the default position is
// written without them.
template <class Visit>
void VisitKeys(const SpawnSlot&, Visit&& visit)
{
    visit("definition", &SpawnSlot::definition, Always);
    visit("name", &SpawnSlot::name, Always);
    visit("x", &SpawnSlot::x);
    visit("y", &SpawnSlot::y);
    visit("angle", &SpawnSlot::angle);
    visit("scaleX", &SpawnSlot::scaleX);
    visit("scaleY", &SpawnSlot::scaleY);
    visit("z_order", &SpawnSlot::z_order);
    visit("z_layer", &SpawnSlot::z_layer);
}

// The bounds are not listed because they follow from these values; after reading, GenerateBounds
// has to run before Left, Top or Rect mean anything. The members are taken as they stand, so a
// camera in world units must go through ConvertFromGameToSerializedCoordinates before it is
// written: a centre of (2, 1) belongs in the file as 40 and -20.
template <class Visit>
void VisitKeys(const CameraData&, Visit&& visit)
{
    visit("px", &CameraData::px, Always);
    visit("py", &CameraData::py, Always);
    // UpdateBounds divides by this value, and its default is 0, so a usable camera has to bring
    // its own.
    visit("sx", &CameraData::sx, Always);
    visit("anchor", &CameraData::anchor, Always);
    visit("stretch", &CameraData::stretch, Always);
}

template <class Visit>
void VisitKeys(const CameraDataRoot&, Visit&& visit)
{
    visit("ipad", &CameraDataRoot::ipad, Always);
}

// All four keys are marked, so each written place has the same shape even when its angle and order
// are 0.
template <class Visit>
void VisitKeys(const DynamicBirdPositionData&, Visit&& visit)
{
    visit("x", &DynamicBirdPositionData::x, Always);
    visit("y", &DynamicBirdPositionData::y, Always);
    visit("angle", &DynamicBirdPositionData::angle, Always);
    visit("z_order", &DynamicBirdPositionData::z_order, Always);
}

template <class Visit>
void VisitKeys(const StarScoreLimits&, Visit&& visit)
{
    visit("Gold", &StarScoreLimits::Gold, Always);
    visit("Silver", &StarScoreLimits::Silver, Always);
    // The one limit that may be left out: ScoreBronze gives 0 for a missing key just as it does
    // for missing scores.
    visit("Bronze", &StarScoreLimits::Bronze);
    visit("eagleScore", &StarScoreLimits::eagleScore, Always);
    visit("HogScore", &StarScoreLimits::HogScore, Always);
}

template <class Visit>
void VisitKeys(const LevelParticles::Settings&, Visit&& visit)
{
    // Marked so that a settings record holding 0 does not come out empty; having one with 0 and
    // having none are different values when levels are compared.
    visit("amount", &LevelParticles::Settings::amount, Always);
}

template <class Visit>
void VisitKeys(const LevelParticles&, Visit&& visit)
{
    visit("particles", &LevelParticles::particles);
    visit("settingsFrame", &LevelParticles::settingsFrame);
}

template <class Visit>
void VisitKeys(const Water&, Visit&& visit)
{
    // Water at level 0 is still water. The level is written even then, while a level without water
    // has no such record at all.
    visit("waterLevel", &Water::waterLevel, Always);
}

// The keys ending in s are scales and default to 1, the others are offsets and default to 0. An
// untouched layer therefore writes nothing, whereas a scale of 0 is written.
template <class Visit>
void VisitKeys(const ThemeOffsets&, Visit&& visit)
{
    visit("fg1y", &ThemeOffsets::fg1y);
    visit("fg2y", &ThemeOffsets::fg2y);
    visit("fg3y", &ThemeOffsets::fg3y);
    visit("mg1y", &ThemeOffsets::mg1y);
    visit("mg2x", &ThemeOffsets::mg2x);
    visit("mg2y", &ThemeOffsets::mg2y);
    visit("mg3y", &ThemeOffsets::mg3y);
    visit("bg1y", &ThemeOffsets::bg1y);
    visit("bg2x", &ThemeOffsets::bg2x);
    visit("bg2y", &ThemeOffsets::bg2y);
    visit("bg1s", &ThemeOffsets::bg1s);
    visit("bg2s", &ThemeOffsets::bg2s);
    visit("mg1s", &ThemeOffsets::mg1s);
    visit("mg2s", &ThemeOffsets::mg2s);
    visit("mg3s", &ThemeOffsets::mg3s);
}

// This list also feeds LevelDataJoint::GetHashCode, so a key added or removed here changes the
// hashes of joints as well as the file.
template <class Visit>
void VisitKeys(const LevelDataJoint&, Visit&& visit)
{
    visit("backAndForth", &LevelDataJoint::backAndForth);
    visit("breakable", &LevelDataJoint::breakable);
    visit("limit", &LevelDataJoint::limit);
    visit("oneWayDestroy", &LevelDataJoint::oneWayDestroy);
    visit("destroyChild", &LevelDataJoint::destroyChild);
    visit("collideConnected", &LevelDataJoint::collideConnected);
    visit("motor", &LevelDataJoint::motor);
    visit("maxDistanceOnly", &LevelDataJoint::maxDistanceOnly);
    // This key and the next default to true, so they show up in a file only as false.
    visit("autoConfigAnchor", &LevelDataJoint::autoConfigAnchor);
    visit("decorate", &LevelDataJoint::decorate);
    visit("end1", &LevelDataJoint::end1, Always);
    visit("end2", &LevelDataJoint::end2, Always);
    visit("name", &LevelDataJoint::name, Always);
    visit("motorSpeed", &LevelDataJoint::motorSpeed);
    visit("maxTorque", &LevelDataJoint::maxTorque);
    visit("breakForce", &LevelDataJoint::breakForce);
    visit("frequency", &LevelDataJoint::frequency);
    visit("dampingRatio", &LevelDataJoint::dampingRatio);
    visit("annihilationTime", &LevelDataJoint::annihilationTime);
    visit("x1", &LevelDataJoint::x1);
    visit("y1", &LevelDataJoint::y1);
    visit("x2", &LevelDataJoint::x2);
    visit("y2", &LevelDataJoint::y2);
    visit("destroyTimer", &LevelDataJoint::destroyTimer);
    visit("distanceToDestroyChild", &LevelDataJoint::distanceToDestroyChild);
    visit("lowerLimit", &LevelDataJoint::lowerLimit);
    visit("axisX", &LevelDataJoint::axisX);
    visit("axisY", &LevelDataJoint::axisY);
    visit("upperLimit", &LevelDataJoint::upperLimit);
    visit("motorSmoothing", &LevelDataJoint::motorSmoothing);
    visit("z_order", &LevelDataJoint::z_order);
    visit("density", &LevelDataJoint::density);
    visit("width", &LevelDataJoint::width);
    // The default of this key and the next is Unset, the lowest float, so 0 is a real value that
    // gets written and only Unset is left out.
    visit("jointAngle", &LevelDataJoint::jointAngle);
    visit("distance", &LevelDataJoint::distance);
    // Marked because the default is no valid type: the enumerators start at 1, and a joint read
    // without this key would have none.
    visit("type", &LevelDataJoint::type, Always);
    visit("coordinateType", &LevelDataJoint::coordinateType, Always);
}

// Vudid has no key. Loading moves the controllable entries there out of the world map, so whatever
// follows this list finds them only if they have been put back into world first.
template <class Visit>
void VisitKeys(const LevelData&, Visit&& visit)
{
    // The default is 1.0 and not the latest version, so the number is written even when it equals
    // that default.
    visit("version", &LevelData::version, Always);
    visit("birdCameraData", &LevelData::birdCameraData);
    visit("castleCameraData", &LevelData::castleCameraData);
    visit("dynamicBirdSpawnPositions", &LevelData::dynamicBirdSpawnPositions);
    visit("themeSprites", &LevelData::themeSprites);
    // World and joints appear even when they are empty, while empty slots and theme sprites are
    // left out.
    visit("world", &LevelData::world, Always);
    visit("joints", &LevelData::joints, Always);
    visit("slots", &LevelData::slots);
    visit("borderType", &LevelData::borderType);
    visit("borderLeft", &LevelData::borderLeft);
    visit("borderRight", &LevelData::borderRight);
    visit("borderTop", &LevelData::borderTop);
    visit("borderGround", &LevelData::borderGround);
    visit("scores", &LevelData::scores);
    visit("slingshotX", &LevelData::slingshotX);
    visit("slingshotY", &LevelData::slingshotY);
    visit("slingshotAngle", &LevelData::slingshotAngle);
    visit("slingshotMirrored", &LevelData::slingshotMirrored);
    visit("groundLevel", &LevelData::groundLevel);
    visit("worldGravity", &LevelData::worldGravity);
    visit("gravityForceMultiplier", &LevelData::gravityForceMultiplier);
    visit("waterForceMultiplier", &LevelData::waterForceMultiplier);
    visit("sardineCans", &LevelData::sardineCans);
    visit("levelParticles", &LevelData::levelParticles);
    visit("water", &LevelData::water);
    visit("themeOffsets", &LevelData::themeOffsets);
    visit("theme", &LevelData::theme);
    visit("levelType", &LevelData::levelType);
    visit("slingType", &LevelData::slingType);
}

} // namespace tarnwick::LevelKeys
