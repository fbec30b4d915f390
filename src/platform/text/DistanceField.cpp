/*
 * Computes exact squared distances to the inside and to the outside of a shape, then averages
 * their difference over blocks of pixels into a smaller signed field. SquaredDistances seeds each
 * pixel from its alpha and runs SpreadAlongLine down the columns and then along the rows.
 */
#include "platform/text/DistanceField.h"

#include "platform/core/Math.h"

namespace tarnwick {

namespace {

// Finite on purpose: the difference of two infinite heights would be NaN and spoil the crossings.
constexpr float Far = 1e12f;

// The curve (x - position) squared + height, which is the lowest one from `start` until the next
// entry's start.
struct Parabola {
    int position;
    float height;
    float start;
};

/// Felzenszwalb and Huttenlocher's transform: each value becomes the least of (distance squared + another's value).
/// `envelope` is only room to work in, kept from one line to the next.
void SpreadAlongLine(float* values, int count, int stride, std::vector<Parabola>& envelope)
{
    envelope.clear();
    for (int i = 0; i < count; ++i) {
        Parabola next{i, values[i * stride], -Infinity};
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            const auto gap = static_cast<float>(i - last.position);
            // Where both curves are equal: heights 0 at position 0 and 4 at position 2 cross at (4
            // / 2 + 2) / 2 = 2.
            next.start = ((next.height - last.height) / gap + static_cast<float>(i + last.position)) / 2.0f;
            // Otherwise the last curve is nowhere the lowest and is dropped. The first entry
            // starts at -Infinity, so it stays.
            if (next.start > last.start) {
                break;
            }
        }
        envelope.push_back(next);
    }

    std::size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].start < static_cast<float>(i)) {
            ++lowest;
        }
        const auto distance = static_cast<float>(i - envelope[lowest].position);
        // The envelope holds copies of the heights, so the line can be overwritten as it is read.
        values[i * stride] = distance * distance + envelope[lowest].height;
    }
}

/// From each pixel to the nearest one inside the shape, or outside it. Partly covered pixels refine the edge.
std::vector<float> SquaredDistances(const Bitmap& shape, bool toInside)
{
    std::vector<float> distances;
    distances.reserve(static_cast<std::size_t>(shape.Width()) * shape.Height());
    for (int i = 0; i < shape.Width() * shape.Height(); ++i) {
        const int alpha = toInside ? shape.Data()[i].a : 255 - shape.Data()[i].a;
        const float gap = std::max(0.5f - static_cast<float>(alpha) / 255.0f, 0.0f);
        // An alpha of 51 is 0.2 covered, which puts the edge 0.3 away and stores 0.09. Half
        // covered or more stores 0.
        distances.push_back(alpha == 0 ? Far : gap * gap);
    }
    std::vector<Parabola> envelope;
    envelope.reserve(static_cast<std::size_t>(std::max(shape.Width(), shape.Height())));
    // Squares add up by axis: for a pixel 4 rows and 3 columns away, this pass gives 16 and the
    // next adds 9.
    for (int x = 0; x < shape.Width(); ++x) {
        SpreadAlongLine(distances.data() + x, shape.Height(), shape.Width(), envelope);
    }
    for (int y = 0; y < shape.Height(); ++y) {
        SpreadAlongLine(distances.data() + y * shape.Width(), shape.Width(), 1, envelope);
    }
    return distances;
}

} // namespace

Bitmap MakeDistanceField(const Bitmap& shape, int shrink, int reach, float thinning)
{
    const std::vector<float> toInside = SquaredDistances(shape, true);
    const std::vector<float> toOutside = SquaredDistances(shape, false);

    Bitmap field(shape.Width() / shrink, shape.Height() / shrink);
    for (int y = 0; y < field.Height(); ++y) {
        for (int x = 0; x < field.Width(); ++x) {
            float sum = 0.0f;
            for (int sample = 0; sample < shrink * shrink; ++sample) {
                const int index = (y * shrink + sample / shrink) * shape.Width() + x * shrink + sample % shrink;
                // Positive inside the shape and negative outside.
                sum += std::sqrt(toOutside[index]) - std::sqrt(toInside[index]);
            }
            // Two factors of `shrink` average the block and the third converts to field pixels.
            // With shrink 4, reach 4, no thinning and samples all 8 deep, 128 / 64 / 4 gives 0.5,
            // stored as 191.
            const float depth
                = (sum / static_cast<float>(shrink * shrink * shrink) - thinning) / static_cast<float>(reach);
            field.At(x, y).a = static_cast<std::uint8_t>(Clamp01(0.5f + depth / 2.0f) * 255.0f + 0.5f);
        }
    }
    return field;
}

} // namespace tarnwick
