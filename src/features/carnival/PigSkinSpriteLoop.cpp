/*
 * Collects the faces of a pig's damage stages once at the start and then shows them one after
 * another in an endless routine.
 */
#include "features/carnival/PigSkinSpriteLoop.h"

#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(PigSkinSpriteLoop);

void PigSkinSpriteLoop::Start()
{
    const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
    if (!definition) {
        return;
    }
    for (const DamageSprite& stage : definition->DamageSprites()) {
        m_faces.insert(m_faces.end(), {stage.sprite, stage.blinkSprite, stage.smileSprite});
    }
    // `ShowInTurn` takes a remainder by the number of faces, so it must not start with none.
    if (!m_faces.empty()) {
        StartRoutine(ShowInTurn());
    }
}

Routine PigSkinSpriteLoop::ShowInTurn()
{
    const Ref<BlockObject> block = GetComponent<BlockObject>();
    const Ref<SpriteRenderer> renderer = block ? block->GetSpriteRenderer() : GetComponentInChildren<SpriteRenderer>();
    if (!renderer) {
        co_return;
    }
    // Wraps round to the first face: with two stages there are six faces, and index 5 is followed
    // by 0.
    for (std::size_t next = 0;; next = (next + 1) % m_faces.size()) {
        renderer->SetSprite(m_faces[next]);
        co_await Seconds(SecondsPerFace);
    }
}

} // namespace tarnwick
