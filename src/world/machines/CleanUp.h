#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;

/// Takes its block's strength after a set time, so that the model destroys it at its next step.
class DestroyAfterTimeout final : public Component {
public:
    void Describe(Fields& fields) override;

    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds; }
    /// Seconds left.
    float TimeLeft() const { return m_Trigger; }

private:
    void Start() override;
    void Update() override;

    float m_Timeout = 0.0f;
    float m_Trigger = 0.0f;
};

/// Breaks its block once it leaves the camera's widest view sideways or upwards. What falls below is left alone.
class DestroyOutOfBounds final : public Component {
public:
    void Describe(Fields& fields) override;

    float MaxBorderY() const { return m_MaxCameraBorderY; }
    float MaxBorderX() const { return m_MaxCameraBorderX; }
    float MinBorderX() const { return m_MinCameraBorderX; }

private:
    void Start() override;
    void Update() override;

    Ref<BlockObject> m_Block;
    float m_MaxCameraBorderY = 0.0f;
    float m_MaxCameraBorderX = 0.0f;
    float m_MinCameraBorderX = 0.0f;
    bool m_hasBorders = false;
};

} // namespace tarnwick
