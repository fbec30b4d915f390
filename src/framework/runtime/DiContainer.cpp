/*
 * Maps types to shared bindings and runs a binding's factory when one of its types is first
 * resolved.
 */
#include "framework/runtime/DiContainer.h"

#include <stdexcept>

namespace tarnwick {

void DiContainer::Bind(std::initializer_list<std::type_index> contracts, Factory factory)
{
    // All contracts share this one binding, so resolving any of them yields the same instance.
    const auto binding = std::make_shared<Binding>(Binding{std::move(factory), nullptr});
    for (const std::type_index contract : contracts) {
        m_bindings[contract] = binding;
    }
}

Ref<Object> DiContainer::Resolve(const std::type_info& contract)
{
    const auto found = m_bindings.find(contract);
    if (found == m_bindings.end()) {
        throw std::logic_error("Nothing is bound to " + TypeName(contract));
    }
    Binding& binding = *found->second;
    // A factory that threw or returned null is tried again at the next request.
    if (!binding.instance) {
        binding.instance = binding.factory();
    }
    return binding.instance;
}

} // namespace tarnwick
