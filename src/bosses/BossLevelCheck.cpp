/*
 * Compares what each boss says it needs with what a level and the block templates hold.
 * BossCatalog::Read goes through the checked templates once, noting where each kind lives and
 * copying the needs of every boss component it meets. BossLevelFaults then takes one level and one
 * boss's needs and returns a sentence for each need that is not met. Kinds are matched in lower
 * case throughout, whereas block, child, effect and method names must match exactly.
 */
#include "bosses/BossLevelCheck.h"

#include "model/blocks/BlockDefinition.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/content/ContentCheck.h"
#include "platform/core/Strings.h"
#include "platform/scene/Templates.h"

#include <algorithm>
#include <set>

namespace tarnwick {
namespace {

// "Blocks/KingPig.large.asset" gives "kingpig": the folders go, then everything from the first dot
// on. Without a slash, rfind returns npos and adding 1 wraps to 0, so the whole path is kept;
// without a dot the whole stem is.
std::string KindOf(const std::string& path)
{
    const std::string stem = path.substr(path.rfind('/') + 1);
    return Strings::ToLower(stem.substr(0, stem.find('.')));
}

bool Carries(const GameObject& object, std::string_view component)
{
    return component.empty() || std::ranges::any_of(object.Components(), [&](const auto& own) {
        // Compares the object's actual type, so a component derived from the wanted one does not
        // match under its base's name.
        return own && TypeName(typeid(*own)) == component;
    });
}

/// The parts of the template (itself among them) that match what is asked for.
int CountParts(const Ref<Transform>& root, const IBossLevel::RequiredChild& required, bool isRoot = true)
{
    const GameObject& object = *root->GetGameObject();
    // The block itself counts only where no name is asked for.
    const bool named = required.child.empty() || (!isRoot && object.Name() == required.child);
    int count = named && Carries(object, required.component) ? 1 : 0;
    // The whole hierarchy is counted, not just direct children: a part named "Eye" nested within
    // another "Eye" makes two.
    for (const Ref<Transform>& child : root->Children()) {
        count += CountParts(child, required, false);
    }
    return count;
}

std::string Wanted(const IBossLevel::RequiredChild& required)
{
    // A count of 0 reads as "a child "Eye"", a count of 2 as "2 children "Eye"", each followed by
    // the component when one is asked for.
    std::string part = required.child.empty() ? std::string("a part") : fmt::format("a child \"{}\"", required.child);
    if (required.count > 0) {
        part = required.child.empty() ? fmt::format("{} parts", required.count)
                                      : fmt::format("{} children \"{}\"", required.count, required.child);
    }
    return required.component.empty() ? part : fmt::format("{} with {}", part, required.component);
}

} // namespace

BossCatalog BossCatalog::Read()
{
    BossCatalog catalog;
    ForEachCheckedTemplate([&](const std::string& path, GameObject& root) {
        // Noted for every template, with or without a boss, because the checks look up the
        // templates of ordinary blocks here too.
        catalog.templatePaths[KindOf(path)] = path;
        for (const auto& component : root.Components()) {
            // The cast goes sideways from the component to the interface, and gives null for a
            // component that is no boss as well as for an empty entry.
            const auto* boss = dynamic_cast<const IBossLevel*>(component.get());
            if (boss == nullptr) {
                continue;
            }
            BossNeeds needs{.boss = TypeName(typeid(*component)),
                .templatePath = path,
                .names = boss->RequiredBlockNames(),
                .kinds = boss->RequiredBlockKinds(),
                .children = boss->RequiredChildren(),
                .effects = boss->RequiredEffects(),
                .armoured = boss->ArmouredBlocks(),
                .spawnedKinds = boss->SpawnedBlockKinds(),
                .clipCalls = boss->RequiredClipCalls()};
            // Methods are gathered from the clip players on the boss's own object, and may appear
            // more than once, which does no harm to a search.
            for (const auto& other : root.Components()) {
                if (const auto* player = dynamic_cast<const ClipPlayer*>(other.get())) {
                    for (std::string& method : player->CalledMethods()) {
                        needs.calledMethods.push_back(std::move(method));
                    }
                }
            }
            catalog.bosses[KindOf(path)] = std::move(needs);
        }
    });
    return catalog;
}

std::vector<std::string> BossLevelFaults(const LevelData& level, const BossNeeds& boss, const BossCatalog& catalog)
{
    std::vector<std::string> faults;
    std::set<std::string, std::less<>> placed;
    std::vector<std::pair<std::string, std::string>> kindsByName;
    for (const auto* blocks : {&level.world, &level.Vudid}) {
        for (const auto& [key, entry] : *blocks) {
            // A block can be required by its key or by its name, so both go in. The list of kinds
            // holds one label for each block: its name, or its key when it has none.
            placed.insert(key);
            placed.insert(entry.name);
            kindsByName.emplace_back(entry.name.empty() ? key : entry.name, entry.definition);
        }
    }
    for (const std::string& name : boss.names) {
        if (!placed.contains(name)) {
            faults.push_back(fmt::format("the {} needs a block named \"{}\"", boss.boss, name));
        }
    }
    for (const std::string& kind : boss.kinds) {
        const bool found = std::ranges::any_of(kindsByName, [&](const auto& block) {
            // Part of the kind is enough: "pig" is met by a block of the kind "KingPig".
            return Strings::ToLower(block.second).find(Strings::ToLower(kind)) != std::string::npos;
        });
        if (!found) {
            faults.push_back(fmt::format("the {} needs at least one block of the kind \"{}\"", boss.boss, kind));
        }
    }
    // Gives null for a kind without a template, which the callers below count as having no parts
    // and no armour.
    const auto templateOf = [&](const std::string& kind) {
        const std::string* path = catalog.templatePaths.Find(Strings::ToLower(kind));
        return path != nullptr ? FindTemplate(*path) : nullptr;
    };
    for (const IBossLevel::RequiredChild& required : boss.children) {
        std::vector<std::pair<std::string, std::string>> blocks;
        for (const auto& block : kindsByName) {
            const bool matches = required.ofKind
                ? Strings::ToLower(block.second).find(Strings::ToLower(required.block)) != std::string::npos
                : block.first == required.block;
            // By kind, every matching block is checked; by name, only the first block of that
            // name.
            if (matches && (required.ofKind || blocks.empty())) {
                blocks.push_back(block);
            }
        }
        // A missing name or kind is reported on its own.
        for (const auto& [name, kind] : blocks) {
            const Ref<GameObject> found = templateOf(kind);
            const int count = found ? CountParts(found->GetTransform(), required) : 0;
            // A count above 0 must be met exactly, so 3 parts where 2 are required is a fault that
            // ends in ", not 3". A count of 0 asks for at least one.
            if (required.count > 0 ? count != required.count : count == 0) {
                faults.push_back(fmt::format("the {} needs the block \"{}\" to have {}{}", boss.boss, name,
                    Wanted(required), required.count > 0 ? fmt::format(", not {}", count) : std::string()));
            }
        }
    }
    for (const std::string& name : boss.armoured) {
        const auto block = std::ranges::find(kindsByName, name, &std::pair<std::string, std::string>::first);
        if (block == kindsByName.end()) {
            continue; // Reported as a missing name.
        }
        const Ref<GameObject> found = templateOf(block->second);
        const Ref<BlockDefinition> definition = found ? found->GetComponent<BlockDefinition>() : nullptr;
        // The kind's material gives the starting value, and 0 stands in when there is no template,
        // definition or material.
        float armour = definition && definition->Material() ? definition->Material()->armor : 0.0f;
        for (const auto* blocks : {&level.world, &level.Vudid}) {
            for (const auto& [key, entry] : *blocks) {
                // A value of 0 in the level means "not overridden" and leaves the material's
                // armour standing. Material 0 with an override of 5 passes, while material 5 with
                // an override of -1 fails.
                if ((entry.name.empty() ? key : entry.name) == name && entry.overrides
                    && entry.overrides->armor != 0.0f) {
                    armour = entry.overrides->armor;
                }
            }
        }
        if (armour <= 0.0f) {
            faults.push_back(fmt::format("the {} needs the block \"{}\" to have armour", boss.boss, name));
        }
    }
    for (const IBossLevel::RequiredEffect& required : boss.effects) {
        // The boss's own template serves when no block is named; the branches below replace it
        // with that of a kind or of a placed block.
        const std::string* path = &boss.templatePath;
        if (required.ofKind) {
            // Here the kind must be the full name of a template, not part of one as in the checks
            // of placed blocks.
            path = catalog.templatePaths.Find(Strings::ToLower(required.block));
        } else if (!required.block.empty()) {
            const auto block
                = std::ranges::find(kindsByName, required.block, &std::pair<std::string, std::string>::first);
            if (block == kindsByName.end()) {
                continue; // Reported as a missing name.
            }
            path = catalog.templatePaths.Find(Strings::ToLower(block->second));
        }
        const Ref<GameObject> found = path != nullptr ? FindTemplate(*path) : nullptr;
        const Ref<BlockDefinition> definition = found ? found->GetComponent<BlockDefinition>() : nullptr;
        // Empty entries among the effects are passed over, and a missing template or definition
        // counts as lacking the effect.
        const bool listed = definition
            && std::ranges::any_of(definition->Particles(),
                [&](const Ref<GameObject>& effect) { return effect && effect->Name() == required.effect; });
        if (!listed) {
            faults.push_back(fmt::format("the {} picks the effect \"{}\" from {}, whose definition lacks it", boss.boss,
                required.effect,
                required.block.empty() ? std::string("its own block")
                    : required.ofKind  ? fmt::format("the kind \"{}\"", required.block)
                                       : fmt::format("\"{}\"", required.block)));
        }
    }
    for (const std::string& kind : boss.spawnedKinds) {
        // These blocks appear only during the fight, so the level is not searched for them; a
        // template of that kind is enough.
        if (catalog.templatePaths.Find(Strings::ToLower(kind)) == nullptr) {
            faults.push_back(
                fmt::format("the {} creates blocks of the kind \"{}\", which does not exist", boss.boss, kind));
        }
    }
    for (const std::string& method : boss.clipCalls) {
        if (std::ranges::find(boss.calledMethods, method) == boss.calledMethods.end()) {
            faults.push_back(fmt::format("no clip of the {} calls \"{}\"", boss.boss, method));
        }
    }
    // An empty list means that every need was met. No check ends the run early, so one pass
    // reports all the faults together.
    return faults;
}

} // namespace tarnwick
