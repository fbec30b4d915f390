/*
 * Drives the glow, mark and bursts of an aim through two phases. Aiming shows the glow and moves
 * the mark; firing hides the glow, shows the bursts and sets the flag that lets `Update` destroy
 * the trail once the bird has collided or finished. A template may leave out any of the parts, so
 * each is checked before use.
 */
#include "abilities/aiming/BeamTrails.h"

#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(LaserTrail);
REGISTER_COMPONENT(TractorBeamTrail);
REGISTER_COMPONENT(TornadoDiveBeamTrail);
REGISTER_COMPONENT(SpaceKrooReticle);
REGISTER_COMPONENT(IronBirdReticle);

void BeamTrail::Describe(Fields& fields)
{
    fields.Add("m_Buff", m_buff);
    fields.Add("m_Vortex", m_vortex);
    fields.Add("m_Reticle", m_reticle);
}

void LaserTrail::Describe(Fields& fields)
{
    BeamTrail::Describe(fields);
    fields.Add("m_Effect", m_effect);
}

void IronBirdReticle::Describe(Fields& fields)
{
    BeamTrail::Describe(fields);
    fields.Add("m_Effect", m_effect);
}

void BeamTrail::ShowGlow(Bird& parent)
{
    // Restarts the pulse, whose sine is then zero, in line with the initial scale set below.
    m_time = 0.0f;
    m_parent = &parent;
    m_origin = parent.GetTransform()->Position();
    if (m_vortex) {
        m_vortex->GetTransform()->SetPosition(m_origin);
        m_vortex->GetTransform()->SetLocalScale(VortexScaleInitial);
        m_vortex->SetActive(true);
    }
}

void BeamTrail::StartAiming(Bird& parent, Vec2 target)
{
    ShowGlow(parent);
    RepositionReticle(target);
    if (m_reticle) {
        m_reticle->SetActive(true);
    }
}

void BeamTrail::RepositionReticle(Vec2 target)
{
    if (m_reticle) {
        m_reticle->GetTransform()->SetPosition(Vec3(target, 0.0f));
    }
}

void BeamTrail::Fire(Bird& parent, Vec2 target, bool withEffect)
{
    m_parent = &parent;
    m_origin = parent.GetTransform()->Position();
    if (m_vortex) {
        m_vortex->SetActive(false);
    }
    // Without the effect the list holds an empty reference, which the check skips.
    for (const Ref<GameObject>& burst : {m_buff, withEffect ? m_effect : Ref<GameObject>()}) {
        if (burst) {
            burst->GetTransform()->SetPosition(m_origin);
            burst->SetActive(true);
        }
    }
    RepositionReticle(target);
    if (m_reticle) {
        m_reticle->SetActive(true);
    }
    // Until this is set, a collision of the bird does not remove the trail.
    m_activated = true;
}

void BeamTrail::HideAim()
{
    for (const Ref<GameObject>& part : {m_vortex, m_reticle}) {
        if (part) {
            part->SetActive(false);
        }
    }
}

void BeamTrail::Update()
{
    m_time += Time::UnscaledDeltaTime();
    if (m_vortex) {
        const Ref<Transform> vortex = m_vortex->GetTransform();
        // A fixed turn per call, not scaled by the elapsed time, unlike the pulse below.
        vortex->Rotate(VortexRotation);
        // Swings between 0.55 and 0.85, and takes about 3.14 seconds for a full pulse.
        const float scale = VortexScaleInitial + VortexScaleAmplitude * std::sin(m_time * VortexScaleFrequency);
        vortex->SetLocalScale(Vec3(scale, scale, 1.0f));
    }
    // A trail without a parent counts as flying, so it is kept.
    const IBird::State state = m_parent ? m_parent->BirdState() : IBird::State::CFlying;
    if (m_activated && (state == IBird::State::DCollided || state == IBird::State::EFinished)) {
        Log::Info("Bird finished, destroy laser trail");
        Destroy(GetGameObject());
    }
}

} // namespace tarnwick
