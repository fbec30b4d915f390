/*
 * Holds what a block turns into at each event, as two parallel lists for content and a map for
 * lookups. Lookups and printing read only the map, so UpdateDictionary has to run after the lists
 * are filled or Add is called.
 */
#include "model/blocks/BlockTransformData.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(BlockTransformData);

void TargetBlockTransformDelay::Describe(Fields& fields)
{
    fields.Add("min", min);
    fields.Add("max", max);
}

void TargetBlockData::Describe(Fields& fields)
{
    fields.Add("targetBlock", targetBlock);
    fields.Add("delay", delay);
}

bool TargetBlockData::IsStaticBlock() const
{
    // Judged by the template's name alone; the template itself is not looked up.
    return Strings::Contains(targetBlock, "STATIC");
}

void BlockTransformData::Describe(Fields& fields)
{
    fields.Add("m_keys", m_keys);
    fields.Add("m_values", m_values);
}

void BlockTransformData::Add(std::string key, TargetBlockData value)
{
    m_keys.push_back(std::move(key));
    m_values.push_back(std::move(value));
}

void BlockTransformData::UpdateDictionary()
{
    // Clearing first means that lists of unequal length leave an empty map rather than an outdated
    // one.
    m_targets.clear();
    if (m_keys.size() != m_values.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_targets.contains(m_keys[i])) {
            throw ContentError(fmt::format("{}: the event \"{}\" is listed twice", ObjectName(), m_keys[i]));
        }
        m_targets[m_keys[i]] = m_values[i];
    }
}

const TargetBlockData* BlockTransformData::GetTheBrandedTargetBlockForThisEvent(std::string_view eventName) const
{
    // The pointer leads into the map, so it must not be kept across UpdateDictionary.
    return m_targets.Find(eventName);
}

void BlockTransformData::PrintMap() const
{
    if (m_targets.empty()) {
        return;
    }
    Log::Info("<color=cyan>[Transform Map]: >> Start Printing..</color>");
    for (const auto& [eventName, target] : m_targets) {
        Log::Info("<color=cyan>[Transform Map]: {} -> {} </color>", eventName, target.targetBlock);
    }
    Log::Info("<color=cyan>[Transform Map]: >> End Printing!</color>");
}

} // namespace tarnwick
