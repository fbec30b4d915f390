#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

class ScrollRect;

/// Glides the scroll view on its object after a controller's focus. Distances are measured in the content, from its
/// left or its top edge.
class SmoothFocusScroller : public Component {
public:
    /// Hears the navigation along the scroller's axis, in every frame in which it is held.
    void KeyPress(float value);
    virtual void InputModeChanged();

protected:
    struct Style {
        Axis axis;
        /// The room that is left before and after an entry, in parts of its size.
        float marginBefore;
        float marginAfter;
        /// The part of the remaining way that is covered in a second.
        float smoothing;
    };

    struct Span {
        float start;
        float end;
    };

    explicit SmoothFocusScroller(Style style);
    void Awake() override;
    void Start() override;

    /// The entry of the list that the focused object belongs to; empty when the list should not follow it.
    virtual Ref<Transform> EntryOf(Ref<Transform> selected) const = 0;
    /// The normalised position, 0..1, that shows the entry with its margin; nothing when it is in view.
    std::optional<float> TargetFor(Ref<SceneObject> entry) const;
    void JumpTo(Ref<SceneObject> entry);
    Span SpanOf(Ref<SceneObject> entry) const;
    Span Window() const;
    float Position() const;
    void SetPosition(float position);
    Ref<RectTransform> Content() const;

    Style m_style;
    Ref<ScrollRect> m_scrollRect;

private:
    void Update() override;
    float Overhang() const;

    Ref<Transform> m_lastSelected;
    std::optional<float> m_target;
};

/// For the list of profiles, each of whose entries has three buttons.
class ProfileListScrollController final : public SmoothFocusScroller {
public:
    ProfileListScrollController();
    void Describe(Fields& fields) override;
    void OnLoaded() override { m_style.marginAfter = m_style.marginBefore; }

private:
    Ref<Transform> EntryOf(Ref<Transform> selected) const override;
};

/// For the carnival's map of levels, whose buttons lie one object below its rows.
class VudiriRidozMapScrollManager final : public SmoothFocusScroller {
public:
    VudiriRidozMapScrollManager();
    void GotoLevel(Ref<GameObject> levelButton) { JumpTo(levelButton); }

private:
    Ref<Transform> EntryOf(Ref<Transform> selected) const override;
};

/// For the grid of the carnival's shop, whose items are buttons themselves.
class CarnivalShopScrollManager final : public SmoothFocusScroller {
public:
    CarnivalShopScrollManager();

private:
    Ref<Transform> EntryOf(Ref<Transform> selected) const override;
};

} // namespace tarnwick
