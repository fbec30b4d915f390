/*
 * Ends blocks by two independent checks made each frame: a countdown that runs out, and a position
 * beyond the left, right or top edge of the camera's widest view. Both work through the block's
 * strength or a hit and do not remove the object themselves.
 */
#include "world/machines/CleanUp.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "view/camera/CameraManager.h"

namespace tarnwick {

REGISTER_COMPONENT(DestroyAfterTimeout);
REGISTER_COMPONENT(DestroyOutOfBounds);

void DestroyAfterTimeout::Describe(Fields& fields)
{
    fields.Add("m_Timeout", m_Timeout);
}

void DestroyAfterTimeout::Start()
{
    // The countdown starts from a copy, so a SetTimeout after this point does not alter it.
    m_Trigger = m_Timeout;
}

void DestroyAfterTimeout::Update()
{
    m_Trigger -= Time::DeltaTime();
    if (m_Trigger <= 0.0f) {
        if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
            block->SetStrength(0.0f);
        }
    }
}

void DestroyOutOfBounds::Describe(Fields& fields)
{
    fields.Add("m_Block", m_Block);
}

void DestroyOutOfBounds::Start()
{
    if (!m_Block) {
        m_Block = GetComponent<BlockObject>();
    }
    if (!m_Block) {
        return;
    }
    const Ref<CameraManager> camera = CameraManager::Find();
    if (!camera) {
        Log::Warning("No CameraManager available, unable to initialize out of bounds area!");
        return;
    }
    const Rect& view = camera->MaxZoomBounds();
    m_MaxCameraBorderY = view.YMax();
    m_MaxCameraBorderX = view.XMax();
    m_MinCameraBorderX = view.x;
    // Without this flag the borders would all be 0, and a block at x = 1 would count as outside.
    m_hasBorders = true;
}

void DestroyOutOfBounds::Update()
{
    if (!m_hasBorders || !m_Block || m_Block->IsDestroyed()) {
        return;
    }
    const Vec2 position = m_Block->Position();
    if (position.x < m_MinCameraBorderX || position.x > m_MaxCameraBorderX || position.y > m_MaxCameraBorderY) {
        m_Block->OnHit(m_Block->MaxStrength());
    }
}

} // namespace tarnwick
