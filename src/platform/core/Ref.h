#pragma once

#include "platform/core/CachedCast.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace tarnwick {

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` is an `Object` or an interface that one implements; a forward declaration is enough to hold and test one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : m_target(target)
    {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::is_base_of_v<Object, U>) {
            m_id = static_cast<const Object*>(target)->Id();
        } else {
            m_id = dynamic_cast<const Object&>(*target).Id();
        }
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : m_target(other.Get())
        , m_id(other.Id())
    {
    }

    /// The target or null. Do not keep the pointer beyond the current call.
    T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_id.IsAlive(); }
    ObjectId Id() const { return m_id; }

    T* operator->() const
    {
        if (!m_id.IsAlive()) [[unlikely]] {
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        }
        return m_target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type; empty when it is not one. Asked many times a frame of a few types, so
    /// the runtime's answer is kept for each type of target.
    template <class U>
    Ref<U> As() const
    {
        Object* const target = m_id.Resolve();
        return target != nullptr ? CachedCast<U>(*target) : nullptr;
    }

    /// All empty handles are equal, whether they were never set or their target is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return m_id == other.Id() || (!*this && !other);
    }
    template <class U>
    bool operator==(U* other) const
    {
        return *this == Ref<U>(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* m_target = nullptr;
    ObjectId m_id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The owner of a listener, task or tween, given as `this` or as a `Ref`.
struct Owner {
    template <class T>
    Owner(T* owner)
        : id(Ref<T>(owner).Id())
    {
    }
    template <class T>
    Owner(const Ref<T>& owner)
        : id(owner.Id())
    {
    }

    bool IsAlive() const { return id.IsAlive(); }

    ObjectId id;
};

} // namespace tarnwick
