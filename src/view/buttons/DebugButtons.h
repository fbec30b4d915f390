#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Sets the time scale to its speed for as long as it exists.
class SpeedUpButtonView final : public ButtonBase {
public:
    static constexpr float CurrentSpeed = 1.0f;

    void OnClick() override;

private:
    void OnDestroy() override;
};

/// A click does no more than the base button's.
class AddScoreButtonView final : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    int DebugScoreToAdd = 0;

private:
    int m_scoreToAdd = 10000;
};

/// A click does no more than the base button's.
class EndLevelButtonView final : public ButtonBase {
public:
    enum class EndLevelBehavior { WinLevel, FeatherLevel, LoseLevel, WinLevel1Star, WinLevel2Stars };

    void Describe(Fields& fields) override;

private:
    EndLevelBehavior m_behavior = EndLevelBehavior::WinLevel;
};

class DebugInputManager final : public Component {};

} // namespace tarnwick
