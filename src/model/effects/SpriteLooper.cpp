/*
 * Plays a sprite effect from the moment its object is enabled until it switches that object off.
 * OnEnable resets the clock, the frame counter and the sprite, so a reused object starts afresh.
 * Update then advances the time, applies curves and force, and steps through the frames or holds
 * one. The frame counter drives both modes, because TimeStep multiplies it by the frame time to
 * get the next deadline.
 */
#include "model/effects/SpriteLooper.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(SpriteLooper);

void SpriteLooper::Describe(Fields& fields)
{
    fields.Add("Sprites", Sprites);
    fields.Add("timeBetweenSprites", timeBetweenSprites);
    fields.Add("_loopOnce", m_loopOnce);
    fields.Add("lifeTime", lifeTime);
    fields.Add("startScales", startScales);
    fields.Add("endScales", endScales);
    fields.Add("scaleCurve", scaleCurve);
    fields.Add("rotationCurve", rotationCurve);
    fields.Add("force", force);
    fields.Add("loop", loop);
    fields.Add("randomizeBirthPosition", randomizeBirthPosition);
    fields.Add("sortingLayerName", sortingLayerName);
}

void SpriteLooper::OnEnable()
{
    if (!m_renderer) {
        m_renderer = GetComponentInChildren<SpriteRenderer>();
        m_body = GetComponent<Rigidbody2D>();
    }
    const Ref<Transform> view = m_renderer->GetTransform();
    if (randomizeBirthPosition) {
        const float x = Random::Cosmetic().Range(-1.0f, 1.0f);
        const float y = Random::Cosmetic().Range(-1.0f, 1.0f);
        // Added to the current position, so OnDisable has to zero it or the offsets would pile up
        // with each reuse.
        view->SetLocalPosition(view->LocalPosition() + Vec3(x, y, 0.0f));
    }
    m_time = 0.0f;
    m_frameCounter = 0;
    // HoldRandomFrame also relies on this: it picks a frame only while no sprite is set.
    m_renderer->SetSprite(nullptr);
    if (!Strings::IsBlank(sortingLayerName)) {
        m_renderer->SetSortingLayerName(sortingLayerName);
    }
    // The tween and the curve both write the scale, so the tween runs only when the curve has no
    // keys.
    if (scaleCurve.IsEmpty()) {
        const float from = Random::Cosmetic().Range(startScales.x, startScales.y);
        const float to = Random::Cosmetic().Range(endScales.x, endScales.y);
        view->SetLocalScale(Vec3(from, from, 1.0f));
        Tweens::Scale(view, Vec3(to, to, 1.0f), lifeTime);
    }
    // Sets the starting pose now, before the first Update.
    ApplyCurves(0.0f);
}

void SpriteLooper::OnDisable()
{
    if (!m_renderer) {
        return;
    }
    if (randomizeBirthPosition) {
        m_renderer->GetTransform()->SetLocalPosition(Vec3(0.0f));
    }
    Tweens::Cancel(m_renderer->GetGameObject());
}

void SpriteLooper::Update()
{
    m_time += Time::DeltaTime();
    // A lifetime of zero counts as fully run, which avoids a division by zero.
    ApplyCurves(lifeTime > 0.0f ? m_time / lifeTime : 1.0f);
    if (m_body && force != Vec2(0.0f)) {
        m_body->AddForce(force);
    }
    if (Sprites.empty()) {
        GetGameObject()->SetActive(false);
    } else if (loop) {
        PlayInOrder();
    } else {
        HoldRandomFrame();
    }
}

void SpriteLooper::ApplyCurves(float progress)
{
    const Ref<Transform> view = m_renderer->GetTransform();
    if (!scaleCurve.IsEmpty()) {
        view->SetLocalScale(scaleCurve.Evaluate(progress));
    }
    if (!rotationCurve.IsEmpty()) {
        // The curve is in turns: 0.25 becomes 90 degrees.
        view->SetAngle(rotationCurve.Evaluate(progress) * 360.0f);
    }
}

void SpriteLooper::PlayInOrder()
{
    // With three sprites 0.1 s apart, they appear on the first updates past 0, 0.1 and 0.2 s, and
    // the object goes off at 0.3 s. An update shows at most one new frame, so a long one delays
    // frames rather than skipping them. Without m_loopOnce the index wraps and the effect does not
    // end here.
    const bool shownAll = m_loopOnce && m_frameCounter >= Sprites.size();
    if (!shownAll && m_time > TimeStep()) {
        m_renderer->SetSprite(Sprites[m_frameCounter % Sprites.size()]);
        ++m_frameCounter;
    } else if (shownAll && m_time >= TimeStep()) {
        GetGameObject()->SetActive(false);
    }
}

void SpriteLooper::HoldRandomFrame()
{
    if (!m_renderer->GetSprite()) {
        m_renderer->SetSprite(Random::PickCosmetic(Sprites));
        // Makes TimeStep the length of a full run, so three sprites at 0.1 s hold one frame for
        // 0.3 s. Left at zero, the check below would switch the object off at once.
        m_frameCounter = Sprites.size();
    }
    if (m_time >= TimeStep()) {
        GetGameObject()->SetActive(false);
    }
}

} // namespace tarnwick
