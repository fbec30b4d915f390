/*
 * Turns an object in one of three ways, chosen anew in each frame by NextAngle: steadily, along a
 * sine, or to and fro between two limits. Spin and Swing write the settings, and CacheSettings
 * turns them into running state, from Start or, with manual initialisation, from a caller. Until
 * then Update does nothing. The swing and the sine are offsets from a stored base angle, while the
 * steady turn adds to the present one.
 */
#include "view/scenery/DecoRotation.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "view/scenery/SceneryRandom.h"

namespace tarnwick {

namespace {

/// An eased swing turns back this many degrees short of its limit.
constexpr float TurningTolerance = 0.1f;

// Update counts unscaled time, which runs on when the game's time is halted, so a pause has to be
// checked for here.
bool IsLevelRunning()
{
    const Ref<GameController> game = GameController::Find();
    return game && game->GameModel() && !GameController::IsGamePaused();
}

} // namespace

REGISTER_COMPONENT(DecoRotation);

void DecoRotation::Describe(Fields& fields)
{
    fields.Add("_manualInit", m_manualInit);
    fields.Add("m_Transform", m_Transform);
    fields.Add("m_StopOnCollision", m_StopOnCollision);
    fields.Add("m_Linear", m_Linear);
    fields.Add("m_MinFrequency", m_MinFrequency);
    fields.Add("m_MaxFrequency", m_MaxFrequency);
    fields.Add("m_Amplitude", m_Amplitude);
    fields.Add("m_RotationSpeed", m_RotationSpeed);
    fields.Add("m_MinAngle", m_MinAngle);
    fields.Add("m_MaxAngle", m_MaxAngle);
    fields.Add("m_FlipDirection", m_FlipDirection);
    fields.Add("m_UseSmoothing", m_UseSmoothing);
}

void DecoRotation::Spin(float mostDegreesPerSecond)
{
    m_Linear = true;
    // The speed is drawn from this range on a restart: 30 gives anything from -30 to 30, so the
    // direction is random too.
    m_MinFrequency = -mostDegreesPerSecond;
    m_MaxFrequency = mostDegreesPerSecond;
}

void DecoRotation::Swing(float degreesPerSecond, float reach, bool flipDirection)
{
    m_Linear = false;
    m_RotationSpeed = degreesPerSecond;
    m_MinAngle = -reach;
    m_MaxAngle = reach;
    m_FlipDirection = flipDirection;
}

void DecoRotation::CacheSettings()
{
    Restart(!m_FlipDirection);
    // The swing starts at its lower limit. Flipping negates the offset, so with limits of -30 and
    // 30 a flipped swing starts at 30.
    m_CurrentAngle = m_MinAngle;
    m_RotatingForward = true;
    m_initialized = true;
}

void DecoRotation::InitializeBackAndForth(bool useForwardDirection)
{
    Restart(useForwardDirection);
    m_CurrentAngle = Clamp(0.0f, m_MinAngle, m_MaxAngle);
    // Heads for the farther limit first: between -10 and 30 it starts at 0 and goes up. A tie goes
    // up as well.
    m_RotatingForward = m_MaxAngle - m_CurrentAngle >= m_CurrentAngle - m_MinAngle;
    m_Linear = false;
}

void DecoRotation::Restart(bool forward)
{
    m_Time = 0.0f;
    m_Frequency = StartFrequency();
    // Gives the signed angle, so 350 is stored as -10.
    m_BaseRotation = DeltaAngle(0.0f, Turned()->LocalAngle());
    m_DirectionMultiplier = forward ? 1.0f : -1.0f;
}

float DecoRotation::StartFrequency() const
{
    // The limits are in degrees. As the sine's frequency, 20 degrees a second makes a full wave in
    // 18 seconds.
    return SceneryRandom().Range(m_MinFrequency, m_MaxFrequency) * Deg2Rad;
}

void DecoRotation::Start()
{
    if (!m_manualInit) {
        CacheSettings();
    }
}

void DecoRotation::Update()
{
    if (!m_initialized || (m_Collided && m_StopOnCollision) || !IsLevelRunning()) {
        return;
    }
    m_Time += Time::UnscaledDeltaTime();
    Turned()->SetLocalAngle(NextAngle(Time::UnscaledDeltaTime()));
}

float DecoRotation::NextAngle(float seconds)
{
    if (m_Linear) {
        return Turned()->LocalAngle() + seconds * m_Frequency * Rad2Deg;
    }
    // Without a swing speed the sine applies. This also keeps zero out of the division in
    // StepEasedSwing.
    if (m_RotationSpeed <= 0.0f) {
        return m_BaseRotation + m_Amplitude * std::sin(m_Time * m_Frequency);
    }
    if (m_UseSmoothing) {
        StepEasedSwing();
    } else {
        StepEvenSwing(seconds);
    }
    return m_BaseRotation + m_CurrentAngle * m_DirectionMultiplier;
}

void DecoRotation::StepEasedSwing()
{
    const float limit = m_RotatingForward ? m_MaxAngle : m_MinAngle;
    // The time to cross the whole span at the set speed: 60 degrees at 30 a second gives 2
    // seconds.
    const float smoothTime = (m_MaxAngle - m_MinAngle) / m_RotationSpeed;
    m_CurrentAngle = SmoothDamp(m_CurrentAngle, limit, m_AngleVelocity, smoothTime, Infinity, Time::DeltaTime());
    // The damped motion slows down as it nears its limit, so waiting for equality could leave it
    // stuck there.
    if (std::abs(m_CurrentAngle - limit) < TurningTolerance) {
        m_RotatingForward = !m_RotatingForward;
    }
}

void DecoRotation::StepEvenSwing(float seconds)
{
    const float limit = m_RotatingForward ? m_MaxAngle : m_MinAngle;
    m_CurrentAngle = MoveTowards(m_CurrentAngle, limit, seconds * m_RotationSpeed);
    // Exact comparison works because MoveTowards returns the limit itself once it is within one
    // step.
    if (m_CurrentAngle == limit) {
        m_RotatingForward = !m_RotatingForward;
    }
}

} // namespace tarnwick
