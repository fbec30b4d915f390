#pragma once

#include "platform/core/Json.h"
#include "platform/core/Math.h"

#include <vector>

namespace tarnwick {

/// Colours blended over 0..1. In content: one colour, a list of evenly spread colours, or a list of [time, colour].
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    Gradient(Color start, Color end);

    static Gradient FromJson(const Json& json);

    /// White without keys.
    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }

private:
    std::vector<Key> m_keys;
};

} // namespace tarnwick
