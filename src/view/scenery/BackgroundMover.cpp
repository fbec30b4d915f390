/*
 * Shifts an object by a share of the camera's movement, so that it appears to lie at a distance.
 * Init stores the camera's expected place and size, and LateUpdate then applies the differences
 * from the last values seen. Scenery groups are set up through Init directly, a level's block
 * through OnLevelReady.
 */
#include "view/scenery/BackgroundMover.h"

#include "model/GameModelTarnwick.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace tarnwick {

namespace {

/// After whatever moves the camera, or the scenery would trail it by a frame.
constexpr int AfterTheCamera = 1000;

bool IsInEditor()
{
    return SceneManager::ActiveSceneName() == "LevelEditorEditScene";
}

} // namespace

REGISTER_COMPONENT(BackgroundMover);

void BackgroundMover::Describe(Fields& fields)
{
    fields.Add("m_autoParallaxValue", m_autoParallaxValue);
    fields.Add("m_disableColliderInPlayMode", m_disableColliderInPlayMode);
}

void BackgroundMover::Init(const LevelRect& level, float parallax, float angularVelocity)
{
    m_lastCamPos = level.Camera.Center().x;
    m_lastCamSize = level.MaxOrthographicSize;
    m_parallax = parallax;
    m_angularVelocity = angularVelocity;
}

// With a parallax of 0.25, a camera moving right by 2 passes -2, and the object follows by -0.75 *
// -2 = 1.5, so it slips back by 0.5 on the screen.
void BackgroundMover::MoveBackground(float deltaX)
{
    GetTransform()->Translate({(m_parallax - 1.0f) * deltaX, 0.0f});
}

void BackgroundMover::OnLevelReady(GameModelTarnwick& model)
{
    Init(model.LevelManager().GetLevelRect(), m_autoParallaxValue, 0.0f);
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>(); collider && !IsInEditor()) {
        collider->SetEnabled(!m_disableColliderInPlayMode);
    }
}

void BackgroundMover::LateUpdate()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || IsInEditor()) {
        return;
    }
    if (const float x = camera->GetTransform()->Position().x; x != m_lastCamPos) {
        // The exchange stores the new value and yields the old one, so the difference is old minus
        // new.
        MoveBackground(std::exchange(m_lastCamPos, x) - x);
    }
    // NaN differs from any number, so without the check it would be stored and spoil the object's
    // position for good.
    if (const float size = camera->OrthographicSize(); !std::isnan(size) && size != m_lastCamSize) {
        MoveBackground(std::exchange(m_lastCamSize, size) - size);
    }
    if (m_angularVelocity != 0.0f) {
        GetTransform()->Rotate(-m_angularVelocity * Time::DeltaTime());
    }
}

int BackgroundMover::ExecutionOrder() const
{
    return AfterTheCamera;
}

} // namespace tarnwick
