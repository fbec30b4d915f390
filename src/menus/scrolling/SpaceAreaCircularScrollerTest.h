#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

class RectTransform;

class CircularButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void InitButton(int id, Callback<int> onClick);
    void OnClicked() { m_onClick(m_id); }

private:
    int m_id = 0;
    Callback<int> m_onClick;
};

/// A ring of numbered buttons for trying out radii and speeds. Unlike the lobbies' rings it really turns.
class SpaceAreaCircularScrollerTest final : public Component, public IDragHandler {
public:
    static constexpr int ButtonCount = 11;

    void Describe(Fields& fields) override;
    void ButtonClicked(int id);
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Start() override;
    void Update() override;
    void Turn(int steps);

    Ref<RectTransform> m_buttonContainer;
    Ref<CircularButton> m_buttonTemplate;
    float m_radius = 500.0f;
    /// Degrees for a pixel and a second of dragging.
    float m_senstivity = 12.5f;
    /// Degrees a second.
    float m_snapMovementDelta = 45.0f;
    /// How many buttons one drag may turn the ring by.
    int m_movementTiles = 1;

    std::vector<Ref<RectTransform>> m_buttons;
    /// The steps that the ring has made, or is making, and the degrees that a drag adds to them.
    int m_steps = 0;
    float m_dragAngle = 0.0f;
    float m_angle = 0.0f;
    bool m_isDragging = false;
};

} // namespace tarnwick
