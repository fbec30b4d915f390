/*
 * Lists the fields of a theme's look for the engine, pairing each member with its name in content.
 * ThemeData is the root: its layer lists hold the smaller records, each of which describes itself,
 * down to the transforms and swing settings inside a decoration layer. The names are plain
 * strings, so renaming a member leaves the content key as it was, and a new member needs a line
 * here as well.
 */
#include "model/ThemeData.h"

#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void LayerData::Describe(Fields& fields)
{
    fields.Add("sprite", sprite);
    fields.Add("scale", scale);
    fields.Add("childScale", childScale);
    fields.Add("parallax", parallax);
    fields.Add("velocity", velocity);
    fields.Add("angularVelocity", angularVelocity);
    fields.Add("looping", looping);
    fields.Add("mirroring", mirroring);
    fields.Add("levelFilter", levelFilter);
}

void DecoTransform::Describe(Fields& fields)
{
    fields.Add("position", position);
    fields.Add("rotation", rotation);
}

void BackAndForthRotation::Describe(Fields& fields)
{
    fields.Add("use", use);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("maxAndMinAngle", maxAndMinAngle);
    fields.Add("flipDirection", flipDirection);
}

// Two of these fields are records with a Describe of their own, so a change to how a decoration
// swings or where it is fixed belongs in BackAndForthRotation or DecoTransform, not here.
void DecoLayerData::Describe(Fields& fields)
{
    fields.Add("sprites", sprites);
    fields.Add("sorting", sorting);
    fields.Add("amount", amount);
    fields.Add("scale", scale);
    fields.Add("scaleVariance", scaleVariance);
    fields.Add("rotation", rotation);
    fields.Add("parallax", parallax);
    fields.Add("velocity", velocity);
    fields.Add("variation", variation);
    fields.Add("randomizeAngle", randomizeAngle);
    fields.Add("mirroring", mirroring);
    fields.Add("backAndForthRotation", backAndForthRotation);
    fields.Add("fixedTransforms", fixedTransforms);
    fields.Add("tintColor", tintColor);
}

// The effect is a Ref to a particle system, whereas the sprites are assets; the two are declared
// differently in the header and should not be swapped for one another.
void ParticleLayerData::Describe(Fields& fields)
{
    fields.Add("effect", effect);
    fields.Add("sprites", sprites);
    fields.Add("sorting", sorting);
    fields.Add("parallax", parallax);
    fields.Add("mirroring", mirroring);
}

void ThemeData::Describe(Fields& fields)
{
    fields.Add("texture", texture);
    fields.Add("backgroundTexture", backgroundTexture);
    fields.Add("texTiling", texTiling);
    fields.Add("texOffset", texOffset);
    fields.Add("color", color);
    fields.Add("groundColor", groundColor);
    fields.Add("ropeColor", ropeColor);
    fields.Add("dimmingColor", dimmingColor);
    fields.Add("useWaterBackground", useWaterBackground);
    fields.Add("waterBackgroundTopColor", waterBackgroundTopColor);
    fields.Add("waterBackgroundBottomColor", waterBackgroundBottomColor);
    fields.Add("ropeDestructionParticles", ropeDestructionParticles);
    fields.Add("ropeDecorations", ropeDecorations);
    fields.Add("palette", palette);
    // The four layer lists use three record types: background and foreground share LayerData, so a
    // field added to that record appears in both.
    fields.Add("backgroundLayers", backgroundLayers);
    fields.Add("foregroundLayers", foregroundLayers);
    fields.Add("decorationLayers", decorationLayers);
    fields.Add("particleLayers", particleLayers);
}

} // namespace tarnwick
