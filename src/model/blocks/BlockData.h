#pragma once

#include "model/blocks/BlockSprites.h"
#include "model/blocks/DamageFactor.h"
#include "model/effects/GradientType.h"

namespace tarnwick {

using NullableFloat = std::optional<float>;
using NullableInt = std::optional<int>;

enum class ColliderType {
    basic,
    eagle,
    staticType,
    bird,
    pig,
    ghost,
    egg,
    invisible,
    portal,
    none,
    glue,
    bubble,
    sensor,
    projectile
};

enum class BirdOrientationBehaviour { Default, None, Slingshot, Rosk };

/// The record of a kind of block, pig, bird, slingshot or gadget.
struct BlockData {
    /// Every member is a value and described, down to the nested records: a block made from a template in a physics
    /// step copies its record at once. A member that is not described, or a `Ref`, would need this taken out.
    static constexpr bool CopiesAsValue = true;

    struct SpriteData {
        int z_order = 0;
        std::string z_layer;

        void Describe(Fields& fields);
    };

    struct ParticleData {
        /// The effects to play at destruction; when empty, all that do not loop.
        std::vector<std::string> buffParticles;
        /// Effects that are attached to the object when it is built, and how they are drawn.
        std::vector<std::string> loopingParticles;
        std::string sortingLayer;
        int sortingOrder = 0;

        void Describe(Fields& fields);
    };

    /// The physics switches of one kind, as against the numbers that a material's kinds share.
    struct MaterialData {
        /// False makes the collider a trigger in the background.
        bool collision = true;
        ColliderType collider = ColliderType::basic;
        /// 0 stands for 1.
        float angularDamping = 0.0f;
        NullableFloat friction;
        NullableFloat bounciness;
        bool disableBirdPassThrough = false;
        bool preventBirdCollisionState = false;
        bool invisible = false;
        bool ignoreExplosion = false;
        bool ignoreExplosionDamage = false;
        bool useLegacyCollisionPath = false;

        void Describe(Fields& fields);
    };

    struct BirdData {
        float slingshotLaunchForce = 0.0f;
        float slingshotSpinVelocity = 0.0f;
        BirdOrientationBehaviour orientationBehaviour = BirdOrientationBehaviour::Default;
        std::string flightParticle;
        std::string specialParticle;
        float spawnOffset = 0.0f;
        float removeDelay = 0.0f;
        float radiusForSlingshot = 0.0f;

        void Describe(Fields& fields);
    };

    struct SlingshotData {
        NullableFloat birdBouncinessOverride;
        NullableFloat power;
        NullableFloat rubberOffset;
        std::string activationAnimation;
        std::string activationBurst;
        std::string particleEffect;
        std::string birdCollisionExtraParticle;
        std::vector<DamageFactor::DamageMultiplier> factors;

        void Describe(Fields& fields);
    };

    /// The settings of a gravity or water field.
    struct SensorData {
        std::string type;
        float minGravity = 0.0f;
        float maxGravity = 0.0f;
        std::string collisionMask;
        /// The object takes the gravity field attached to it along when it is destroyed.
        bool fieldCollapse = false;
        float collapseMultiplier = 0.0f;

        void Describe(Fields& fields);
    };

    struct BirdQuakeData {
        float duration = 0.0f;

        void Describe(Fields& fields);
    };

    /// Each list is keyed by bird.
    struct SuperSeedData {
        std::vector<DamageFactor::DamageMultiplier> damageMultiplierOverrides;
        std::vector<DamageFactor::VelocityMultiplier> velocityMultiplierOverrides;
        std::vector<DamageFactor::SimpleMultiplier> growthFactors;

        void Describe(Fields& fields);
    };

    struct ExplosionDefinition {
        NullableFloat explosionRadius;
        NullableFloat explosionForce;
        NullableFloat explosionDamageRadius;
        NullableFloat explosionDamage;
        NullableFloat explosionTimer;
        NullableFloat appliedForce;
        NullableFloat explosionAngle;

        void Describe(Fields& fields);
    };

    struct ParticleDefinition {
        std::string name;
        int amount = 0;

        void Describe(Fields& fields);
    };

    struct ExplosionData {
        ExplosionDefinition definition;
        std::vector<ParticleDefinition> particles;
        std::string sound;

        void Describe(Fields& fields);
    };

    struct WerepigData {
        std::vector<AdditionalSprite> m_werepigAdditionalTransitionSprites;
        std::vector<DamageSprite> m_werepigDamageSprites;
        Asset<Sprite> m_werepigInflatedSprite;
        std::string werepigSoundID;

        void Describe(Fields& fields);
    };

    struct TornadoDiveDefinition {
        NullableFloat slowMotionTime;
        NullableFloat increaseAccelerationTime;
        NullableFloat startSlowMotion;
        NullableFloat acceleratedSlowMotion;
        NullableFloat drillVelocity;
        NullableFloat drillStartDelay;
        NullableFloat drillTime;

        void Describe(Fields& fields);
    };

    std::string blockId;
    /// When not 0, the scale of the child "View".
    float scale = 0.0f;
    /// The key into damage tables. "immovable" or "noCollision" in it makes the body static.
    std::string materialName;
    std::string group;
    int groupIndex = 0;
    NullableInt destroyedScoreInc;
    /// The material's strength when unset.
    NullableInt damageScore;
    GradientType scoreGradient = GradientType::Block;
    std::string specialty;
    std::string tutorialInfo;
    bool levelGoal = false;
    bool ignoreOutofBounds = false;
    /// The level's own attackers go for it from the start, as missile pigs go for the clams and bombs for the towns:
    /// its loss before the first shot is the fight, not a level that moves at rest.
    bool attackedFromStart = false;
    /// Stays in play after it is destroyed.
    bool isPersistent = false;

    // The templates that replace the object under an effect.
    std::string definitionFrozen;
    std::string definitionFire;
    std::string definitionRadiation;
    std::string definitionGhost;
    /// The first destruction only hides the object.
    bool fakeDestroy = false;
    bool destroyWhenFrozen = false;
    bool destroyWhenFire = false;
    bool destroyWhenRadiation = false;
    float radiationRadius = 0.0f;

    // The pieces that the object splits into.
    std::vector<std::string> spawnedObjects;
    std::vector<std::string> spawnedObjectsFrozen;
    std::vector<std::string> spawnedObjectsFire;
    std::vector<std::string> spawnedObjectsRadiation;
    /// In radians; without them the pieces are spread evenly.
    std::vector<float> spawnAngles;
    /// In degrees.
    float spawnAngleOffset = 0.0f;
    float spawnDistance = 0.0f;
    /// The object's own defence in its first moments.
    float spawnDefence = 0.0f;
    /// When not 0, this many pieces are picked at random in place of one of each.
    int spawnRandomCount = 0;
    bool addMovingSpeedFromParent = false;

    bool playSoundOnBirdCollision = false;
    SpriteData spriteData;
    ParticleData particleData;
    MaterialData materialData;
    BirdData birdData;
    SlingshotData slingshotData;
    SensorData sensorData;
    BirdQuakeData birdQuakeData;
    SuperSeedData superSeedData;
    /// "deathExplosion" in content.
    ExplosionData explosionData;
    WerepigData werepigData;

    void Describe(Fields& fields);
};

} // namespace tarnwick
