#pragma once

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleValue.h"
#include "platform/render/Sprite.h"

// The settings of a particle system. Content names the members as they are named here; angles are in degrees.
namespace tarnwick {

class Fields;
class Transform;

enum class ParticleSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleMain {
    void Describe(Fields& fields);

    float duration = 1.0f;
    bool loop = false;
    /// A looping system starts as if it had already run for a while.
    bool prewarm = false;
    bool playOnAwake = true;
    ParticleValue startDelay;
    ParticleValue startLifetime = 1.0f;
    ParticleValue startSpeed;
    ParticleValue startSize = 1.0f; ///< The length of the sprite's longer side.
    ParticleValue startRotation;
    ParticleColors startColor;
    float gravity = 0.0f; ///< Downwards, in units a second squared.
    float drag = 0.0f; ///< The rate at which the speed decays, per second.
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
};

struct ParticleBurst {
    void Describe(Fields& fields);

    float time = 0.0f;
    ParticleValue count = 10.0f;
    int cycles = 1;
    float interval = 0.1f;
    float probability = 1.0f;
};

struct ParticleEmission {
    void Describe(Fields& fields);

    bool enabled = true;
    ParticleValue rateOverTime;
    ParticleValue rateOverDistance;
    std::vector<ParticleBurst> bursts;
};

/// A point, circle or sprite sends particles outwards; a box and an edge (along x) send them up.
enum class ParticleShapeType { Point, Circle, Box, Edge, Sprite };

struct ParticleShape {
    struct Start {
        Vec2 position;
        Vec2 direction;
    };

    void Describe(Fields& fields);
    Start Sample(RandomSource& random) const;

    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 1.0f; ///< Of a circle; half the length of an edge.
    float radiusThickness = 1.0f; ///< 0 is the rim of a circle, 1 all of it.
    float arc = 360.0f; ///< Of a point or circle, centred on "up".
    float spread = 0.0f; ///< Directions vary by up to half this to either side.
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f}; ///< Also the size of a box.
    Asset<Sprite> sprite; ///< Particles start where it is opaque.
};

/// Added to each particle's own velocity.
struct ParticleVelocity {
    void Describe(Fields& fields);

    ParticleValue x;
    ParticleValue y;
    ParticleValue radial; ///< Away from the system's origin.
    ParticleValue orbital; ///< Degrees a second round it.
    ParticleSpace space = ParticleSpace::Local;
};

struct ParticleSpeedLimit {
    void Describe(Fields& fields);

    float limit = Infinity;
    float dampen = 1.0f; ///< The share of the excess that is lost in a thirtieth of a second.
};

struct ParticleNoise {
    void Describe(Fields& fields);

    Vec2 strength; ///< Units a second; zero is off.
    float rotation = 0.0f; ///< Degrees a second.
    float frequency = 0.5f;
    float scrollSpeed = 0.3f;
};

/// Which of the sprites a particle shows: one picked at random, all in turn over its life, or at a frame rate.
enum class ParticleSheetMode { Random, Lifetime, Fps };

struct ParticleSheet {
    void Describe(Fields& fields);

    std::vector<Asset<Sprite>> sprites; ///< Without any, a particle is a plain square.
    ParticleSheetMode mode = ParticleSheetMode::Random;
    float fps = 12.0f;
    ParticleValue startFrame;
    Vec2 flip; ///< The shares of particles that are mirrored in x and in y.
    bool alignToVelocity = false; ///< Turns the sprite's x axis along the motion.
    float stretch = 0.0f; ///< Lengthens an aligned particle by this for each unit a second.
};

/// Set from code; what leaves these bounds dies.
struct ParticleLimits {
    struct Circle {
        Vec2 center;
        float radius;
    };

    std::optional<Circle> killOutside; ///< In the world.
    /// A particle dies when it moves out through the plane that faces along the transform's y axis.
    std::vector<Ref<Transform>> killPlanes;
};

} // namespace tarnwick
