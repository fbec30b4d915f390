#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace tarnwick {

class Object;

/// Names one object for good: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && s_generations[slot] == generation; }
    /// The object, or null once it is gone.
    Object* Resolve() const;
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static const std::uint32_t* s_generations;
};

/// The base of whatever a `Ref` can point at and whatever can own a listener, a task or a tween.
/// Scene objects and components are objects; a plain class becomes one by deriving from it, however it is stored.
/// Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_id; }

protected:
    /// Empties every `Ref` to this object and ends what it owns, ahead of its destructor.
    void Retire();

private:
    ObjectId m_id;
};

/// A class's name without its namespaces, such as "Lantern".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace tarnwick
