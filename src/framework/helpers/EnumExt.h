#pragma once

#include "platform/core/Enum.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>
#include <stdexcept>

namespace tarnwick {

enum class LevelType;
enum class MultiStageLevelType;
enum class PowerupId;

namespace EnumExt {

inline constexpr auto ForEach = std::ranges::for_each;

void ForEachIndex(auto&& sequence, auto action)
{
    for (int position = 0; auto&& element : sequence) {
        action(position++, element);
    }
}

/// -1 when nothing matches.
int FindIndex(const auto& sequence, auto predicate)
{
    const auto found = std::ranges::find_if(sequence, predicate);
    return found == std::end(sequence) ? -1 : static_cast<int>(std::distance(std::begin(sequence), found));
}

/// The earliest of equal maxima. Throws for an empty sequence.
template <class Sequence, class Selector, class Less = std::ranges::less>
auto MaxBy(const Sequence& sequence, Selector selector, Less less = {})
{
    if (std::ranges::empty(sequence)) {
        throw std::logic_error("An empty sequence has no maximum");
    }
    return *std::ranges::max_element(sequence, less, selector);
}

auto SkipNull(auto& sequence)
{
    return sequence | std::views::filter([](const auto& element) { return static_cast<bool>(element); });
}

template <class T>
std::array<T, 1> WrapInEnumerable(T value)
{
    return {std::move(value)};
}

template <class E>
std::vector<E> GetAllValues()
{
    return EnumValues<E>();
}

MultiStageLevelType ToMultiStage(LevelType type);
/// The text key of the power-up's name in the shop; empty for one that is not sold.
std::string ToLocalizationKey(PowerupId powerup);

} // namespace EnumExt

} // namespace tarnwick
