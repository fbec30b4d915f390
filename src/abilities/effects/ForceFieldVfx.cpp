/*
 * Holds two visual effects driven by tweens. The first detaches a ring, then grows and fades it
 * side by side and destroys it when the fade ends. The second loops a routine between enabling and
 * disabling, pulsing a material's brightness and the object's size.
 */
#include "abilities/effects/ForceFieldVfx.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(ForceFieldVfx);
REGISTER_COMPONENT(MooncakeShine);

void ForceFieldVfx::Describe(Fields& fields)
{
    fields.Add("m_forceFieldSprite", m_forceFieldSprite);
    fields.Method("PlayVfx", this, &ForceFieldVfx::PlayVfx);
}

void ForceFieldVfx::PlayVfx()
{
    if (!m_forceFieldSprite) {
        return;
    }
    const Ref<Transform> ring = m_forceFieldSprite->GetTransform();
    // Without a parent the ring no longer follows its owner, and the local scales set from here on
    // are world scales too.
    ring->SetParent(nullptr, Keep::WorldPose);
    m_grow.Cancel();
    m_fade.Cancel();
    ring->SetLocalScale(StartScale);
    const Ref<SpriteRenderer> sprite = m_forceFieldSprite->GetComponent<SpriteRenderer>();
    if (sprite) {
        sprite->SetColor(sprite->GetColor().WithAlpha(1.0f));
    }
    m_grow = Tweens::Scale(m_forceFieldSprite, EndScale, GrowSeconds).SetEase(Ease::OutCirc);
    const Ref<GameObject> ringObject = m_forceFieldSprite;
    if (sprite) {
        // The fade lasts 1 second and the growth 0.4, so the ring is destroyed by the tween that
        // finishes last.
        m_fade = Tweens::Alpha(sprite, 0.0f, FadeSeconds).SetEase(Ease::OutCirc).OnComplete([ringObject] {
            if (ringObject) {
                Destroy(ringObject);
            }
        });
    }
}

void MooncakeShine::Describe(Fields& fields)
{
    fields.Add("m_mat", m_mat);
}

void MooncakeShine::OnEnable()
{
    m_routine = StartRoutine(ShineRoutine());
}

void MooncakeShine::OnDisable()
{
    m_routine.Stop();
}

void MooncakeShine::SetBrightness(float value)
{
    if (m_mat) {
        m_mat->SetFloat("_Brightness", value);
    }
}

Routine MooncakeShine::ShineRoutine()
{
    // A run stopped by OnDisable can end anywhere in the routine, so each new one starts from
    // plain values.
    SetBrightness(1.0f);
    GetTransform()->SetLocalScale(1.0f);
    while (true) {
        Tweens::Value(this, 1.0f, PeakBrightness, BrightSeconds, [this](float value) {
            SetBrightness(value);
        }).SetPingPong(1);
        Tweens::Scale(GetGameObject(), BounceScale, BounceSeconds).SetEase(Ease::Punch);
        // Brightening and dimming take 2 seconds each, so with the rest of 2 to 5 seconds a round
        // lasts 6 to 9 seconds.
        co_await Seconds(2.0f * BrightSeconds + Random::Cosmetic().Range(ShortestRest, LongestRest));
    }
}

} // namespace tarnwick
