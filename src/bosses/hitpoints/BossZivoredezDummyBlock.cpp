/*
 * Shows a block's current distance value as text in a label that starts hidden. Start must have
 * run, or the block been assigned, before UpdateDisplayedNumber has an effect.
 */
#include "bosses/hitpoints/BossZivoredezDummyBlock.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(BossZivoredezDummyBlock);

void BossZivoredezDummyBlock::Describe(Fields& fields)
{
    fields.Add("m_TextField", m_TextField);
    fields.Add("m_Block", m_Block);
}

void BossZivoredezDummyBlock::Start()
{
    // The block is made with the level, after the template.
    if (!m_Block) {
        m_Block = GetComponent<BlockObject>();
    }
    if (m_TextField) {
        m_TextField->GetGameObject()->SetActive(false);
    }
}

void BossZivoredezDummyBlock::UpdateDisplayedNumber()
{
    if (!m_TextField || !m_Block) {
        return;
    }
    m_TextField->SetText(fmt::format("{}", m_Block->Distance()));
    // Switching off and then on puts a label that is already visible through activation again.
    m_TextField->GetGameObject()->SetActive(false);
    m_TextField->GetGameObject()->SetActive(true);
}

} // namespace tarnwick
