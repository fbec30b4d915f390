/*
 * Makes one food block per call: it draws an id, spawns the block at the spawn point and tweens it
 * from nothing to its full size. Nothing here repeats, so the caller sets the pace.
 */
#include "bosses/hitpoints/FoodSpawner.h"

#include "bosses/BossBlocks.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(FoodSpawner);

void FoodSpawner::Describe(Fields& fields)
{
    fields.Add("m_spawnPosition", m_spawnPosition);
    fields.Add("m_spawnAnimDuration", m_spawnAnimDuration);
}

Vec2 FoodSpawner::SpawnPosition() const
{
    return m_spawnPosition ? m_spawnPosition->Position2D() : GetTransform()->Position2D();
}

void FoodSpawner::SpawnFood()
{
    const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(FoodBlockIds.size())));
    // Keeps the index within 0 to 6 even if the draw returned its upper bound of 7.
    const std::string_view id = FoodBlockIds[std::min(pick, FoodBlockIds.size() - 1)];
    if (!Bosses::RunningModel()) {
        return;
    }
    const Ref<BlockObject> food = Bosses::Spawn(id, SpawnPosition(), fmt::format("{}_{}", id, m_spawnCounter));
    // Counts before the null check, so a failed spawn uses up its number too.
    ++m_spawnCounter;
    if (!food) {
        return;
    }
    if (const Ref<SpriteRenderer> sprite = food->GetSpriteRenderer()) {
        sprite->SetSortingOrder(FoodSortingOrder);
    }
    const Ref<Transform> transform = food->GetTransform();
    // The block's own scale is read before it is zeroed, since it is the tween's end value.
    const Vec3 scale = transform->LocalScale();
    transform->SetLocalScale(Vec3(0.0f));
    Tweens::Scale(food->GetGameObject(), scale, m_spawnAnimDuration).SetEase(Ease::OutBack);
}

} // namespace tarnwick
