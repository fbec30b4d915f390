#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Pauses the level or, in the pause menu, resumes it.
class PauseButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    bool m_doPause = true;
};

} // namespace tarnwick
