/*
 * Ties a sound to the game's pause and restart events, and drives the dark sheet of an eagle
 * attack, whose alpha follows a curve over the seconds that Advance adds up.
 */
#include "vudid/eagle/EagleTools.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"

namespace tarnwick {
namespace {

constexpr float DarknessOverscan = 3.0f;

} // namespace

void EagleTools::TieToLevel(Owner owner, std::string_view eventName)
{
    // The handlers outlive this call, so they hold a copy of the name; the text behind the view
    // may be gone by then.
    const std::string name(eventName);
    GameEvents::GamePlay::PauseStateChange.Add(owner, [name](bool paused) {
        if (paused) {
            AudioWrapper::Instance()->PauseEvent(name);
        } else {
            AudioWrapper::Instance()->ResumeEvent(name);
        }
    });
    GameEvents::MenuEvents::LevelRestartSelected.Add(owner, [name] { AudioWrapper::Instance()->StopEvent(name); });
}

void EagleDarkness::Describe(Fields& fields)
{
    fields.Add("darkenRenderer", m_renderer);
    fields.Add("darkenCurve", m_curve);
}

void EagleDarkness::Cover()
{
    const Rect& view = CameraManager::Instance()->MaxZoomBounds();
    m_renderer->GetTransform()->SetPosition(view.Center());
    m_renderer->GetTransform()->SetLocalScale(view.Extents() * DarknessOverscan);
    // A step of no length gives the sheet its alpha at once, instead of at the next Advance.
    Advance(0.0f);
}

void EagleDarkness::Advance(float seconds)
{
    m_elapsed += seconds;
    m_renderer->SetColor(Color::Black().WithAlpha(Clamp01(m_curve.Evaluate(m_elapsed))));
}

} // namespace tarnwick
