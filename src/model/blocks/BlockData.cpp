/*
 * Names every field of a block's record for the engine, from the root record down through the
 * nested ones for sprites, physics, birds, slingshots, fields and explosions. Each nested record
 * has its own Describe, and the root adds it as a single field. The header's promise that a block
 * can be copied as a value rests on this list being complete, so a member added to a record must
 * also be added here. The strings are the content's keys and do not follow a renamed member.
 */
#include "model/blocks/BlockData.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void BlockData::SpriteData::Describe(Fields& fields)
{
    fields.Add("z_order", z_order);
    fields.Add("z_layer", z_layer);
}

void BlockData::ParticleData::Describe(Fields& fields)
{
    fields.Add("buffParticles", buffParticles);
    fields.Add("loopingParticles", loopingParticles);
    fields.Add("sortingLayer", sortingLayer);
    fields.Add("sortingOrder", sortingOrder);
}

// Friction and bounciness are optional, so an unset value stays distinct from an explicit 0.
// Angular damping is a plain float whose 0 already has a meaning of its own, so it cannot express
// a true zero.
void BlockData::MaterialData::Describe(Fields& fields)
{
    fields.Add("collision", collision);
    fields.Add("collider", collider);
    fields.Add("angularDamping", angularDamping);
    fields.Add("friction", friction);
    fields.Add("bounciness", bounciness);
    fields.Add("disableBirdPassThrough", disableBirdPassThrough);
    fields.Add("preventBirdCollisionState", preventBirdCollisionState);
    fields.Add("invisible", invisible);
    fields.Add("ignoreExplosion", ignoreExplosion);
    fields.Add("ignoreExplosionDamage", ignoreExplosionDamage);
    fields.Add("useLegacyCollisionPath", useLegacyCollisionPath);
}

void BlockData::BirdData::Describe(Fields& fields)
{
    fields.Add("slingshotLaunchForce", slingshotLaunchForce);
    fields.Add("slingshotSpinVelocity", slingshotSpinVelocity);
    fields.Add("orientationBehaviour", orientationBehaviour);
    fields.Add("flightParticle", flightParticle);
    fields.Add("specialParticle", specialParticle);
    fields.Add("spawnOffset", spawnOffset);
    fields.Add("removeDelay", removeDelay);
    fields.Add("radiusForSlingshot", radiusForSlingshot);
}

// The three numbers at the top are optional and can be left unset, while the animation, burst and
// particle names are plain strings, for which empty is the default.
void BlockData::SlingshotData::Describe(Fields& fields)
{
    fields.Add("birdBouncinessOverride", birdBouncinessOverride);
    fields.Add("power", power);
    fields.Add("rubberOffset", rubberOffset);
    fields.Add("activationAnimation", activationAnimation);
    fields.Add("activationBurst", activationBurst);
    fields.Add("particleEffect", particleEffect);
    fields.Add("birdCollisionExtraParticle", birdCollisionExtraParticle);
    fields.Add("factors", factors);
}

// Gravity is given as a pair of bounds rather than one value, and both default to 0.
void BlockData::SensorData::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("minGravity", minGravity);
    fields.Add("maxGravity", maxGravity);
    fields.Add("collisionMask", collisionMask);
    fields.Add("fieldCollapse", fieldCollapse);
    fields.Add("collapseMultiplier", collapseMultiplier);
}

void BlockData::BirdQuakeData::Describe(Fields& fields)
{
    fields.Add("duration", duration);
}

// The three lists hold different record types, for damage, velocity and growth, so an entry cannot
// be moved from one to another unchanged.
void BlockData::SuperSeedData::Describe(Fields& fields)
{
    fields.Add("damageMultiplierOverrides", damageMultiplierOverrides);
    fields.Add("velocityMultiplierOverrides", velocityMultiplierOverrides);
    fields.Add("growthFactors", growthFactors);
}

// All seven values are optional: a force left unset is not the same as a force of 0, and code that
// reads them has to check for a value first.
void BlockData::ExplosionDefinition::Describe(Fields& fields)
{
    fields.Add("explosionRadius", explosionRadius);
    fields.Add("explosionForce", explosionForce);
    fields.Add("explosionDamageRadius", explosionDamageRadius);
    fields.Add("explosionDamage", explosionDamage);
    fields.Add("explosionTimer", explosionTimer);
    fields.Add("appliedForce", appliedForce);
    fields.Add("explosionAngle", explosionAngle);
}

void BlockData::ParticleDefinition::Describe(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("amount", amount);
}

