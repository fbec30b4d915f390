#pragma once

#include "platform/core/Event.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Goes on to the next level of the game mode's sequence, or back to its lobby after the last.
class PlayNextLevelButton final : public ButtonBase {
public:
    static inline Event<> OnNextButtonClicked;

    void OnClick() override;
};

/// A button that leaves the running level.
class LeaveLevelButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

protected:
    /// The change of scene waits until the score has been submitted.
    bool m_IsSyncOn = false;
};

class ReplayButton final : public LeaveLevelButton {
public:
    void OnClick() override;
};

/// Warns before it ends the streak of a daily challenge.
class MenuButton final : public LeaveLevelButton {
public:
    void OnClick() override;
};

} // namespace tarnwick
