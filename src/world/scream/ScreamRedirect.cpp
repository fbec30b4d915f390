/*
 * Pairs this block with a joined block that also carries a redirect, then answers where and in
 * which direction a scream leaves. OnLevelReady links both sides at once, so the partner's own
 * call finds its link set and returns early. Origin and direction are read from the partner's
 * transform and need a partner to be set; HasAliveOutput tests for one.
 */
#include "world/scream/ScreamRedirect.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ScreamRedirect);

void ScreamRedirect::Describe(Fields& fields)
{
    fields.Add("outputAngle", m_outputAngle);
    fields.Add("resetDistance", m_resetDistance);
}

void ScreamRedirect::OnLevelReady(GameModelTarnwick&)
{
    m_block = GetComponent<BlockObject>();
    if (m_outputRedirect) {
        return;
    }
    if (const Ref<ScreamRedirect> source = FindSource()) {
        m_outputRedirect = source;
        source->m_outputRedirect = this;
    }
}

bool ScreamRedirect::HasAliveOutput() const
{
    const Ref<BlockObject> block = m_outputRedirect ? m_outputRedirect->GetComponent<BlockObject>() : nullptr;
    return block && block->IsAlive();
}

Vec2 ScreamRedirect::GetRedirectOrigin() const
{
    return m_outputRedirect->GetTransform()->Position2D();
}

Vec2 ScreamRedirect::GetRedirectDirection() const
{
    // A partner turned by 30 degrees and an angle of 45 here give 75.
    return Direction(m_outputRedirect->GetTransform()->Angle() + m_outputAngle);
}

Ref<ScreamRedirect> ScreamRedirect::FindSource() const
{
    if (!m_block) {
        return nullptr;
    }
    for (const BlockObject::JointConnection& connection : m_block->JointConnections()) {
        // Either end of a joint may be this block; the neighbour is the other one.
        const Ref<BlockObject> other = connection.Block1 == m_block ? connection.Block2 : connection.Block1;
        if (const Ref<ScreamRedirect> redirect = other ? other->GetComponent<ScreamRedirect>() : nullptr) {
            return redirect;
        }
    }
    return nullptr;
}

} // namespace tarnwick
