#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class FullScreenButton final : public ButtonBase {
public:
    void OnClick() override;
    /// Switches between the whole display and a window of half its width and height.
    static void ToggleFullScreen();
};

} // namespace tarnwick
