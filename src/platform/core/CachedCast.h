#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace tarnwick {

/// Where a `T` lies within objects of each concrete type, or that it is not there: the answers of `dynamic_cast`,
/// kept by the address of the object's type. The runtime's cast compares type names at every step of a hierarchy,
/// which searches for components by type do many times a frame.
///
/// Trivially built and destroyed, so that a thread's table needs no guard on each use: its slots are owned by a list
/// of the thread's own, which frees them when the thread ends.
class CastTable {
public:
    static constexpr std::ptrdiff_t NotThere = PTRDIFF_MIN;

    /// The offset from the object to its `T`, `NotThere`, or null when the type is not known yet.
    const std::ptrdiff_t* Find(const std::type_info& type) const
    {
        if (m_slots == nullptr) {
            return nullptr;
        }
        for (std::size_t i = SlotOf(type);; i = (i + 1) & m_mask) {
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
        return (mixed >> 32) & m_mask;
    }

    void Place(Slot slot);
    void Grow();

    Slot* m_slots = nullptr;
    /// The number of slots less one; their number is a power of two.
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
};

static_assert(std::is_trivially_destructible_v<CastTable>);

namespace detail {
/// The first cast of an object of a type not known yet, which asks the runtime and keeps its answer.
template <class T, class Base>
[[gnu::noinline]] T* CastAndKeep(Base& object, CastTable& table)
{
    T* const cast = dynamic_cast<T*>(&object);
    const std::ptrdiff_t offset = cast == nullptr
        ? CastTable::NotThere
        : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&object);
    table.Add(typeid(object), offset);
    return cast;
}
} // namespace detail

/// `dynamic_cast<T*>(&object)`, answered from a table after the first object of each concrete type: in every whole
/// object of one type the `T` lies at the same offset from the `Base`. That holds while objects are built and torn
/// down too, since their type then reads as the class being built, as long as no class has a virtual base, and none
/// here has.
template <class T, class Base>
inline T* CachedCast(Base& object)
{
    using Byte = std::conditional_t<std::is_const_v<Base>, const char, char>;
    thread_local constinit CastTable table;
    const std::ptrdiff_t* known = table.Find(typeid(object));
    if (known == nullptr) [[unlikely]] {
        return detail::CastAndKeep<T>(object, table);
    }
    if (*known == CastTable::NotThere) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(&object) + *known);
}

} // namespace tarnwick
