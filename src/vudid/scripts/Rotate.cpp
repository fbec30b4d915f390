#include "platform/Engine.h"

namespace tarnwick {

/// Turns its object steadily about the vertical axis.
class Rotate final : public Component {
private:
    static constexpr float DegreesPerSecond = 100.0f;

    void Start() override { m_angle = GetTransform()->LocalEulerAngles(); }

    void Update() override
    {
        m_angle.y += DegreesPerSecond * Time::DeltaTime();
        GetTransform()->SetLocalEulerAngles(m_angle);
    }

    Vec3 m_angle;
};

REGISTER_COMPONENT(Rotate);

} // namespace tarnwick
