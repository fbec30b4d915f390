/*
 * Sways an object along sine waves in angle and position. Start records the resting pose, and
 * Update sets the pose afresh from it each frame, so errors don't add up.
 */
#include "view/scenery/BushAnimator.h"

#include "platform/Engine.h"
#include "view/scenery/SceneryRandom.h"

namespace tarnwick {

REGISTER_COMPONENT(BushAnimator);

void BushAnimator::Describe(Fields& fields)
{
    fields.Add("animateRotation", animateRotation);
    fields.Add("rotationAngle", rotationAngle);
    fields.Add("rotationFrequency", rotationFrequency);
    fields.Add("animatePosition", animatePosition);
    fields.Add("positionAmplitude", positionAmplitude);
    fields.Add("positionFrequency", positionFrequency);
}

// Brings 350 to -10, so that a plant leaning slightly the other way swings round a small angle.
// 180 itself stays.
float BushAnimator::NormalizeSignedAngle(float degrees)
{
    const float angle = std::fmod(degrees, 360.0f);
    return angle > 180.0f ? angle - 360.0f : angle;
}

void BushAnimator::Start()
{
    constexpr int LeastPhase = 500;
    constexpr int MostPhase = 1000;
    m_startPos = GetTransform()->LocalPosition();
    m_startZ = NormalizeSignedAngle(GetTransform()->LocalAngle());
    m_randomPhase = static_cast<float>(SceneryRandom().Range(LeastPhase, MostPhase));
}

void BushAnimator::Update()
{
    // This is the phase in radians at one cycle a second; each frequency scales it. At frequency
    // 1, a sum of 600.25 gives a sine of 1, the full swing.
    const float turns = 2.0f * Pi * (Time::Now() + m_randomPhase);
    if (animateRotation) {
        GetTransform()->SetLocalAngle(m_startZ + rotationAngle * std::sin(rotationFrequency * turns));
    }
    if (animatePosition) {
        GetTransform()->SetLocalPosition(m_startPos + positionAmplitude * std::sin(positionFrequency * turns));
    }
}

} // namespace tarnwick
