/*
 * Puts a filter material on a menu's backdrop images and takes it off again. Both public switches
 * go through Switch, which makes new clones, enables or disables the component and dresses the
 * images. While enabled, Update copies the overlay's alpha into its material. Because clones are
 * replaced on each switch, images must be dressed after ChooseMaterial, never before.
 */
#include "view/scenery/MirrorWorldEffectUI.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

namespace {

/// By then the images have been laid out.
constexpr float SetUpDelay = 0.04f;

// A null image is skipped, so the image fields may stay unset; a null material takes the effect
// off.
void Dress(Ref<Image> image, MaterialRef material)
{
    if (image) {
        image->SetMaterial(std::move(material));
    }
}

} // namespace

REGISTER_COMPONENT(MirrorWorldEffectUI);

void MirrorWorldEffectUI::Describe(Fields& fields)
{
    fields.Add("_materialOSX", m_materialOSX);
    fields.Add("_useCameraAspect", m_useCameraAspect);
    fields.Add("_image", m_image);
    fields.Add("_mainBackgroundImage", m_mainBackgroundImage);
    fields.Add("_crossfadeBackground", m_crossfadeBackground);
    fields.Add("_crossfadeOverlay", m_crossfadeOverlay);
}

void MirrorWorldEffectUI::Start()
{
    Invoke(SetUpDelay, [this] {
        ChooseMaterial();
        // Comes second because it writes to the clones that ChooseMaterial has just made.
        CalculateImageAspect();
    });
}

void MirrorWorldEffectUI::Update()
{
    if (m_crossfadeOverlay && m_crossfadeOverlay->GetMaterial()) {
        m_crossfadeOverlay->GetMaterial()->SetFloat("_Alpha", m_crossfadeOverlay->Alpha());
    }
}

void MirrorWorldEffectUI::ChooseMaterial()
{
    // Two clones, so that the overlay's alpha does not also change the background.
    m_backgroundMaterial = m_materialOSX->Clone();
    m_overlayMaterial = m_materialOSX->Clone();
}

void MirrorWorldEffectUI::CalculateImageAspect()
{
    float aspect = Camera::Main() ? Camera::Main()->Aspect() : Screen::Aspect();
    if (!m_useCameraAspect && m_image) {
        const Vec2 size = m_image->GetRectTransform()->SizeDelta();
        // An image without width keeps the camera's or screen's aspect, which also avoids dividing
        // by zero.
        aspect = size.x > 0.0f ? size.y / size.x : aspect;
    }
    for (const MaterialRef& material : {m_backgroundMaterial, m_overlayMaterial}) {
        if (material) {
            material->SetVector("_Aspect", {aspect, 1.0f, 0.0f, 0.0f});
        }
    }
}

void MirrorWorldEffectUI::SetEffectActive(bool active)
{
    Switch(active, m_crossfadeOverlay);
    // Has to follow Switch, or the image would get the previous clone.
    Dress(m_crossfadeBackground, active ? m_backgroundMaterial : nullptr);
}

void MirrorWorldEffectUI::SetEffectActiveCompetition(bool active, Ref<Image> crossFadeImage)
{
    Switch(active, crossFadeImage);
}

void MirrorWorldEffectUI::Switch(bool active, Ref<Image> overlay)
{
    ChooseMaterial();
    SetEnabled(active);
    Dress(m_image, active ? m_backgroundMaterial : nullptr);
    Dress(overlay, active ? m_overlayMaterial : nullptr);
}

void MirrorWorldEffectUI::SetImageToMainBackground()
{
    Dress(m_crossfadeBackground, nullptr);
    Dress(m_crossfadeOverlay, nullptr);
    // Only redirects later switches; the main background gets its material at the next one.
    m_image = m_mainBackgroundImage;
}

} // namespace tarnwick
