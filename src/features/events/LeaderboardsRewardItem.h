#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class Sprite;

/// One reward of a reward screen: its icon, "x" and the quantity, and its title.
class LeaderboardsRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Names the object by the item id.
    void SetValues(const std::string& itemId, Asset<Sprite> icon, int quantity);
    const Asset<Sprite>& Icon() const { return m_iconSprite; }

private:
    Ref<Image> m_image;
    Ref<LocalizedRichTextText> m_quantityText;
    Ref<LocalizedRichTextText> m_titleText;
    Asset<Sprite> m_iconSprite;
};

} // namespace tarnwick
