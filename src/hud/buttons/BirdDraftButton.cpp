/*
 * Shows one bird on offer and passes its name to the chooser when clicked. Awake must run before
 * SetChoice, which fits each picture relative to the icon's original size and place.
 */
#include "hud/buttons/BirdDraftButton.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdDraftButton);

void BirdDraftButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_birdIcon", m_birdIcon);
}

void BirdDraftButton::Awake()
{
    ButtonBase::Awake();
    m_baseIconSize = m_birdIcon->GetRectTransform()->SizeDelta();
    m_baseIconAnchoredPos = m_birdIcon->GetRectTransform()->AnchoredPosition();
}

void BirdDraftButton::SetChoice(
    std::string birdName, Asset<Sprite> sprite, Vec2 sizeOffset, Vec2 positionOffset, Choose callback)
{
    m_birdIcon->SetSprite(std::move(sprite));
    // Added to the original size, not the current one, so repeated offers do not add up: 100 wide
    // with an offset of 20 gives 120 every time.
    m_birdIcon->GetRectTransform()->SetSizeDelta(m_baseIconSize + sizeOffset);
    m_birdIcon->GetRectTransform()->SetAnchoredPosition(m_baseIconAnchoredPos + positionOffset);
    m_birdName = std::move(birdName);
    m_callback = std::move(callback);
}

void BirdDraftButton::OnClick()
{
    ButtonBase::OnClick();
    // The callback may offer another bird on this button.
    if (const Choose choose = m_callback) {
        // Passes a copy of the name, since a new SetChoice inside the callback would overwrite
        // m_birdName while it is being read.
        choose(std::string(m_birdName));
    }
}

} // namespace tarnwick
