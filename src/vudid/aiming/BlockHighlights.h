#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class Collider2D;
class GameObject;

/// Keeps a glitter on the blocks that an aim points at, one for each collider.
class BlockHighlights {
public:
    /// Without a template nothing is highlighted.
    void SetTemplate(Ref<GameObject> highlight) { m_template = highlight; }
    /// Each collider must belong to a block.
    void Show(const std::vector<Ref<Collider2D>>& colliders);
    /// Lets the glitter die away.
    void Stop();
    /// Each once, in the order in which they lit up.
    std::vector<Ref<BlockObject>> Blocks() const;

private:
    struct Highlight {
        Ref<Collider2D> collider;
        Ref<GameObject> effect;
    };

    Ref<GameObject> AssignHighlight(const BlockObject& block) const;

    Ref<GameObject> m_template;
    std::vector<Highlight> m_highlights;
};

} // namespace tarnwick
