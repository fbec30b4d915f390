#pragma once

#include "platform/animation/Easing.h"
#include "platform/core/Json.h"

#include <vector>

namespace tarnwick {

/// A value that passes through keys and keeps the first and the last one outside them.
/// In content: a number, an easing's name (from 0 to 1 over 0..1), or a list of keys. A key is [time, value], reached
/// in a straight line; [time, value, "OutQuad"], reached with that easing; or [time, value, inSlope, outSlope].
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// How the value arrives from the key before, unless both keys have slopes.
        Ease ease = Ease::Linear;
        bool hasSlopes = false;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Level at both ends.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve FromJson(const Json& json);

    /// 0 without keys.
    float Evaluate(float time) const;
    void AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    /// The time of the last key.
    float Duration() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

private:
    std::vector<Key> m_keys;
};

} // namespace tarnwick
