/*
 * Keeps a textured quad moving: each frame it sets the scale, position and texture offset afresh
 * from the clock and the values saved in Start, so no error builds up. If stretching is on, Start
 * first widens the quad to its mask.
 */
#include "view/scenery/LayerScroller.h"

#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(LayerScroller);

void LayerScroller::Describe(Fields& fields)
{
    fields.Add("m_PhaseOffset", m_PhaseOffset);
    fields.Add("m_ScaleWobble", m_ScaleWobble);
    fields.Add("m_ScrollSpeed", m_ScrollSpeed);
    fields.Add("m_ScrollWobble", m_ScrollWobble);
    fields.Add("m_ParentMask", m_ParentMask);
    fields.Add("m_Stretch", m_Stretch);
}

void LayerScroller::ScrollInPlace(Vec2 speed)
{
    m_ScrollSpeed = speed;
    m_Stretch = false;
}

void LayerScroller::SetMaterial(MaterialRef material)
{
    m_Renderer->SetSharedMaterial(std::move(material));
    // The new material comes with its own tiling, so the repeat worked out by StretchToMask has to
    // be set again.
    m_Renderer->OwnMaterial().SetMainTextureScale(m_texScale);
}

void LayerScroller::Awake()
{
    m_Renderer = GetComponent<MeshRenderer>();
}

void LayerScroller::Start()
{
    m_StartPosition = GetTransform()->LocalPosition();
    m_StartScale = GetTransform()->LocalScale();
    if (m_Stretch) {
        StretchToMask();
    }
}

void LayerScroller::StretchToMask()
{
    const float scale = m_ParentMask->GetTransform()->LocalScale().x / m_Renderer->LocalBounds().width;
    // Needs the old start scale, so it comes before the next line. A mask scale of 40 over a mesh
    // 10 wide gives 4; from a start scale of 2 the texture then repeats twice.
    m_texScale = {scale / m_StartScale.x, 1.0f};
    m_StartScale.x = scale;
    // The offset is a share of one repeat, and repeats are now narrower than the quad. Multiplying
    // by their number keeps the speed in world units.
    m_ScrollSpeed *= m_texScale;
    GetTransform()->SetLocalScale(Vec3(m_StartScale, 0.0f));
    m_Renderer->OwnMaterial().SetMainTextureScale(m_texScale);
}

void LayerScroller::Update()
{
    const float swing = std::sin(Time::Now() + m_PhaseOffset);
    GetTransform()->SetLocalScale(Vec3(m_StartScale * (1.0f + m_ScaleWobble * swing), 0.0f));
    GetTransform()->SetLocalPosition(m_StartPosition + m_ScrollWobble * swing);

    // Read after the scale is set, so the division uses this frame's size; a flat quad is skipped
    // to avoid dividing by zero.
    const Vec2 size = m_Renderer->Bounds().Size();
    if (size.x > 0.0f && size.y > 0.0f) {
        m_Renderer->OwnMaterial().SetTextureOffset(Material::MainTex, m_ScrollSpeed * Time::Now() / size);
    }
}

} // namespace tarnwick
