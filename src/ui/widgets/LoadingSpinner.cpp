/*
 * Turns an image by a fixed angle after each pause, in a routine that lives from OnEnable to
 * OnDisable.
 */
#include "ui/widgets/LoadingSpinner.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(LoadingSpinner);

void LoadingSpinner::Describe(Fields& fields)
{
    fields.Add("m_spinnerImage", m_spinnerImage);
    fields.Add("m_waitTime", m_waitTime);
    fields.Add("m_angle", m_angle);
}

void LoadingSpinner::StartSpinner()
{
    // Ends a running routine first, or a second call would leave two turning the image.
    StopSpinner();
    m_spin = StartRoutine(Spin());
}

void LoadingSpinner::OnDisable()
{
    StopSpinner();
    if (m_spinnerImage) {
        m_spinnerImage->SetLocalAngle(0.0f);
    }
}

Routine LoadingSpinner::Spin()
{
    while (true) {
        co_await Seconds(m_waitTime);
        m_spinnerImage->Rotate(-m_angle);
    }
}

} // namespace tarnwick
