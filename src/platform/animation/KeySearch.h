#pragma once

#include <algorithm>
#include <vector>

namespace tarnwick {

/// The two keys round a moment, and how far it lies between them. Outside the keys both are the nearest one.
struct KeySpan {
    std::size_t before = 0;
    std::size_t after = 0;
    float fraction = 0.0f;
};

/// `keys` is not empty and is sorted by `time`.
template <class Key>
KeySpan FindKeySpan(const std::vector<Key>& keys, float time)
{
    const auto after = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (after == 0) {
        return {};
    }
    const std::size_t before = after - 1;
    if (after == keys.size()) {
        return {before, before};
    }
    return {before, after, (time - keys[before].time) / (keys[after].time - keys[before].time)};
}

} // namespace tarnwick
