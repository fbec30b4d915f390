#include "features/events/LeaderboardsRewardItem.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardsRewardItem);

void LeaderboardsRewardItem::Describe(Fields& fields)
{
    fields.Add("m_image", m_image);
    fields.Add("m_quantityText", m_quantityText);
    fields.Add("m_titleText", m_titleText);
}

void LeaderboardsRewardItem::SetValues(const std::string& itemId, Asset<Sprite> icon, int quantity)
{
    GetGameObject()->SetName(itemId);
    m_iconSprite = std::move(icon);
    if (m_image) {
        m_image->SetSprite(m_iconSprite);
        // An image without a sprite would draw a plain square: an item without an icon shows none.
        m_image->SetEnabled(m_iconSprite != nullptr);
    }
    if (m_quantityText) {
        m_quantityText->SetTextWithoutLocalizing(fmt::format("x{}", quantity));
    }
    if (m_titleText) {
        // Only a power-up has a title: anything else shows its picture and its count alone.
        const std::string key = Constants::ShopNames::PowerIdLocaKey(itemId);
        if (key.empty()) {
            m_titleText->SetShortLocalizationKey({});
        } else {
            m_titleText->TryLocalizeTextOrUseGivenText(key);
        }
    }
}

} // namespace tarnwick
