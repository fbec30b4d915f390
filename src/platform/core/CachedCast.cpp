#include "platform/core/CachedCast.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tarnwick {
namespace {

/// The slots of this thread's tables, freed when the thread ends.
using OwnedSlots = std::unique_ptr<void, void (*)(void*)>;
thread_local std::vector<OwnedSlots> ownedSlots;

} // namespace

void CastTable::Add(const std::type_info& type, std::ptrdiff_t offset)
{
    // Kept at most half full, so that a search for a type not known yet soon meets an empty slot.
    if (m_slots == nullptr || 2 * (m_count + 1) > m_mask + 1) {
        Grow();
    }
    Place({&type, offset});
    ++m_count;
}

void CastTable::Place(Slot slot)
{
    std::size_t i = SlotOf(*slot.type);
    while (m_slots[i].type != nullptr) {
        i = (i + 1) & m_mask;
    }
    m_slots[i] = slot;
}

void CastTable::Grow()
{
    constexpr std::size_t FirstSize = 16;
    const std::size_t oldSize = m_slots == nullptr ? 0 : m_mask + 1;
    const std::size_t size = oldSize == 0 ? FirstSize : 2 * oldSize;
    Slot* const old = m_slots;
    Slot* const slots = new Slot[size]{};
    m_slots = slots;
    m_mask = size - 1;
    for (std::size_t i = 0; i < oldSize; ++i) {
        if (old[i].type != nullptr) {
            Place(old[i]);
        }
    }
    const auto owned = std::ranges::find(ownedSlots, static_cast<void*>(old), &OwnedSlots::get);
    if (owned != ownedSlots.end()) {
        owned->reset(slots);
    } else {
        ownedSlots.emplace_back(slots, [](void* each) { delete[] static_cast<Slot*>(each); });
    }
}

} // namespace tarnwick
