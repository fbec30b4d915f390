#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

namespace tarnwick {

class Fields;

/// What may stand in the spawn slots of one kind.
struct LevelSpawnSlot {
    enum class SpawnType { Template, Fragment, None };

    struct Spawnable {
        void Describe(Fields& fields);
        /// A copy whose name, for a fragment, is its resource path in the folder `prefix`.
        Spawnable Resolve(const std::string& prefix) const;

        /// A block's template or a level fragment.
        std::string Name;
        SpawnType Type = SpawnType::Template;
        int Weight = 0;
        /// How much its blocks count towards the star limits.
        float ScoreMultiplier = 1.0f;
        int ExtraVudid = 0;
        std::vector<std::string> BirdPool;
        int RequiredPlayerLevel = 1;
    };

    void Describe(Fields& fields);
    LevelSpawnSlot Flatten(const std::string& prefix) const;

    std::string Identifier;
    /// A sprite's name and a footprint, for tools.
    std::string Icon;
    Vec2 Size;
    std::vector<Spawnable> Choices;
};

/// Caps how often some spawnables appear in one level, all of them together.
struct LevelSpawnLimit {
    void Describe(Fields& fields);

    std::string Name;
    int Limit = 0;
    /// When empty, the limit covers the spawnable called `Name`.
    std::vector<std::string> Identifiers;
};

struct LevelSpawnConfig {
    void Describe(Fields& fields);
    std::vector<LevelSpawnSlot> Flatten() const;

    /// The resource folder of its fragments.
    std::string Path;
    std::vector<LevelSpawnSlot> Slots;
    std::vector<LevelSpawnLimit> Limits;
};

struct LevelSpawnConfigList {
    void Describe(Fields& fields);
    /// Throws `ContentError` when two slots have one identifier.
    OrderedMap<std::string, LevelSpawnSlot> FlatLookup() const;
    std::vector<LevelSpawnLimit> FlatLimits() const;

    std::vector<Asset<LevelSpawnConfig>> Configs;
};

} // namespace tarnwick
