#pragma once

#include "platform/core/Ref.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace tarnwick {

/// Names one listener, for removing it. The default names none.
enum class ListenerId : std::uint64_t { None };

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void Remove(ListenerId id);
    /// Removes every listener of that owner.
    void RemoveAll(Owner owner);
    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;
    using Callback = std::function<void(const void* arguments)>;

    ListenerId AddListener(Owner owner, MethodKey method, Callback callback);
    void RemoveMethod(Owner owner, MethodKey method);
    void RaiseWith(const void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    /// Replaced, never edited, so that a raise can walk the list while listeners come and go.
    std::shared_ptr<const Listeners> m_listeners;
};

/// A list of listeners, called in the order in which they were added. A listener ends with its owner.
/// One that is added during a raise waits for the next; one that is removed during a raise is not called.
/// A listener takes either all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a member function of `owner`, or any callable that lives as long as `owner` does.
    template <class Target, class Function>
    ListenerId Add(const Target& owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return AddListener(owner, std::bit_cast<MethodKey>(function), Adapt(function, &*owner));
        } else {
            return AddListener(owner, {}, Adapt(std::move(function)));
        }
    }

    using EventBase::Remove;
    template <class Method>
    void Remove(Owner owner, Method method)
    {
        RemoveMethod(owner, std::bit_cast<MethodKey>(method));
    }

    void Raise(const Args&... arguments) const
    {
        const Arguments packed(arguments...);
        RaiseWith(&packed);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Function, class... Target>
    static Callback Adapt(Function function, Target*... target)
    {
        return [function = std::move(function), target...]([[maybe_unused]] const void* packed) mutable {
            if constexpr (std::is_invocable_v<Function&, Target*..., const Args&...>) {
                std::apply([&](const Args&... arguments) { std::invoke(function, target..., arguments...); },
                    *static_cast<const Arguments*>(packed));
            } else {
                std::invoke(function, target...);
            }
        };
    }
};

/// Wraps a callback so that it does nothing once its owner is gone; for callbacks that are stored elsewhere.
template <class Function>
auto Guarded(Owner owner, Function function)
{
    return [owner, function = std::move(function)](auto&&... arguments) mutable {
        if (owner.IsAlive()) {
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace tarnwick
