/*
 * Slides a moon and two clouds between a rest pose and a revealed pose when orbs break. Initialize
 * records the pieces and their rest poses; the events that Start subscribes to then lead to
 * MoveTo, which starts the Ease routine, or to Restart, which jumps back. Both end in Show, the
 * one place that turns the share m_shown into poses.
 */
#include "view/scenery/MoonBackgroundMover.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"

namespace tarnwick {

namespace {

constexpr float BackgroundMovingDuration = 2.0f;
constexpr float DelayBeforeStartingMoving = 0.2f;
constexpr float MoonScaleMultiplier = 1.2f;
constexpr float MoonMovingXDistance = 6.1f;
constexpr float MoonMovingYDistance = 8.5f;
constexpr float CloudMovingXDistance = 18.0f;
constexpr std::string_view MoonBackgroundName = "MOONLIGHT_MOVING_MOON";
constexpr std::string_view CloudLeftBackgroundName = "MOONLIGHT_MOVING_CLOUD_LEFT";
constexpr std::string_view CloudRightBackgroundName = "MOONLIGHT_MOVING_CLOUD_RIGHT";

} // namespace

REGISTER_COMPONENT(MoonBackgroundMover);

void MoonBackgroundMover::Piece::Place(Vec2 move, float growth) const
{
    if (transform) {
        // Worked out from the rest pose, not the current one, so repeated calls do not add up.
        transform->SetLocalPosition(restPosition + move);
        transform->SetLocalScale(restScale * growth);
    }
}

void MoonBackgroundMover::Start()
{
    GameEvents::GamePlay::MoonOrbDestroyed.Add(this, &MoonBackgroundMover::MoonOrbDestroyed);
    GameEvents::GamePlay::DarkMoonOrbDestroyed.Add(this, &MoonBackgroundMover::DarkMoonOrbDestroyed);
    GameEvents::GamePlay::LevelStarted.Add(this, &MoonBackgroundMover::Restart);
    GameEvents::MenuEvents::BackToMenuFromLevelSelected.Add(this, &MoonBackgroundMover::Restart);
}

// Must run while the scenery is at rest, since the poses found here become the rest poses. If
// several names match, the last part wins.
void MoonBackgroundMover::Initialize()
{
    for (const Ref<Transform>& part : GetComponentsInChildren<Transform>(Inactive::Include)) {
        const Piece piece{part, part->LocalPosition(), part->LocalScale()};
        if (Strings::Contains(part->ObjectName(), MoonBackgroundName)) {
            m_moon = piece;
        } else if (Strings::Contains(part->ObjectName(), CloudLeftBackgroundName)) {
            m_cloudLeft = piece;
        } else if (Strings::Contains(part->ObjectName(), CloudRightBackgroundName)) {
            m_cloudRight = piece;
        }
    }
}

void MoonBackgroundMover::Restart()
{
    // The routine has to stop first, or its next frame would move the pieces away again.
    m_ActiveRoutine.Stop();
    m_MoonRevealed = false;
    Show(0.0f);
}

void MoonBackgroundMover::RevealMoon()
{
    MoveTo(true, "SFX/Gameplay/MoonOrb/Destroy");
}

void MoonBackgroundMover::HideMoon()
{
    MoveTo(false, "SFX/Gameplay/MoonOrbDark/Destroy");
}

void MoonBackgroundMover::MoveTo(bool revealed, std::string_view sound)
{
    // A second orb of the same kind changes nothing and stays silent, as does a scene that lacks
    // one of the three pieces.
    if (revealed == m_MoonRevealed || !m_moon.transform || !m_cloudLeft.transform || !m_cloudRight.transform) {
        return;
    }
    AudioWrapper::Instance()->PostEvent(sound);
    // Set before the movement ends, so that an opposite orb can turn it round halfway.
    m_MoonRevealed = revealed;
    m_ActiveRoutine.Stop();
    m_ActiveRoutine = StartRoutine(Ease(revealed ? 1.0f : 0.0f));
}

Routine MoonBackgroundMover::Ease(float target)
{
    // Starts from the share now shown, so a reversal continues from there without a jump.
    const float start = m_shown;
    co_await Seconds(DelayBeforeStartingMoving);
    for (float elapsed = 0.0f; elapsed < BackgroundMovingDuration;) {
        elapsed += Time::DeltaTime();
        Show(SmoothStep(start, target, elapsed / BackgroundMovingDuration));
        co_await NextFrame();
    }
    // The last frame seldom falls exactly on 2 s; this lands on the target itself.
    Show(target);
}

void MoonBackgroundMover::Show(float share)
{
    m_shown = share;
    // At a share of 0.5 the moon is 3.05 to the right, 4.25 down and 1.1 times its size, and each
    // cloud is 9 units out.
    m_moon.Place(Vec2(MoonMovingXDistance, -MoonMovingYDistance) * share, Lerp(1.0f, MoonScaleMultiplier, share));
    m_cloudLeft.Place({-CloudMovingXDistance * share, 0.0f}, 1.0f);
    m_cloudRight.Place({CloudMovingXDistance * share, 0.0f}, 1.0f);
}

} // namespace tarnwick
