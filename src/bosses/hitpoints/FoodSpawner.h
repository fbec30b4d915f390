#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <string_view>

namespace tarnwick {

/// A spawner beside the eating planet: each call makes one food block of a random kind, which grows into place.
class FoodSpawner final : public Component {
public:
    static constexpr std::array<std::string_view, 7> FoodBlockIds = {"BOSS_FOOD_CAKE", "BOSS_FOOD_HAM",
        "BOSS_FOOD_DONUT", "BOSS_FOOD_CAN", "BOSS_FOOD_POPCORN_1", "BOSS_FOOD_POPCORN_2", "BOSS_FOOD_POPCORN_3"};
    /// The food's sprites draw above the belts.
    static constexpr int FoodSortingOrder = 6;

    void Describe(Fields& fields) override;

    void SpawnFood();
    Vec2 SpawnPosition() const;
    int SpawnCounter() const { return m_spawnCounter; }

private:
    Ref<Transform> m_spawnPosition;
    /// Seconds.
    float m_spawnAnimDuration = 0.4f;
    int m_spawnCounter = 0;
};

} // namespace tarnwick
