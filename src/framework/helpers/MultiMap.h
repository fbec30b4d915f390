#pragma once

#include "platform/core/OrderedMap.h"

#include <fmt/format.h>

#include <ranges>
#include <string>

namespace tarnwick {

/// A list of values for each text key, in the order in which keys and values were added.
template <class T>
class MultiMap {
public:
    void Add(const std::string& key, T value) { m_map[key].push_back(std::move(value)); }
    /// Reading a new key adds it.
    std::vector<T>& operator[](const std::string& key) { return m_map[key]; }
    auto Keys() const { return std::views::keys(m_map); }

    std::string GetPrintableMap() const
    {
        std::string lines;
        for (const auto& [key, values] : m_map) {
            for (const T& value : values) {
                lines += fmt::format("{} -> {}\n", key, value);
            }
        }
        return lines;
    }

private:
    OrderedMap<std::string, std::vector<T>> m_map;
};

} // namespace tarnwick
