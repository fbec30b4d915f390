/*
 * Records two lasting results of a destroyed block: a currency payout and a rescue. CurrencyBox
 * listens to the destruction event of all blocks while enabled, picks out its own and leaves the
 * claim to the controller. Rescuable subscribes to its own block and stores a flag per profile.
 */
#include "world/boxes/CurrencyBox.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "features/carnival/random/CurrencyBoxController.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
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
    const Ref<CurrencyBoxController> controller = CurrencyBoxController::Find();
    // m_claimed starts out true, so a box without a block never pays. Without a controller the box
    // counts as unclaimed here, but the payout then stops with a warning.
    m_claimed = controller && controller->IsBoxClaimedInCurrentLevel(m_blockObj->Name());
    if (!m_claimed || !m_claimedSprite) {
        return;
    }
    std::vector<DamageSprite> sprites = m_blockObj->DamageSprites();
    if (!sprites.empty()) {
        sprites.front().sprite = m_claimedSprite;
        m_blockObj->SetDamageSprites(std::move(sprites));
    }
    if (const Ref<SpriteRenderer> renderer = m_blockObj->GetSpriteRenderer()) {
        renderer->SetSprite(m_claimedSprite);
    }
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
    const Ref<CurrencyBoxController> controller = CurrencyBoxController::Find();
    if (!controller) {
        Log::Warning("Could not find CurrencyBoxController instance for block {}", block->Name());
        return;
    }
    // An amount of zero or less makes no claim and no sound.
    if (m_currencyAmount > 0) {
        // The cast goes by number, so both enums must keep equal values for equal currencies.
        controller->OnBoxClaimed(m_currencyAmount, static_cast<tarnwick::BoxCurrencyType>(m_currency), block);
        AudioWrapper::Instance()->PostEvent(m_currencySound, GetGameObject());
    }
}

void Rescuable::Describe(Fields& fields)
{
    fields.Add("m_Identifier", m_Identifier);
}

// A profile named P1 and the identifier iceBirdSaved give "P1_iceBirdSaved", so each profile has
// its own rescues.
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
    // Without a profile nothing counts as rescued.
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
    // The identifier becomes the label of the block's destroy event and replaces a label already
    // set there; OnRescue compares against it.
    block->EventTriggerAndNameMap()["onDestroy"] = m_Identifier;
    block->SubscribeTo(this, [this](const std::string& label) { OnRescue(label); });
}

void Rescuable::OnRescue(const std::string& label)
{
    // The key is built at the moment of rescue, so the credit goes to the profile selected then.
    const std::string key = RescueKey(m_Identifier);
    if (label != m_Identifier || key.empty()) {
        return;
    }
    KeyValueStore::SetInt(key, 1);
    Log::Info("{} rescued!", m_Identifier);
}

} // namespace tarnwick
