/*
 * Keeps the entries in a vector, in order of insertion, and beside it a sorted index from each key
 * to its position there. Lookups go through the index and walks go straight over the vector. Each
 * change must keep the two in step.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarnwick {

/// A map that is walked in insertion order. Inserting and erasing invalidate references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries) {
            (*this)[key] = value;
        }
    }

    Value& operator[](const Key& key)
    {
        // The size before appending is the position that a new entry will get. For a known key the
        // index is left alone.
        const auto [position, isNew] = m_index.try_emplace(key, m_entries.size());
        if (isNew) {
            m_entries.emplace_back(key, Value());
        }
        return m_entries[position->second].second;
    }

    /// The value or null.
    template <class Like>
    Value* Find(const Like& key)
    {
        const auto position = m_index.find(key);
        return position == m_index.end() ? nullptr : &m_entries[position->second].second;
    }
    template <class Like>
    const Value* Find(const Like& key) const
    {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    // Throws `std::out_of_range` for a missing key, where `operator[]` would add it.
    Value& at(const Key& key) { return m_entries[m_index.at(key)].second; }
    const Value& at(const Key& key) const { return m_entries[m_index.at(key)].second; }
    template <class Like>
    bool contains(const Like& key) const
    {
        return m_index.contains(key);
    }

    bool erase(const Key& key)
    {
        const auto position = m_index.find(key);
        if (position == m_index.end()) {
            return false;
        }
        const std::size_t erased = position->second;
        m_index.erase(position);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(erased));
        // Entries behind the gap have moved down by one: erasing b from a0, b1, c2 leaves c at 1.
        // This makes erasing linear in the size.
        for (auto& entry : m_index) {
            entry.second -= entry.second > erased ? 1 : 0;
        }
        return true;
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // The key is writable through this iterator, but changing it would leave the index under the
    // old key. Change the value alone.
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    std::vector<value_type> m_entries;
    std::map<Key, std::size_t, std::less<>> m_index;
};

} // namespace tarnwick
