#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Random.h"

#include <ranges>

namespace tarnwick {

namespace ArrayExt {

/// A copy without that element.
template <class T>
std::vector<T> RemoveAt(std::vector<T> list, int index)
{
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range("There is no element to remove at that index");
    }
    list.erase(list.begin() + index);
    return list;
}

} // namespace ArrayExt

namespace ListExt {

/// Shuffles the first `count` elements among themselves, or all for a negative count.
template <class List>
void Shuffle(List& list, int count = -1)
{
    for (int left = count < 0 ? static_cast<int>(list.size()) : count; left > 1; --left) {
        std::swap(
            list.at(static_cast<std::size_t>(Random::Range(0, left))), list.at(static_cast<std::size_t>(left - 1)));
    }
}

/// Throws for an empty list.
template <class List>
auto GetRandomElement(const List& list)
{
    return list.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

template <class T>
void Push(std::vector<T>& stack, std::type_identity_t<T> item)
{
    stack.push_back(std::move(item));
}

template <class T>
T Pop(std::vector<T>& stack)
{
    if (stack.empty()) {
        throw std::logic_error("You are trying to Pop from empty stack!");
    }
    T top = std::move(stack.back());
    stack.pop_back();
    return top;
}

template <class T>
const T& Peek(const std::vector<T>& stack)
{
    if (stack.empty()) {
        throw std::logic_error("You are trying to Peek from empty stack!");
    }
    return stack.back();
}

} // namespace ListExt

namespace ArrayUtil {

/// Draws no random number when there is no choice, and gives the default value for an empty list.
template <class T>
T RandomEntry(const std::vector<T>& list)
{
    if (list.size() > 1) {
        return Random::Pick(list);
    }
    return list.empty() ? T{} : list.front();
}

using ListExt::Shuffle;

template <class T>
std::vector<T> ResizeArray(std::vector<T> list, std::size_t size, const std::type_identity_t<T>& defaultValue)
{
    list.resize(size, defaultValue);
    return list;
}

/// Pieces of at most `maxSize` elements, each copied from `list` as it is when the piece is reached.
template <class T>
auto Split(const std::vector<T>& list, std::size_t maxSize)
{
    if (maxSize < 1) {
        throw std::invalid_argument("A piece holds at least one element");
    }
    const auto isInside = [&list, maxSize](std::size_t piece) { return piece * maxSize < list.size(); };
    const auto copy = [&list, maxSize](std::size_t piece) {
        const auto part = std::span(list).subspan(piece * maxSize, std::min(maxSize, list.size() - piece * maxSize));
        return std::vector<T>(part.begin(), part.end());
    };
    return std::views::iota(std::size_t{0}) | std::views::take_while(isInside) | std::views::transform(copy);
}

} // namespace ArrayUtil

namespace DictionaryExt {

template <class Map, class Key>
void AddOrIncrement(Map& map, const Key& key, int amount)
{
    map[key] += amount;
}

template <class Map, class Key, class Value>
void AddOrSet(Map& map, const Key& key, Value value)
{
    map[key] = std::move(value);
}

inline std::string toJson(const OrderedMap<std::string, std::string>& map)
{
    return ToJson(map).Dump();
}

} // namespace DictionaryExt

namespace ModelUtils {

/// One draw from a `SeededRandom`, so that the choice repeats with its seed.
template <class List, class Generator>
auto RandomEntry(const List& list, Generator& generator)
{
    return list.at(static_cast<std::size_t>(generator.Next(0, static_cast<int>(list.size()))));
}

} // namespace ModelUtils

} // namespace tarnwick
