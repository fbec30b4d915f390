#pragma once

#include "hud/input/FocusHighlight.h"

namespace tarnwick {

/// Keeps the controller's focus in an episode's grid of levels.
class BirdIslandViewInputManager final : public Component {
public:
    static void SetLevelButton();
    static void GoBackToLobby();

private:
    void Start() override;
    void Update() override;

    FocusHighlight m_highlight{1.3f, true};
};

} // namespace tarnwick
