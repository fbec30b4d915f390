#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class GameModelTarnwick;
struct GameOptions;

/// Empty outside a level.
Ref<GameModelTarnwick> CurrentModel();
/// Null outside a level.
std::shared_ptr<GameOptions> CurrentOptions();
/// Activates or deactivates a part of a screen, given as its object or as a component. An empty one is ignored.
void SetShown(Ref<SceneObject> part, bool shown);

} // namespace tarnwick
