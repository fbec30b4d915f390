/*
 * Reads colour keys from content, keeps them sorted by time and blends the two round a given
 * moment.
 */
#include "platform/animation/Gradient.h"

#include "platform/animation/KeySearch.h"
#include "platform/content/Fields.h"

namespace tarnwick {

Gradient::Gradient(std::vector<Key> keys)
    : m_keys(std::move(keys))
{
    // A stable sort keeps keys of equal time in their given order, which makes a hard edge: with
    // two keys at 0.5, the blend runs up to the first colour and goes on from the second.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Gradient::Gradient(Color start, Color end)
    : m_keys{{0.0f, start}, {1.0f, end}}
{
}

Gradient Gradient::FromJson(const Json& json)
{
    if (json.IsString() || (json.Size() > 0 && json.At(0).IsNumber())) {
        const auto color = tarnwick::FromJson<Color>(json);
        return {color, color};
    }
    std::vector<Key> keys;
    // Three plain colours land at 0, 0.5 and 1; the minimum of 1 keeps a single one from dividing
    // by zero.
    const float lastIndex = std::max(static_cast<float>(json.Size()) - 1.0f, 1.0f);
    for (const Json& item : json.Items()) {
        if (item.IsArray() && item.Size() == 2) {
            keys.push_back({item.At(0).AsFloat(), tarnwick::FromJson<Color>(item.At(1))});
        } else {
            keys.push_back({static_cast<float>(keys.size()) / lastIndex, tarnwick::FromJson<Color>(item)});
        }
    }
    return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return Color::White();
    }
    const KeySpan span = FindKeySpan(m_keys, time);
    return LerpUnclamped(m_keys[span.before].color, m_keys[span.after].color, span.fraction);
}

} // namespace tarnwick
