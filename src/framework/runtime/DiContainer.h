#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace tarnwick {

/// Binds types to single instances, each made at its first request.
class DiContainer {
public:
    using Factory = std::function<Ref<Object>()>;

    /// `factory` makes or finds the one instance that answers for all of `Contracts`.
    template <class... Contracts>
    void Bind(Factory factory)
    {
        Bind({typeid(Contracts)...}, std::move(factory));
    }

    /// Makes a plain object that lives as long as the container; for use in a factory.
    template <class T, class... Arguments>
    Ref<T> Own(Arguments&&... arguments)
    {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        const Ref<T> ref = made.get();
        m_owned.push_back(std::move(made));
        return ref;
    }

    /// Throws for a type that is not bound.
    template <class T>
    Ref<T> Resolve()
    {
        return Resolve(typeid(T)).As<T>();
    }

private:
    struct Binding {
        Factory factory;
        Ref<Object> instance;
    };

    void Bind(std::initializer_list<std::type_index> contracts, Factory factory);
    Ref<Object> Resolve(const std::type_info& contract);

    std::map<std::type_index, std::shared_ptr<Binding>> m_bindings;
    std::vector<std::unique_ptr<Object>> m_owned;
};

} // namespace tarnwick
