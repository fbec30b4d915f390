#pragma once

#include "menus/scrolling/SmoothFocusScroller.h"
#include "platform/animation/AnimationCurve.h"

namespace tarnwick {

/// Keeps the focused tile of a lobby's row in view. A tile's button is a child of the tile.
class EpisodetilesScrollController final : public SmoothFocusScroller {
public:
    static constexpr float SCROLL_MARGIN = 0.3f;

    EpisodetilesScrollController();
    void Describe(Fields& fields) override;
    void InputModeChanged() override;

    // Both leave the row alone when the tile is in view.
    void GotoEpisode(Ref<GameObject> tile) { JumpTo(tile); }
    void LerpToEpisode(Ref<GameObject> tile);
    bool EpisodeVisible(Ref<GameObject> tile) const { return !TargetFor(tile); }
    /// The button of the first tile that starts inside the view.
    Ref<GameObject> LeftMostElement() const;
    /// The first active child.
    static Ref<GameObject> GetActiveButton(Ref<GameObject> element);
    void ScrollViewValueChange(Vec2 value);

private:
    void Start() override;
    Ref<Transform> EntryOf(Ref<Transform> selected) const override;

    AnimationCurve m_lerpCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace tarnwick
