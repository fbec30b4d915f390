/*
 * Swings an object's position and scale around the values it had at Start, both on one sine of the
 * time, and gives its material the data for scrolling.
 */
#include "world/fields/WaterWaveEffect.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(WaterWaveEffect);

void WaterWaveEffect::Describe(Fields& fields)
{
    fields.Add("phaseOffset", phaseOffset);
    fields.Add("scrollSpeed", scrollSpeed);
    fields.Add("scrollWobble", scrollWobble);
    fields.Add("scaleWobble", scaleWobble);
}

void WaterWaveEffect::Start()
{
    m_startPosition = GetTransform()->LocalPosition();
    m_startScale = GetTransform()->LocalScale();
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (!renderer) {
        return;
    }
    Material& material = renderer->OwnMaterial();
    // At zero speed the material keeps whatever scroll speed it has.
    if (scrollSpeed != Vec2()) {
        material.SetVector("_ScrollSpeed", Vec4(scrollSpeed, 0.0f, 0.0f));
    }
    if (const Asset<Sprite>& sprite = renderer->GetSprite()) {
        const Vec2 corner = sprite->PagePoint({});
        // Holds the sprite's corner on its page, then its extent from there.
        material.SetVector("_SpriteRect", Vec4(corner, sprite->PagePoint(sprite->PixelSize()) - corner));
    }
}

void WaterWaveEffect::Update()
{
    // One swing takes 2 pi, about 6.3 seconds. The offset is in radians, so strips that differ by
    // pi move in opposition.
    const float swing = std::sin(Time::Now() + phaseOffset);
    GetTransform()->SetLocalPosition(m_startPosition + scrollWobble * swing);
    GetTransform()->SetLocalScale(m_startScale + scaleWobble * swing);
}

} // namespace tarnwick
