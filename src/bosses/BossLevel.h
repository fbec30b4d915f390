#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// What every boss component is besides a component: it sits on the invisible logic block of its level, or on the
/// boss's own block, and names what the level must hold for it. The content checker fails a level that lacks any of
/// it, naming the level and the block.
class IBossLevel {
public:
    /// A block the level places under `block`, whose template must hold a part named `child` (any name when empty)
    /// that carries a component of the type `component` (any when empty): at least one, or exactly `count` of them.
    /// The block itself counts as one of its parts. With `ofKind`, `block` is a kind rather than a name, and every
    /// block whose kind holds it must meet this, for a boss that finds those blocks by their kind.
    struct RequiredChild {
        std::string block;
        std::string child;
        std::string component = {};
        int count = 0;
        bool ofKind = false;
    };
    /// A particle effect that the boss picks by its name from the effects of a block's definition: of the block the
    /// level places under `block`, or of the boss's own block when `block` is empty. With `ofKind`, `block` is a kind,
    /// whose template must list the effect whether the level places one or not.
    struct RequiredEffect {
        std::string block;
        std::string effect;
        bool ofKind = false;
    };

    virtual ~IBossLevel() = default;

    /// The scene-object names that the boss looks up, each of them required.
    virtual std::vector<std::string> RequiredBlockNames() const = 0;
    /// For each of these, the level places at least one block whose kind holds it.
    virtual std::vector<std::string> RequiredBlockKinds() const { return {}; }
    virtual std::vector<RequiredChild> RequiredChildren() const { return {}; }
    virtual std::vector<RequiredEffect> RequiredEffects() const { return {}; }
    /// Named blocks that must have armour, from their kind's material or the level's own value.
    virtual std::vector<std::string> ArmouredBlocks() const { return {}; }
    /// Kinds the boss creates during the fight, each of which must exist.
    virtual std::vector<std::string> SpawnedBlockKinds() const { return {}; }
    /// Methods that the clips on the boss component's own object must call, or the fight stalls.
    virtual std::vector<std::string> RequiredClipCalls() const { return {}; }
};

} // namespace tarnwick
