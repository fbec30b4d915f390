/*
 * Keeps one highlight per targeted collider in step with the aim, and does the small vector
 * calculations of aiming. An update works from the distinct colliders of its targets: it first
 * drops the highlights whose collider is gone from them, then makes the missing ones, so those
 * that stay keep playing undisturbed.
 */
#include "abilities/aiming/AimHighlights.h"

#include "model/blocks/BlockObject.h"
#include "model/effects/ParticleDefinition.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraUtil.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float DirectionEpsilon = 0.00001f;

} // namespace

void AimHighlights::Update(const std::vector<Ref<BlockObject>>& targets, Ref<GameObject> highlightTemplate)
{
    // Blocks may share a collider; the search lets it in once.
    std::vector<Ref<Collider2D>> colliders;
    for (const Ref<BlockObject>& block : targets) {
        if (block && block->BlockCollider()
            && std::ranges::find(colliders, block->BlockCollider()) == colliders.end()) {
            colliders.push_back(block->BlockCollider());
        }
    }
    // With highlights on A and B and targets B and C, A's is destroyed here, B's stays, and C's is
    // added below.
    std::erase_if(m_highlights, [&](const auto& entry) {
        if (std::ranges::find(colliders, entry.first) != colliders.end()) {
            return false;
        }
        Destroy(entry.second);
        return true;
    });
    for (const Ref<BlockObject>& block : targets) {
        const Ref<Collider2D> collider = block ? block->BlockCollider() : nullptr;
        if (collider
            && std::ranges::find(m_highlights, collider, &decltype(m_highlights)::value_type::first)
                == m_highlights.end()) {
            // Without a template the entry holds null but still marks the collider as handled,
            // hence the null check in `Stop`.
            m_highlights.emplace_back(collider, Assign(*block, highlightTemplate));
        }
    }
}

Ref<GameObject> AimHighlights::Assign(BlockObject& block, Ref<GameObject> highlightTemplate)
{
    if (!highlightTemplate) {
        return nullptr;
    }
    const Ref<GameObject> highlight = Instantiate(highlightTemplate, block.GetTransform());
    highlight->GetTransform()->SetPosition(block.GetTransform()->Position());
    if (const Ref<ParticleSystem> system = highlight->GetComponent<ParticleSystem>()) {
        if (const Ref<SpriteRenderer> renderer = block.GetSpriteRenderer()) {
            system->shape.type = ParticleShapeType::Sprite;
            system->shape.sprite = renderer->GetSprite();
        }
        // Clears what was emitted before the sprite shape was set; the burst below then starts
        // from an empty system.
        system->Stop(ParticleStop::StopEmittingAndClear);
        system->Play();
        const Ref<ParticleDefinition> definition = highlight->GetComponent<ParticleDefinition>();
        system->Emit(definition ? definition->amount : 0);
    }
    return highlight;
}

void AimHighlights::Stop()
{
    for (const auto& [collider, highlight] : m_highlights) {
        if (const Ref<ParticleSystem> system = highlight ? highlight->GetComponent<ParticleSystem>() : nullptr) {
            system->Stop();
            Destroy(highlight, system->main.startLifetime.Constant());
        }
    }
}

namespace AimSupport {

Vec2 DirectionOf(Vec2 v)
{
    // The length check also keeps the division away from zero; (3, 4) gives (0.6, 0.8).
    return Length(v) <= DirectionEpsilon ? Vec2() : v / Length(v);
}

bool SameDirection(Vec2 a, Vec2 b)
{
    // The limit is a squared length, so it equals a distance of 0.00001. Lengths count too: (1, 0)
    // and (2, 0) differ, so pass unit vectors.
    return SqrLength(a - b) < 1e-10f;
}

Vec2 CursorWorldPosition(Vec2 screenPoint, Vec2 fallback)
{
    const Ref<Camera> camera = Camera::Main();
    return camera ? CameraUtil::GetWorldPos2D(*camera, screenPoint) : fallback;
}

Vec2 ScreenPointOf(Vec2 world)
{
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : Vec2();
}

Vec2 FollowPointer(Vec2 target, Vec2 cursor, float snapThreshold, float sensitivity)
{
    // The share is per call, not per second. With a sensitivity of 0.25, a threshold of 1 and the
    // cursor 8 away, the target moves 2, then 1.5 of the remaining 6.
    return Distance(cursor, target) < snapThreshold ? cursor : Lerp(target, cursor, Clamp01(sensitivity));
}

Vec2 FollowAimLine(Vec2 line, Vec2 target, float rate, float realDelta)
{
    // The exponential makes the result independent of the frame rate: two steps of half the time
    // leave the same remainder as one whole step. A rate of 10 over 0.1 seconds covers about 63
    // percent.
    return Lerp(line, target, Clamp01(1.0f - std::exp(-realDelta * rate)));
}

} // namespace AimSupport

} // namespace tarnwick
