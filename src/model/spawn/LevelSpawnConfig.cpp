/*
 * Describes the spawn settings field by field and flattens them into plain lists and a lookup.
 * Flattening works on copies: the list asks each config, the config each slot, and the slot each
 * choice, which puts the config's path in front of fragment names. The configs themselves stay
 * unchanged.
 */
#include "model/spawn/LevelSpawnConfig.h"

#include "platform/Engine.h"

namespace tarnwick {

void LevelSpawnSlot::Spawnable::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Type", Type);
    fields.Add("Weight", Weight);
    fields.Add("ScoreMultiplier", ScoreMultiplier);
    fields.Add("ExtraVudid", ExtraVudid);
    fields.Add("BirdPool", BirdPool);
    fields.Add("RequiredPlayerLevel", RequiredPlayerLevel);
}

// With the prefix "A/B", a fragment "C" becomes "A/B/C", while other types keep their name.
// Resolving a result again would add the prefix twice.
LevelSpawnSlot::Spawnable LevelSpawnSlot::Spawnable::Resolve(const std::string& prefix) const
{
    Spawnable resolved = *this;
    if (Type == SpawnType::Fragment) {
        resolved.Name = prefix + "/" + Name;
    }
    return resolved;
}

void LevelSpawnSlot::Describe(Fields& fields)
{
    fields.Add("Identifier", Identifier);
    fields.Add("Icon", Icon);
    fields.Add("Size", Size);
    fields.Add("Choices", Choices);
}

LevelSpawnSlot LevelSpawnSlot::Flatten(const std::string& prefix) const
{
    LevelSpawnSlot flat = *this;
    // Taken by reference, so that the resolved choice replaces the one in the copied slot.
    for (Spawnable& choice : flat.Choices) {
        choice = choice.Resolve(prefix);
    }
    return flat;
}

void LevelSpawnLimit::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Limit", Limit);
    fields.Add("Identifiers", Identifiers);
}

void LevelSpawnConfig::Describe(Fields& fields)
{
    fields.Add("Path", Path);
    fields.Add("Slots", Slots);
    fields.Add("Limits", Limits);
}

std::vector<LevelSpawnSlot> LevelSpawnConfig::Flatten() const
{
    std::vector<LevelSpawnSlot> flat;
    for (const LevelSpawnSlot& slot : Slots) {
        flat.push_back(slot.Flatten(Path));
    }
    return flat;
}

void LevelSpawnConfigList::Describe(Fields& fields)
{
    fields.Add("Configs", Configs);
}

OrderedMap<std::string, LevelSpawnSlot> LevelSpawnConfigList::FlatLookup() const
{
    OrderedMap<std::string, LevelSpawnSlot> lookup;
    for (const Asset<LevelSpawnConfig>& config : Configs) {
        for (const LevelSpawnSlot& slot : config->Flatten()) {
            // Identifiers must be unique across all configs, not just within one. Without this
            // check the assignment below would overwrite the earlier slot.
            if (lookup.contains(slot.Identifier)) {
                throw ContentError("Two spawn slots have the identifier " + slot.Identifier);
            }
            lookup[slot.Identifier] = slot;
        }
    }
    return lookup;
}

// Joins the limits in config order with their names as written. No path is added, so a limit
// matches a flattened fragment only by its full path.
std::vector<LevelSpawnLimit> LevelSpawnConfigList::FlatLimits() const
{
    std::vector<LevelSpawnLimit> limits;
    for (const Asset<LevelSpawnConfig>& config : Configs) {
        limits.insert(limits.end(), config->Limits.begin(), config->Limits.end());
    }
    return limits;
}

} // namespace tarnwick
