/*
 * Frees a jointed mushroom when a bird hits the block, and starts it walking. It needs the model
 * from OnLevelReady, so earlier hits are ignored.
 */
#include "world/boxes/BonusMushroomBlock.h"

#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"
#include "world/machines/MushroomMovement.h"

namespace tarnwick {

REGISTER_COMPONENT(BonusMushroomBlock);

void BonusMushroomBlock::Describe(Fields& fields)
{
    m_Look.Describe(fields);
    fields.Add("m_MushroomName", m_MushroomName);
}

void BonusMushroomBlock::Start()
{
    m_Block = GetComponent<BlockObject>();
}

void BonusMushroomBlock::OnLevelReady(GameModelTarnwick& model)
{
    m_Model = &model;
}

Ref<BlockObject> BonusMushroomBlock::FindMushroom() const
{
    if (!m_Block) {
        return {};
    }
    // The mushroom may be either end of a joint, so both are compared by name.
    for (const BlockObject::JointConnection& connection : m_Block->JointConnections()) {
        if (connection.Block1 && connection.Block1->Name() == m_MushroomName) {
            return connection.Block1;
        }
        if (connection.Block2 && connection.Block2->Name() == m_MushroomName) {
            return connection.Block2;
        }
    }
    return {};
}

void BonusMushroomBlock::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!collision.rigidbody || !collision.rigidbody->GetComponent<Bird>() || m_Activated || !m_Model) {
        return;
    }
    // The search goes through the joints, so it must come before RemoveJoints. If it finds
    // nothing, the block stays unactivated and a later hit tries again.
    m_Mushroom = FindMushroom();
    if (!m_Mushroom) {
        return;
    }
    m_Mushroom->AddBehaviour<MushroomMovement>(*m_Model)->Activate();
    m_Block->RemoveJoints();
    m_Look.ShowUsed();
    m_Activated = true;
}

} // namespace tarnwick
