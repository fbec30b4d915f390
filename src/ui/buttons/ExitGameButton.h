#pragma once

#include "platform/time/Task.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

namespace ExitGame {
/// Lets the frame finish, and then ends the program normally, which stores whatever is still unsaved.
Task<> QuitApp();
} // namespace ExitGame

class ExitGameButton final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
