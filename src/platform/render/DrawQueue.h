#pragma once

#include "platform/render/Drawable.h"

namespace tarnwick {

/// Picks the drawables that a camera sees and puts them in order. It keeps its memory between frames.
class DrawQueue {
public:
    /// From back to front; without a camera, the overlays. The list lasts until the next call.
    std::span<Drawable* const> Collect(const Camera* camera);

private:
    struct Entry {
        std::uint64_t group; ///< The creation number of the enclosing group, or 0.
        int layer;
        int order;
        float nearness;
        int batchingKey;
        std::uint64_t creationNumber;
        Drawable* drawable;
        bool isGroup;
    };

    void Flatten(std::uint64_t group);

    std::vector<Entry> m_entries;
    std::vector<Drawable*> m_ordered;
};

} // namespace tarnwick
