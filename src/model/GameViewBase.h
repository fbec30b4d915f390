#pragma once

#include "model/GameMode.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class OutputEvent;

/// The view of a level, to which the game controller hands the model's events.
class GameViewBase : public Component {
public:
    virtual GameMode GameModeType() const = 0;
    virtual void HandleEvent(const OutputEvent& event) = 0;

protected:
    /// Registers the view with the game controller.
    void Awake() override;
};

} // namespace tarnwick
