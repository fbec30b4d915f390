/*
 * Builds curves from keys and evaluates them. The constructor sorts the keys by time and AddKey
 * preserves that order, so Evaluate can search for the two keys around a time. It then blends them
 * by their slopes or by the easing of the later key.
 */
#include "platform/animation/AnimationCurve.h"

#include "platform/animation/KeySearch.h"
#include "platform/content/Fields.h"

namespace tarnwick {

namespace {

AnimationCurve::Key ReadKey(const Json& json)
{
    AnimationCurve::Key key{json.At(0).AsFloat(), json.At(1).AsFloat()};
    if (json.Size() == 3) {
        key.ease = FromJson<Ease>(json.At(2));
    } else if (json.Size() > 3) {
        key.hasSlopes = true;
        key.inSlope = json.At(2).AsFloat();
        key.outSlope = json.At(3).AsFloat();
    }
    return key;
}

float Hermite(const AnimationCurve::Key& from, const AnimationCurve::Key& to, float t)
{
    const float width = to.time - from.time;
    const float rest = 1.0f - t;
    const float level = LerpUnclamped(from.value, to.value, t * t * (3.0f - 2.0f * t));
    // Slopes are in value per unit of time, hence the width. From (0, 0) to (2, 1) with an
    // outSlope of 1 and an inSlope of 0, the middle is 0.5 + 2 * 0.25 * 0.5 = 0.75.
    return level + width * t * rest * (rest * from.outSlope - t * to.inSlope);
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys)
    : m_keys(std::move(keys))
{
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

AnimationCurve AnimationCurve::Constant(float value)
{
    return Linear(0.0f, value, 1.0f, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The slopes keep their default of 0, which makes both ends level. The easing is not used
    // between two keys with slopes.
    return AnimationCurve({{startTime, startValue, Ease::Linear, true}, {endTime, endValue, Ease::Linear, true}});
}

AnimationCurve AnimationCurve::FromJson(const Json& json)
{
    if (json.IsNumber()) {
        return Constant(json.AsFloat());
    }
    if (json.IsString()) {
        return AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f, tarnwick::FromJson<Ease>(json)}});
    }
    std::vector<Key> keys;
    std::ranges::transform(json.Items(), std::back_inserter(keys), ReadKey);
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return 0.0f;
    }
    const KeySpan span = FindKeySpan(m_keys, time);
    const Key& from = m_keys[span.before];
    const Key& to = m_keys[span.after];
    // If only one of the keys has slopes, they are ignored and the easing applies.
    if (from.hasSlopes && to.hasSlopes) {
        return Hermite(from, to, span.fraction);
    }
    return LerpUnclamped(from.value, to.value, Eased(to.ease, span.fraction));
}

void AnimationCurve::AddKey(const Key& key)
{
    // A key goes behind those with the same time, just as the stable sort would leave it.
    m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Key::time), key);
}

} // namespace tarnwick
