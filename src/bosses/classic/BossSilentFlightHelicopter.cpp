/*
 * Shakes the helicopter's picture with three sine waves around a stored rest pose, and passes a
 * shattering blow on to the level logic that Initialize was given. Without a picture object the
 * shaking never starts.
 */
#include "bosses/classic/BossSilentFlightHelicopter.h"

#include "bosses/hitpoints/BossSilentFlightLevelLogic.h"
#include "platform/Engine.h"

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(BossSilentFlightHelicopter);

namespace {

// Multiples of VibrateSpeed: 15 radians a second sideways gives 25.5 vertically and 19.5 for the
// tilt, so the three don't swing in step.
constexpr float VerticalRate = 1.7f;
constexpr float TurnRate = 1.3f;

} // namespace

void BossSilentFlightHelicopter::Describe(Fields& fields)
{
    fields.Add("m_HelicopterSpriteObj", m_HelicopterSpriteObj);
}

void BossSilentFlightHelicopter::Initialize(Ref<BossSilentFlightLevelLogic> levelLogic)
{
    m_LevelLogic = std::move(levelLogic);
    StartVibrating();
}

void BossSilentFlightHelicopter::StartVibrating()
{
    if (!m_HelicopterSpriteObj) {
        return;
    }
    const Ref<Transform> sprite = m_HelicopterSpriteObj->GetTransform();
    // Update adds its offsets to this pose, so it must be taken while the picture is at rest;
    // taken in mid-shake, it would shift the centre.
    m_OriginalLocalPosition = sprite->LocalPosition();
    m_OriginalLocalRotation = sprite->LocalAngle();
    m_IsVibrating = true;
}

void BossSilentFlightHelicopter::Update()
{
    if (!m_IsVibrating || !m_HelicopterSpriteObj) {
        return;
    }
    const float a = Time::Now() * VibrateSpeed;
    const Ref<Transform> sprite = m_HelicopterSpriteObj->GetTransform();
    sprite->SetLocalPosition(m_OriginalLocalPosition
        + Vec3(std::sin(a) * VibrateAmplitudeX, std::sin(VerticalRate * a) * VibrateAmplitudeY, 0.0f));
    sprite->SetLocalAngle(m_OriginalLocalRotation + std::sin(TurnRate * a) * VibrateAmplitudeRotation);
}

void BossSilentFlightHelicopter::HelicopterShattered()
{
    if (m_LevelLogic) {
        m_LevelLogic->ResetBirdCounter();
    }
}

} // namespace tarnwick
