#pragma once

#include "world/BlockBehaviour.h"
#include "world/boxes/BonusItemBlock.h"

namespace tarnwick {

class BlockObject;

/// A bonus block that holds a mushroom by a joint: the first bird that strikes it sets itself and the mushroom free,
/// and the mushroom walks off on its own.
class BonusMushroomBlock final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;

    bool IsActivated() const { return m_Activated; }
    /// The block of the mushroom's name among this block's joints, from the first connection that has one.
    Ref<BlockObject> FindMushroom() const;

private:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    BonusBlockLook m_Look;
    std::string m_MushroomName;
    Ref<BlockObject> m_Block;
    Ref<BlockObject> m_Mushroom;
    bool m_Activated = false;
    GameModelTarnwick* m_Model = nullptr;
};

} // namespace tarnwick
