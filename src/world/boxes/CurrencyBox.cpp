#include "world/boxes/CurrencyBox.h"

#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

REGISTER_COMPONENT(CurrencyBox);
REGISTER_COMPONENT(Rescuable);

void CurrencyBox::Describe(Fields& fields)
{
    fields.Add("m_currency", m_currency);
    fields.Add("m_currencyAmount", m_currencyAmount);
    fields.Add("m_claimedSprite", m_claimedSprite);
    fields.Add("m_currencySound", m_currencySound);
}

void CurrencyBox::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    if (!m_blockObj) {
        return;
    }
    // TODO(features): with a CurrencyBoxController, IsBoxClaimedInCurrentLevel decides, and a claimed box shows
    // m_claimedSprite
    m_claimed = false;
}

void CurrencyBox::OnEnable()
{
    GameEvents::GamePlay::BlockDestroyed.Add(this, &CurrencyBox::BlockDestroyed);
}

void CurrencyBox::OnDisable()
{
    // Hidden, it hears nothing; shown again, it must not hear each destruction twice.
    GameEvents::GamePlay::BlockDestroyed.Remove(this, &CurrencyBox::BlockDestroyed);
}

void CurrencyBox::BlockDestroyed(Ref<BlockObject> block)
{
    if (m_claimed || !block || block != m_blockObj) {
        return;
    }
    // TODO(features): CurrencyBoxController::OnBoxClaimed pays m_currencyAmount of m_currency and m_currencySound plays
    Log::Warning("Could not find CurrencyBoxController instance for block {}", block->Name());
}

void Rescuable::Describe(Fields& fields)
{
    fields.Add("m_Identifier", m_Identifier);
}

std::string Rescuable::RescueKey(std::string_view identifier)
{
    if (!VuzController::IsInitialized() || !VuzController::Instance()->SelectedProfile()) {
        return {};
    }
    return fmt::format("{}_{}", VuzController::Instance()->SelectedProfile()->OriginalName, identifier);
}

bool Rescuable::IsRescued(std::string_view identifier)
{
    const std::string key = RescueKey(identifier);
    return !key.empty() && KeyValueStore::GetInt(key) != 0;
}

void Rescuable::Start()
{
    if (IsRescued(m_Identifier)) {
        return;
    }
    const Ref<BlockObject> block = GetComponent<BlockObject>();
    if (!block) {
        return;
    }
    block->EventTriggerAndNameMap()["onDestroy"] = m_Identifier;
    block->SubscribeTo(this, [this](const std::string& label) { OnRescue(label); });
}

void Rescuable::OnRescue(const std::string& label)
{
    const std::string key = RescueKey(m_Identifier);
    if (label != m_Identifier || key.empty()) {
        return;
    }
    KeyValueStore::SetInt(key, 1);
    Log::Info("{} rescued!", m_Identifier);
}

} // namespace tarnwick
