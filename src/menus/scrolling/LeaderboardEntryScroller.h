#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Button;
class RectTransform;
class ScrollRect;

enum class ControllerNavigationType { MainMenu, PostGameComplete };

/// Moves a leaderboard, at a steady pace, until its focused entry is in view.
class LeaderboardEntryScroller final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetButtonsList(std::vector<Ref<Button>> buttons) { m_allButtons = std::move(buttons); }
    /// Links the entries up and down; beside a level's results, "left" leads to their last button.
    void SetNavigation(ControllerNavigationType controllerNavigationType);
    void ResetScroll();

private:
    void Update() override;

    Ref<ScrollRect> myScrollRect;
    Ref<RectTransform> content;
    /// The content's units a frame.
    float scrollSpeed = 10.0f;
    std::vector<Ref<Button>> m_allButtons;
};

} // namespace tarnwick