void BlockData::ExplosionData::Describe(Fields& fields)
{
    // The numbers sit one level down in their own record, so content nests them under
    // "definition", beside the particles and the sound.
    fields.Add("definition", definition);
    fields.Add("particles", particles);
    fields.Add("sound", sound);
}

// The first three keys carry the m_ prefix because they repeat the member names exactly; dropping
// it from a string would stop matching content that uses it.
void BlockData::WerepigData::Describe(Fields& fields)
{
    fields.Add("m_werepigAdditionalTransitionSprites", m_werepigAdditionalTransitionSprites);
    fields.Add("m_werepigDamageSprites", m_werepigDamageSprites);
    fields.Add("m_werepigInflatedSprite", m_werepigInflatedSprite);
    fields.Add("werepigSoundID", werepigSoundID);
}

// Every timing and speed here is optional, so a dive that sets only drillTime leaves the other six
// without a value rather than at 0.
void BlockData::TornadoDiveDefinition::Describe(Fields& fields)
{
    fields.Add("slowMotionTime", slowMotionTime);
    fields.Add("increaseAccelerationTime", increaseAccelerationTime);
    fields.Add("startSlowMotion", startSlowMotion);
    fields.Add("acceleratedSlowMotion", acceleratedSlowMotion);
    fields.Add("drillVelocity", drillVelocity);
    fields.Add("drillStartDelay", drillStartDelay);
    fields.Add("drillTime", drillTime);
}

void BlockData::Describe(Fields& fields)
{
    fields.Add("blockId", blockId);
    fields.Add("scale", scale);
    fields.Add("materialName", materialName);
    fields.Add("group", group);
    fields.Add("groupIndex", groupIndex);
    // Both scores are optional, so a score of 0 can be told apart from one that was not given.
    fields.Add("destroyedScoreInc", destroyedScoreInc);
    fields.Add("damageScore", damageScore);
    fields.Add("scoreGradient", scoreGradient);
    fields.Add("specialty", specialty);
    fields.Add("tutorialInfo", tutorialInfo);
    fields.Add("levelGoal", levelGoal);
    fields.Add("ignoreOutofBounds", ignoreOutofBounds);
    fields.Add("attackedFromStart", attackedFromStart);
    fields.Add("isPersistent", isPersistent);
    fields.Add("definitionFrozen", definitionFrozen);
    // The effects frozen, fire and radiation each have three fields: a replacement template here,
    // a destroy switch and a list of pieces below. Ghost has only the template. A further effect
    // of the same kind would need a line in each group.
    fields.Add("definitionFire", definitionFire);
    fields.Add("definitionRadiation", definitionRadiation);
    fields.Add("definitionGhost", definitionGhost);
    fields.Add("fakeDestroy", fakeDestroy);
    fields.Add("destroyWhenFrozen", destroyWhenFrozen);
    fields.Add("destroyWhenFire", destroyWhenFire);
    fields.Add("destroyWhenRadiation", destroyWhenRadiation);
    fields.Add("radiationRadius", radiationRadius);
    fields.Add("spawnedObjects", spawnedObjects);
    fields.Add("spawnedObjectsFrozen", spawnedObjectsFrozen);
    fields.Add("spawnedObjectsFire", spawnedObjectsFire);
    fields.Add("spawnedObjectsRadiation", spawnedObjectsRadiation);
    // The two angle fields differ in unit: a quarter turn is about 1.571 in spawnAngles but 90 in
    // spawnAngleOffset, so one must be converted before they are added.
    fields.Add("spawnAngles", spawnAngles);
    fields.Add("spawnAngleOffset", spawnAngleOffset);
    fields.Add("spawnDistance", spawnDistance);
    fields.Add("spawnDefence", spawnDefence);
    // Defaults to 0, which keeps to one of each listed piece; with three names listed and a count
    // of 5, five pieces are picked at random instead.
    fields.Add("spawnRandomCount", spawnRandomCount);
    fields.Add("addMovingSpeedFromParent", addMovingSpeedFromParent);
    fields.Add("playSoundOnBirdCollision", playSoundOnBirdCollision);
    fields.Add("spriteData", spriteData);
    fields.Add("particleData", particleData);
    fields.Add("materialData", materialData);
    fields.Add("birdData", birdData);
    fields.Add("slingshotData", slingshotData);
    fields.Add("sensorData", sensorData);
    fields.Add("birdQuakeData", birdQuakeData);
    fields.Add("superSeedData", superSeedData);
    // The one key that differs from its member's name. Content must say deathExplosion, and a
    // search for explosionData will not find it there.
    fields.Add("deathExplosion", explosionData);
    fields.Add("werepigData", werepigData);
}

} // namespace tarnwick
