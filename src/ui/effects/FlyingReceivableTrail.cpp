/*
 * Flies a copy of a reward's image to a target and reports its arrival. Create places the trail
 * and starts Fly, which moves and scales it each frame, calls Arrive, waits for the streak to fade
 * and destroys the object. FinishImmediately cuts the flight short but still reports the arrival.
 * The finished flag keeps that report from being made twice.
 */
#include "ui/effects/FlyingReceivableTrail.h"

#include "hud/tutorials/MirrorWorldsUnlockedPopup.h"
#include "platform/Engine.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Image.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(FlyingReceivableTrail);

namespace {

constexpr float ShortestFlight = 1.6f;
constexpr float LongestFlight = 2.4f;

} // namespace

void FlyingReceivableTrail::Describe(Fields& fields)
{
    fields.Add("m_timeToScale", m_timeToScale);
    fields.Add("m_destroyDelay", m_destroyDelay);
    fields.Add("m_maxRelativeOffTourVelocity", m_maxRelativeOffTourVelocity);
    fields.Add("m_trailRenderer", m_trailRenderer);
}

Ref<FlyingReceivableTrail> FlyingReceivableTrail::Create(Ref<FlyingReceivableTrail> trailTemplate,
    Ref<Transform> parent, Ref<Transform> target, Ref<Image> image, Arrival onTargetReached,
    std::optional<Vec3> startingPosition)
{
    const Ref<FlyingReceivableTrail> trail = Instantiate(trailTemplate, parent);
    // The position must be set before the flight starts, as Fly reads its start from it. Without a
    // starting position, the image must not be null.
    trail->GetTransform()->SetPosition(startingPosition ? *startingPosition : image->GetTransform()->Position());
    if (PopupHost::Get<MirrorWorldsUnlockedPopup>()) {
        trail->HideTrailRenderer();
    }
    trail->InitializeTrail(target, image, std::move(onTargetReached));
    return trail;
}

void FlyingReceivableTrail::FinishImmediately()
{
    // After the arrival this does nothing: Fly is then only waiting to destroy the object.
    if (!m_finished) {
        // Stops Fly first, so that it can't arrive a second time.
        StopAllRoutines();
        Arrive();
        Destroy(GetGameObject());
    }
}

void FlyingReceivableTrail::HideTrailRenderer()
{
    if (m_trailRenderer) {
        m_trailRenderer->SetEnabled(false);
    }
}

void FlyingReceivableTrail::InitializeTrail(Ref<Transform> target, Ref<Image> image, Arrival onTargetReached)
{
    if (image) {
        // The copy is centred on the trail and given the source's measured size, because the
        // source's anchors may stretch it to a parent that the copy doesn't have.
        const Ref<RectTransform> item = Instantiate(image->GetRectTransform(), GetTransform());
        item->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        item->SetPivot(Vec2(0.5f));
        item->SetSizeDelta(image->GetRectTransform()->Size());
        item->SetAnchoredPosition({});
        item->GetGameObject()->SetActive(true);
    }
    m_onTargetReached = std::move(onTargetReached);
    // The target's position is read once, here; a target that moves later isn't followed.
    StartRoutine(Fly(target->Position2D(), Random::Cosmetic().Range(ShortestFlight, LongestFlight)));
}

Routine FlyingReceivableTrail::Fly(Vec2 target, float flightTime)
{
    const Vec2 start = GetTransform()->Position2D();
    const Vec2 way = target - start;
    const Vec2 swerve = Random::Cosmetic().InsideUnitCircle();
    // Multiplied axis by axis, so the swerve grows with the distance on each axis, and an axis
    // with no distance to cover gets none.
    const Vec2 velocity = way * swerve * Random::Cosmetic().Range(0.0f, m_maxRelativeOffTourVelocity);
    // Chosen so that the path ends on the target whatever the starting velocity. On one axis, with
    // a way of 100, a time of 2 and a velocity of 30, this is (50 - 30) / 2 = 10, and at the end
    // (30 + 10 * 2) * 2 = 100.
    const Vec2 halfAcceleration = (way / flightTime - velocity) / flightTime;
    for (float time = 0.0f; time < flightTime;) {
        // Capped at the flight time, so a long frame can't overshoot the target and the last step
        // lands exactly on it.
        time = std::min(time + Time::UnscaledDeltaTime(), flightTime);
        GetTransform()->SetPosition(start + (velocity + halfAcceleration * time) * time);
        GetTransform()->SetLocalScale(m_timeToScale.Evaluate(time / flightTime));
        co_await NextFrame();
    }
    Arrive();
    co_await RealSeconds(m_destroyDelay);
    Destroy(GetGameObject());
}

void FlyingReceivableTrail::Arrive()
{
    // Set before the callback, so a call to FinishImmediately from inside it does nothing.
    m_finished = true;
    if (m_onTargetReached) {
        m_onTargetReached(1);
    }
}

} // namespace tarnwick
