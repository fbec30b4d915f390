#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tarnwick {

/// Where a `T` lies within objects of each concrete type, or that it is not there: the answers of `dynamic_cast`,
/// kept by the address of the object's type. The runtime's cast compares type names at every step of a hierarchy,
/// which searches for components by type do many times a frame.
class CastTable {
public:
    static constexpr std::ptrdiff_t NotThere = PTRDIFF_MIN;

    /// The offset from the object to its `T`, `NotThere`, or null when the type is not known yet.
    const std::ptrdiff_t* Find(const std::type_info& type) const
    {
        if (m_slots.empty()) {
            return nullptr;
        }
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].type == &type) {
                return &m_slots[i].offset;
            }
            if (m_slots[i].type == nullptr) {
                return nullptr;
            }
        }
    }

    void Add(const std::type_info& type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    std::size_t SlotOf(const std::type_info& type) const
    {
        // Type records lie 16 bytes or more apart, so the lowest bits say little.
        const std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9e3779b97f4a7c15u;
        return (mixed >> 32) & (m_slots.size() - 1);
    }

    void Place(Slot slot);
    void Grow();

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

/// `dynamic_cast<T*>(&object)`, answered from a table after the first object of each concrete type: in every whole
/// object of one type the `T` lies at the same offset from the `Base`. That holds while objects are built and torn
/// down too, since their type then reads as the class being built, as long as no class has a virtual base, and none
/// here has.
template <class T, class Base>
T* CachedCast(Base& object)
{
    using Byte = std::conditional_t<std::is_const_v<Base>, const char, char>;
    thread_local CastTable table;
    const std::type_info& type = typeid(object);
    const std::ptrdiff_t* known = table.Find(type);
    if (known == nullptr) {
        T* const cast = dynamic_cast<T*>(&object);
        const std::ptrdiff_t offset = cast == nullptr
            ? CastTable::NotThere
            : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&object);
        table.Add(type, offset);
        return cast;
    }
    if (*known == CastTable::NotThere) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(&object) + *known);
}

} // namespace tarnwick
