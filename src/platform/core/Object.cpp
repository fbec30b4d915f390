/*
 * Gives each `Object` a slot and a generation in one global table, by which handles learn whether
 * their target still lives. The constructor takes a slot, and `Retire` raises its generation,
 * which makes older ids of that slot dead, before freeing it for reuse. The rest makes readable
 * type names for messages.
 */
#include "platform/core/Object.h"

#include "platform/core/Ref.h"
#include "platform/core/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace tarnwick {
namespace {

// `generations` and `objects` run in parallel, indexed by slot.
struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<Object*> objects;
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, because static objects may outlive any other static.
SlotTable& Slots()
{
    static SlotTable& table = *new SlotTable;
    return table;
}

} // namespace

const std::uint32_t* ObjectId::s_generations = nullptr;

Object* ObjectId::Resolve() const
{
    return IsAlive() ? Slots().objects[slot] : nullptr;
}

Object::Object()
{
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.objects.size()));
        table.objects.push_back(nullptr);
        // Generations start at 1 because 0 marks an id that never named an object.
        table.generations.push_back(1);
        // Growing the vector may move its storage, and `IsAlive` reads through this pointer.
        ObjectId::s_generations = table.generations.data();
    }
    m_id.slot = table.freeSlots.back();
    m_id.generation = table.generations[m_id.slot];
    table.freeSlots.pop_back();
    table.objects[m_id.slot] = this;
}

Object::~Object()
{
    // By now the derived parts are already destroyed. A class whose handles must go empty sooner
    // calls `Retire` in its own destructor, and this second call then does nothing.
    Retire();
}

void Object::Retire()
{
    if (!m_id.IsAlive()) {
        return;
    }
    SlotTable& table = Slots();
    ++table.generations[m_id.slot];
    table.objects[m_id.slot] = nullptr;
    table.freeSlots.push_back(m_id.slot);
}

std::string TypeName(const std::type_info& type)
{
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "tarnwick::Ref<tarnwick::Lantern>" gives "Ref<tarnwick::Lantern>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const char* where)
{
    std::string_view type = where;
    if (const std::size_t start = type.find("T = "); start != std::string_view::npos) {
        // `where` is a function signature ending like "[with T = tarnwick::Lantern]"; this cuts
        // out what lies between "T = " and the last bracket.
        type = type.substr(start + 4, type.rfind(']') - start - 4);
    }
    throw std::logic_error("Use of an empty Ref<" + Strings::Replace(type, "tarnwick::", "") + ">");
}

} // namespace tarnwick
