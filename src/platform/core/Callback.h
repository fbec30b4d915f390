#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace tarnwick {

/// An action that its giver may leave out: calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>) Callback(Function function)
        : m_function(std::move(function))
    {
    }

    void operator()(Args... args) const
    {
        if (m_function) {
            m_function(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }

private:
    std::function<void(Args...)> m_function;
};

} // namespace tarnwick
