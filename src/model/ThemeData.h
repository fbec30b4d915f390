#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class Fields;
class GameObject;
class Material;
class ParticleSystem;
class Sprite;

/// One strip of scenery behind or in front of a level.
struct LayerData {
    void Describe(Fields& fields);

    Asset<Sprite> sprite;
    float scale = 0.0f;
    Vec2 childScale{1.0f};
    float parallax = 0.0f;
    Vec2 velocity;
    float angularVelocity = 0.0f;
    bool looping = true;
    bool mirroring = false;
    std::vector<std::string> levelFilter;
};

struct DecoTransform {
    void Describe(Fields& fields);

    Vec2 position;
    float rotation = 0.0f;
};

struct BackAndForthRotation {
    void Describe(Fields& fields);

    bool use = false;
    float rotationSpeed = 5.0f;
    float maxAndMinAngle = 30.0f;
    bool flipDirection = false;
};

/// Sprites that are scattered over the background.
struct DecoLayerData {
    void Describe(Fields& fields);

    std::vector<Asset<Sprite>> sprites;
    int sorting = 0;
    int amount = 0;
    float scale = 0.0f;
    float scaleVariance = 0.0f;
    float rotation = 0.0f;
    float parallax = 0.0f;
    Vec2 velocity;
    Vec2 variation;
    bool randomizeAngle = false;
    bool mirroring = false;
    BackAndForthRotation backAndForthRotation;
    std::vector<DecoTransform> fixedTransforms;
    Color tintColor;
};

struct ParticleLayerData {
    void Describe(Fields& fields);

    Ref<ParticleSystem> effect;
    std::vector<Asset<Sprite>> sprites;
    int sorting = 0;
    float parallax = 0.0f;
    bool mirroring = false;
};

/// How a theme looks.
struct ThemeData {
    void Describe(Fields& fields);

    /// The pattern of terrain, and of terrain in the background.
    Asset<Sprite> texture;
    Asset<Sprite> backgroundTexture;
    float texTiling = 0.1f;
    Vec2 texOffset{-0.5f, 0.5f};
    /// The sky.
    Color color = Color::Clear();
    Color groundColor = Color::Clear();
    Color ropeColor{0.706f, 0.388f, 0.247f, 1.0f};
    Color dimmingColor{0.043f, 0.023f, 0.098f, 0.6f};
    bool useWaterBackground = false;
    Color waterBackgroundTopColor{0.0f, 0.1f, 0.3f, 0.5f};
    Color waterBackgroundBottomColor{0.0f, 0.05f, 0.15f, 1.0f};
    Ref<GameObject> ropeDestructionParticles;
    std::vector<Asset<Sprite>> ropeDecorations;
    /// Recolours the background layers and decorations, so that several themes can share a landscape.
    std::shared_ptr<Material> palette;
    std::vector<LayerData> backgroundLayers;
    std::vector<LayerData> foregroundLayers;
    std::vector<DecoLayerData> decorationLayers;
    std::vector<ParticleLayerData> particleLayers;
};

} // namespace tarnwick
