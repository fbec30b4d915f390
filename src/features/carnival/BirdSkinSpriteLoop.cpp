/*
 * Cycles a bird through the poses listed in its block definition. Start collects the usable poses
 * once and then launches an endless routine, which shows one pose, waits and moves on to the next.
 * Each step also sets the sprite's scale, as a puffer's special pose needs a different one.
 */
#include "features/carnival/BirdSkinSpriteLoop.h"

#include "abilities/puff/Puffer.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/BirdSprites.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdSkinSpriteLoop);

namespace {

/// Wembo's second special flight is a pose of its ability, never shown on its own.
bool IsLeftOut(const BlockDefinition& definition, const AdditionalSprite& sprite)
{
    return definition.Data().blockId == "WemboThePig" && sprite.key == "spriteFlyingSpecial2";
}

} // namespace

void BirdSkinSpriteLoop::Start()
{
    const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>();
    if (!definition) {
        return;
    }
    for (const AdditionalSprite& sprite : definition->AdditionalSprites()) {
        if (!sprite.sprite || IsLeftOut(*definition, sprite)) {
            continue;
        }
        // A key that names no pose is shown by no animator; the loop goes on with the others.
        try {
            m_poses.push_back(BlockDefinition::ToBirdSprite(sprite.key));
        } catch (const ContentError& error) {
            Log::Warning("{} leaves out a sprite of its poses: {}", GetGameObject()->Name(), error.what());
        }
    }
    // The routine indexes the list and takes a remainder by its size, so it must not start with an
    // empty list.
    if (!m_poses.empty()) {
        StartRoutine(ShowInTurn());
    }
}

Routine BirdSkinSpriteLoop::ShowInTurn()
{
    // Wraps to the start after the last pose: with three poses the index runs 0, 1, 2, 0.
    for (std::size_t next = 0;; next = (next + 1) % m_poses.size()) {
        Show(m_poses[next]);
        co_await Seconds(SecondsPerPose);
    }
}

void BirdSkinSpriteLoop::Show(BirdSprites pose)
{
    const Ref<Bird> bird = GetComponent<Bird>();
    // An object without a Bird, but with an animator among its children, can still run the loop.
    const Ref<BirdAnimator> animator = bird ? bird->GetBirdAnimator() : GetComponentInChildren<BirdAnimator>();
    if (!animator) {
        return;
    }
    animator->ChangeSprite(pose, false);
    if (const Ref<SpriteRenderer> renderer = animator->GetSpriteRenderer()) {
        const float scale = ScaleOf(pose);
        // Set for every pose, so that the one after a shrunken special pose returns to full size.
        renderer->GetTransform()->SetLocalScale(Vec3(scale, scale, 1.0f));
    }
}

float BirdSkinSpriteLoop::ScaleOf(BirdSprites pose) const
{
    const Ref<PufferBase> puffer = GetComponent<PufferBase>();
    if (pose != BirdSprites::SpriteSpecial || !puffer || puffer->PuffedRadius() <= 0.0f) {
        return 1.0f;
    }
    const Ref<CircleCollider2D> collider = GetComponent<CircleCollider2D>();
    // A collider radius of 0.5 and a puffed radius of 2 give a scale of 0.25. Without a collider
    // the radius counts as 1.
    return (collider ? collider->Radius() : 1.0f) / puffer->PuffedRadius();
}

} // namespace tarnwick
