/*
 * Passes a value from a view's content to the component beside the tag that shows it, as a colour,
 * a choice between two colours, or a sprite. UIView looks the tags up by name and hands over a
 * std::any, whose held type must match the cast exactly.
 */
#include "ui/views/ContentTag.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(ColorTag);
REGISTER_COMPONENT(ColorToggleTag);
REGISTER_COMPONENT(SpriteTag);

void ContentTag::Describe(Fields& fields)
{
    fields.Add("m_tag", m_tag);
}

void ColorTag::SetContent(const std::any& value)
{
    GetComponent<Graphic>()->SetColor(std::any_cast<Color>(value));
}

void ColorToggleTag::Describe(Fields& fields)
{
    ContentTag::Describe(fields);
    fields.Add("m_trueColor", m_trueColor);
    fields.Add("m_falseColor", m_falseColor);
}

void ColorToggleTag::SetContent(const std::any& value)
{
    // Content may arrive before OnAwake has filled the cache, so the graphic is looked up here
    // too.
    if (!m_graphic) {
        m_graphic = GetComponent<Graphic>();
    }
    m_graphic->SetColor(std::any_cast<bool>(value) ? m_trueColor : m_falseColor);
}

void ColorToggleTag::OnAwake()
{
    m_graphic = GetComponent<Graphic>();
}

void SpriteTag::Describe(Fields& fields)
{
    ContentTag::Describe(fields);
    fields.Add("m_setNativeSize", m_setNativeSize);
}

void SpriteTag::SetContent(const std::any& value)
{
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(std::any_cast<Asset<Sprite>>(value));
    // Comes after SetSprite, so that the size is taken with the new sprite in place.
    if (m_setNativeSize) {
        image->SetNativeSize();
    }
}

} // namespace tarnwick
