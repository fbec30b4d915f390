/*
 * Sways the UFO on two sine waves, always measured from originalPosition, so a new rest position
 * takes effect on the next frame without drift.
 */
#include "bosses/classic/BossPortalClamityUfoMovement.h"

#include "bosses/BossBlocks.h"
#include "platform/Engine.h"

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityUfoMovement);

void BossPortalClamityUfoMovement::Start()
{
    originalPosition = GetTransform()->Position();
    m_moveUfo = static_cast<bool>(Bosses::RunningModel());
}

void BossPortalClamityUfoMovement::Update()
{
    if (!m_moveUfo) {
        return;
    }
    m_time += Time::DeltaTime();
    GetTransform()->SetPosition(originalPosition + Vec3(0.0f, YAxisMovement * std::sin(m_time * MoveSpeed), 0.0f));
    // The rates 2.5 and 3.75 stand as 2 to 3, so the whole motion repeats about every 5 seconds.
    GetTransform()->SetLocalAngle(MaxRotationAngle * std::sin(m_time * RotationSpeed));
}

} // namespace tarnwick
