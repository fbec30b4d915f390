#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Sprite;
class SpriteRenderer;

struct BlockIcicleSO {
    std::vector<Asset<Sprite>> m_icicles;

    void Describe(Fields& fields);
    Asset<Sprite> GetRandomSprite() const;
};

/// The icicles that hang from a frozen block.
class BlockIcicle final : public Component {
public:
    static constexpr int SortOrder = 21;

    void Describe(Fields& fields) override;

    /// Hangs a random icicle in most of the slots.
    void Show();
    void Hide();

private:
    std::vector<Ref<SpriteRenderer>> m_slots;
    Asset<BlockIcicleSO> m_icicles;
};

} // namespace tarnwick
