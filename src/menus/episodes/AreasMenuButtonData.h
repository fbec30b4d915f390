/*
 * Carries the values for one tile from the code that fills it to the code that draws it. Counts
 * start at zero, and the pairs, such as Stars and TotalStars, hold an amount beside its total or
 * threshold.
 */
#pragma once

#include "framework/shell/SceneTag.h"
#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class GameObject;
class Sprite;

enum class AreaType { BirdIsland, SecretArea, Space, EagleIsland, DadaruRavude };

/// What one tile of the areas menu shows.
struct AreasMenuButtonData {
    AreaType Area = AreaType::BirdIsland;
    std::string TitleLocalizationKey;
    Asset<Sprite> TileBg;
    Ref<GameObject> HostCharacter;
    bool HasFeathers = false;
    int Stars = 0;
    int TotalStars = 0;
    int Feathers = 0;
    int TotalFeathers = 0;
    int CurrentUnlockStars = 0;
    int StarsToUnlock = 0;
    SceneTag NavigationScene{};
    Color TitleUnlockColor;
};

} // namespace tarnwick
