/*
 * Reports a press on the tile, with its anchored position, to the callback that Init received, and
 * shows a count if it has a label for one.
 */
#include "ui/widgets/PowerupSelectionView.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(PowerupSelectionView);

void PowerupSelectionView::Describe(Fields& fields)
{
    fields.Add("m_powerUpType", m_powerUpType);
    fields.Add("m_counter", m_counter);
}

void PowerupSelectionView::Init(SelectMethod selectMethod)
{
    GetComponent<Button>()->onClick.Add(this, &PowerupSelectionView::OnPowerupSelection);
    m_onSelectionMove = std::move(selectMethod);
    // The callback has to be stored by now, because the pack's tile calls it at once and would
    // otherwise select nothing.
    if (m_powerUpType == PowerupSelectionType::Pack) {
        OnPowerupSelection();
    }
}

void PowerupSelectionView::OnPowerupSelection()
{
    if (m_onSelectionMove) {
        m_onSelectionMove(this, RectTransform::Of(this)->AnchoredPosition());
    }
}

void PowerupSelectionView::UpdatePowerupCounter(int count)
{
    if (m_counter) {
        m_counter->SetText(std::to_string(count));
    }
}

} // namespace tarnwick
