#pragma once

#include "menus/lobbies/LobbyMenuPopup.h"

namespace tarnwick {

class DadaruRavudeTransitionAnimation;
class DadaruRavudeViewChangeButton;

/// The golden island's map. Its watchtower, where there is one, zooms from the episodes to the daily levels.
class DadaruRavudeLobbyMenuPopup final : public LobbyMenuPopup {
public:
    /// Raised while the screen is covered.
    Event<> OnViewSwitchAnimationMidpoint;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;

    void HandleBackButton();
    void ShowEventsView(bool inEventsView, bool animate);
    void SetContentPivotAndScale(bool zoomIn);
    /// Keeps a pin's size and place on the map, whatever the canvas's scale.
    void MaintainRelativePosition(Ref<Transform> child, Vec2 referencePosition) const;

private:
    void InputModeChanged();
    Routine SwitchView(bool zoomIn);

    /// The canvas scale at which the pins were placed; none for a map that scales with the canvas.
    std::optional<float> m_referenceScale;
    float m_eventsViewContentScale = 1.2f;
    Vec2 m_eventsViewContentPivot{0.5f, 0.75f};
    Ref<Transform> m_viewSwitchParent;
    Ref<RectTransform> m_contentParent;
    float m_episodesViewScale = 1.0f;
    Vec2 m_episodesViewPivot{0.5f};
    Ref<DadaruRavudeViewChangeButton> m_viewSwitchButton;
};

} // namespace tarnwick
