#include "platform/render/DrawList.h"

namespace tarnwick {

void DrawList::Restart(const Mat4& newWorldToClip)
{
    worldToClip = newWorldToClip;
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
    masks.clear();
    usesStencil = false;
}

void DrawList::Use(const DrawState& state)
{
    if (mustSplit || batches.empty() || batches.back().state != state) {
        batches.push_back({state, indices.size()});
    }
    mustSplit = false;
}

void DrawList::AddQuad(std::uint32_t first)
{
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::size_t DrawList::EndIndex(std::size_t batch) const
{
    return batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
}

} // namespace tarnwick
