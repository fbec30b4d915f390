#pragma once

#include "model/ThemeData.h"
#include "model/level/LevelRect.h"
#include "platform/render/Material.h"

namespace tarnwick {

struct Mesh;
class Transform;

/// What the scenery of one level is built with.
struct SceneryStage {
    Ref<Transform> root;
    LevelRect level;
    /// Recolours what is drawn; null leaves it as it was painted.
    MaterialRef palette;
    /// For layers that move.
    MaterialRef scrollMaterial;
    Asset<Mesh> quad;
};

/// A theme's layer once it has passed the level filter.
using BackgroundLayer = LayerData;

/// Makes the objects of a theme's scenery below a stage's root.
namespace BackgroundLayers {

std::vector<BackgroundLayer> LoadLayers(std::string_view levelName, const std::vector<LayerData>& layers);
/// The last layer gets `firstOrder` and each earlier one goes behind it. All stand at height `y`.
void DrawLayers(const SceneryStage& stage, std::span<const BackgroundLayer> layers, std::string_view sortingLayer,
    int firstOrder, float y);
/// The same level name always gives the same arrangement.
void ScatterDecorations(
    const SceneryStage& stage, const std::vector<DecoLayerData>& layers, std::string_view levelName);
/// Gives the group that holds the layer's systems, in the middle of the level.
Ref<Transform> AddParticleLayer(const SceneryStage& stage, const ParticleLayerData& layer, float scale);

} // namespace BackgroundLayers

} // namespace tarnwick
