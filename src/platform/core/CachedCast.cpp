#include "platform/core/CachedCast.h"

namespace tarnwick {

void CastTable::Add(const std::type_info& type, std::ptrdiff_t offset)
{
    // Kept at most half full, so that a search for a type not known yet soon meets an empty slot.
    if (2 * (m_count + 1) > m_slots.size()) {
        Grow();
    }
    Place({&type, offset});
    ++m_count;
}

void CastTable::Place(Slot slot)
{
    std::size_t i = SlotOf(*slot.type);
    while (m_slots[i].type != nullptr) {
        i = (i + 1) & (m_slots.size() - 1);
    }
    m_slots[i] = slot;
}

void CastTable::Grow()
{
    constexpr std::size_t FirstSize = 16;
    std::vector<Slot> old(m_slots.empty() ? FirstSize : 2 * m_slots.size());
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.type != nullptr) {
            Place(slot);
        }
    }
}

} // namespace tarnwick
