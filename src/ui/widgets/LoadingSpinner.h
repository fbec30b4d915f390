#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns an image clockwise in steps while its object is active.
class LoadingSpinner final : public Component {
public:
    void Describe(Fields& fields) override;
    void StartSpinner();
    void StopSpinner() { m_spin.Stop(); }

private:
    void OnEnable() override { StartSpinner(); }
    void OnDisable() override;
    Routine Spin();

    Ref<Transform> m_spinnerImage;
    float m_waitTime = 0.1f;
    float m_angle = 45.0f;
    RoutineHandle m_spin;
};

} // namespace tarnwick
