/*
 * Keeps the state of each costume in the catalogue, joined from the catalogue and the player's
 * inventory, and dresses birds in the active ones. `OnInventoryUpdate` rebuilds that state from
 * scratch, and the queries read it. Activating or disabling a costume only sends a request and
 * does not touch the state here, which changes with the next inventory update. The dressing
 * methods look up the worn costume for a type of bird, or are given one, and replace sprites in
 * the bird's animator or on a renderer.
 */
#include "features/carnival/SkinsController.h"

#include "features/carnival/SkinUtil.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/Inventory.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "server/NetworkProvider.h"
#include "server/analytics/Analytics.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

#include <algorithm>
#include <stdexcept>

namespace tarnwick {
namespace {

using NonConsumable = ServerResponse::Inventory::NonConsumable;

// Kept outside the component, so it can be read when there is no controller; `Awake` sets it and
// `OnDestroy` clears it.
EngineLocal<bool> initialized;

ShopItemData ShopItemOf(const SkinUIData& skin)
{
    // The type of costume decides how the item is offered: a purchasable one asks for
    // confirmation, a reward is marked as an event's, and a legacy or free one gets neither flag.
    return {
        .DescriptionLocalizationKey = skin.localizationID,
        .Sprite = skin.shopIcon,
        .TileBg = skin.bgCard,
        .Silhouette = skin.silhouette,
        .Type = Constants::Shop::ItemTypeSkin,
        .Price = static_cast<float>(skin.price),
        .CurrencyId = Constants::Shop::CarnivalTicketCurrencyId,
        .ItemId = skin.skinID,
        .UseConfirmPopup = skin.skinType == AvatarType::Purchasable,
        .IsEventReward = skin.skinType == AvatarType::Reward,
        .BundleId = skin.skinID,
        .Tag = skin.tag == CarnivalShopTag::None ? "" : EnumName(skin.tag),
    };
}

/// The runt's own sprite keys, and the costume's keys that replace them.
std::string_view LyveshSkinKey(BirdSprites key)
{
    switch (key) {
    case BirdSprites::Sprite:
        return "bristoSprite";
    case BirdSprites::SpriteFlying:
        return "bristoFlying";
    case BirdSprites::SpriteCollision:
        return "bristoCollision";
    case BirdSprites::SpriteSmile1:
        return "spriteSmile1";
    case BirdSprites::SpriteSmile2:
        return "spriteSmile2";
    case BirdSprites::SpriteSmile3:
        return "spriteSmile3";
    default:
        // An empty key marks a pose that costumes do not cover; `ApplyLyveshSkin` tests for it.
        return {};
    }
}

/// The costume's sprite of that key; a costume without the entry has none.
Asset<Sprite> SpriteOrNone(const Asset<SkinUIData>& costume, std::string_view key)
{
    try {
        return SkinUtil::GetSprite(costume, key);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

REGISTER_COMPONENT(SkinsController);

bool SkinsController::IsInitialized()
{
    return *initialized;
}

void SkinsController::Describe(Fields& fields)
{
    fields.Add("skinsConfig", m_skinsConfig);
}

void SkinsController::OnLoaded()
{
    // The catalogue is used without a test from `Awake` onwards, so loading stops here when it is
    // missing.
    if (!m_skinsConfig) {
        throw ContentError("The costumes' catalogue is missing");
    }
    m_skinsConfig->Validate();
}

void SkinsController::Awake()
{
    SetSingletonName();
    *initialized = true;
    for (const Asset<SkinUIData>& skin : BirdSkins()) {
        // An id that occurs twice keeps the later costume's item, whereas `FindSkin` answers with
        // the earlier costume.
        m_shopItems[skin->skinID] = ShopItemOf(*skin);
    }
    Inventory::Instance()->OnInventoryUpdate.Add(this, &SkinsController::OnInventoryUpdate);
    // The subscription hears only later updates, so the state is filled once by hand from the
    // inventory as it is now.
    OnInventoryUpdate();
}

void SkinsController::OnDestroy()
{
    *initialized = false;
    Singleton::OnDestroy();
}

const std::vector<Asset<SkinUIData>>& SkinsController::BirdSkins() const
{
    return m_skinsConfig->birdSkins;
}

Asset<SkinUIData> SkinsController::FindSkin(const std::string& skinId) const
{
    const auto skin
        = std::ranges::find_if(BirdSkins(), [&](const Asset<SkinUIData>& entry) { return entry->skinID == skinId; });
    return skin != BirdSkins().end() ? *skin : nullptr;
}

SkinsController::Status SkinsController::GetSkinStatus(const std::string& skinId) const
{
    const Skin* skin = m_skins.Find(skinId);
    // An id outside the catalogue is `Unknown`, which differs from a costume that is known but
    // `Unavailable`.
    return skin != nullptr ? skin->Status : Status::Unknown;
}

SkinCategory SkinsController::GetSkinCategory(const std::string& skinId) const
{
    const Skin* skin = m_skins.Find(skinId);
    return skin != nullptr ? skin->Category : SkinCategory::Unknown;
}

bool SkinsController::IsFreeOrLegacySkin(const std::string& skinId) const
{
    // Asks the catalogue and not the inventory, so the answer does not depend on what the player
    // owns.
    const Asset<SkinUIData> skin = FindSkin(skinId);
    return skin && (skin->skinType == AvatarType::Legacy || skin->skinType == AvatarType::Free);
}

std::vector<std::string> SkinsController::ActiveSkins() const
{
    std::vector<std::string> active;
    for (const auto& [id, skin] : m_skins) {
        if (skin.Status == Status::Activated) {
            active.push_back(id);
        }
    }
    return active;
}

std::optional<std::string> SkinsController::ActiveSkin(const std::string& birdId) const
{
    for (const auto& [id, skin] : m_skins) {
        // Gives the first active costume of that bird. `BirdId` holds the name of the enum value,
        // so callers must pass that name, as `HasConflict` does through `CharacterId`.
        if (skin.Status == Status::Activated && skin.BirdId == birdId) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SkinsController::CharacterId(const std::string& skinId) const
{
    const Asset<SkinUIData> skin = FindSkin(skinId);
    return skin ? std::optional(EnumName(skin->birdID)) : std::nullopt;
}

std::optional<std::string> SkinsController::HasConflict(const std::string& skinId) const
{
    const std::optional<std::string> character = CharacterId(skinId);
    // The costume now worn by the same bird, which is `skinId` itself when that one is already
    // active.
    return character ? ActiveSkin(*character) : std::nullopt;
}

bool SkinsController::ActivateSkin(const std::string& skinId, Callback<> onComplete)
{
    // Where the answer is false, no request goes out and `onComplete` is not called. Where it is
    // true, `onComplete` is called after a failure as well, so it means that the request is over
    // and not that the costume is on.
    if (m_skins.Find(skinId) == nullptr) {
        return false;
    }
    if (GetSkinStatus(skinId) == Status::Unavailable) {
        Log::Info("{} skin can't be activated as it is not available", skinId);
        return false;
    }
    // Read before the request and captured by value, because an inventory update may have changed
    // the active costume by the time the reply comes.
    const std::optional<std::string> previous = HasConflict(skinId);
    const auto activated = [=] {
        if (previous) {
            Analytics::LogAppearanceChanged(*previous + " - disabled");
        }
        Analytics::LogAppearanceChanged(skinId);
        onComplete();
    };
    const auto failed = [=](const ManagedError::ErrorData& error) {
        Log::Error("Skin activation error {}", error.errorMessage);
        onComplete();
    };
    NetworkProvider::ConnectionMethods().SetActiveNonConsumable(skinId, true, activated, failed);
    return true;
}

bool SkinsController::DisableSkin(const std::string& skinId, Callback<> onComplete)
{
    // Follows the same contract as `ActivateSkin`: false means that `onComplete` will not be
    // called.
    if (m_skins.Find(skinId) == nullptr) {
        return false;
    }
    if (GetSkinStatus(skinId) == Status::Unavailable) {
        Log::Info("{} skin can't be deactivated as it is not available", skinId);
        return false;
    }
    const auto disabled = [=] {
        Analytics::LogAppearanceChanged(skinId + " - disabled");
        onComplete();
    };
    const auto failed = [=](const ManagedError::ErrorData& error) {
        Log::Error("Skin deactivation error {}", error.errorMessage);
        onComplete();
    };
    NetworkProvider::ConnectionMethods().SetActiveNonConsumable(skinId, false, disabled, failed);
    return true;
}

int SkinsController::TicketsSpent() const
{
    int tickets = 0;
    for (const auto& [id, skin] : m_skins) {
        const bool owned = skin.Status == Status::Available || skin.Status == Status::Activated;
        // Adds the price stored with the owned item, not the catalogue's present one. Costumes
        // owned at 40 and 60 tickets and one held in another currency make 100.
        tickets += owned && skin.CurrencyId == Constants::Inventory::CarnivalCurrency ? skin.Price : 0;
    }
    return tickets;
}

void SkinsController::OnInventoryUpdate()
{
    const std::vector<NonConsumable>& ownedItems = Inventory::Instance()->GetInventory().NonConsumables;
    // Clearing also drops costumes that are no longer owned back to their initial status, and it
    // ends the life of any pointer that `Find` gave out.
    m_skins.clear();
    for (const Asset<SkinUIData>& data : BirdSkins()) {
        Skin& skin = m_skins[data->skinID] = {data->skinID, EnumName(data->birdID)};
        skin.Category = data->category;
        // Only catalogue entries are looked up, so owned items that are not costumes are passed
        // over. A costume that is not owned keeps the status, price and currency a new `Skin`
        // starts with.
        const auto owned = std::ranges::find(ownedItems, data->skinID, &NonConsumable::Name);
        if (owned != ownedItems.end()) {
            skin.Status = owned->Enabled ? Status::Activated : Status::Available;
            skin.Price = owned->Price;
            skin.CurrencyId = owned->CurrencyId;
        }
    }
    // Raised after the loop, so that listeners read the finished state.
    GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
    GameEvents::CarnivalShop::SkinsInventoryUpdate.Raise();
}

Asset<SkinUIData> SkinsController::WornCostumeOf(BirdType birdType) const
{
    for (const std::string& id : ActiveSkins()) {
        const Asset<SkinUIData> skin = FindSkin(id);
        // An active costume of another bird is skipped; null means that this bird wears none.
        if (skin && skin->birdID == birdType) {
            return skin;
        }
    }
    return nullptr;
}

void SkinsController::ApplySkin(Bird& bird, const Asset<SkinUIData>& costume)
{
    // Told to the bird even when null, while the animator's sprites are changed only for a real
    // costume.
    bird.SetBirdSkin(costume);
    if (!costume) {
        return;
    }
    const Ref<BirdAnimator> animator = bird.GetBirdAnimator();
    for (BirdAnimator::KeyValue& pair : animator->Sprites()) {
        const std::string key = BlockDefinition::ToAdditionalSprite(pair.key);
        // Replaces the animator's entries in place. A pose without a replacement keeps its sprite
        // and is logged, unless it had no sprite to begin with.
        if (const Asset<Sprite> sprite = SkinUtil::MaybeGetSprite(costume, key)) {
            pair.value = sprite;
        } else if (pair.value) {
            Log::Warning("Could not find a replacement sprite for {}'s {}", EnumName(bird.GetBirdType()), key);
        }
    }
    std::vector<SkinParticlesData> effects;
    for (const SkinParticlesEntry& effect : costume->skinSprites.extraEffects) {
        effects.push_back({effect.particle, effect.position, effect.angle});
    }
    // The effects must be handed over before they are started.
    animator->SetSkinParticlesData(std::move(effects));
    animator->StartSkinParticles();
    // Comes last, when the table already holds the costume's sprites.
    animator->ChangeSprite(BirdSprites::Sprite, false);
}

void SkinsController::ApplyActiveSkin(Bird& bird) const
{
    ApplySkin(bird, WornCostumeOf(bird.GetBirdType()));
}

bool SkinsController::ApplyCageBirdSkin(SpriteRenderer& renderer, BirdType birdType) const
{
    const Asset<SkinUIData> costume = WornCostumeOf(birdType);
    if (!costume) {
        return false;
    }
    // A costume without a sprite of its own for the cage leaves the caged bird as it is.
    if (const Asset<Sprite> sprite = SpriteOrNone(costume, "sprite")) {
        renderer.SetSprite(sprite);
    }
    // True means that the bird wears a costume, even if the renderer kept its sprite.
    return true;
}

void SkinsController::ApplyLyveshSkin(Bird& lyvesh, const Asset<SkinUIData>& costume)
{
    if (!costume) {
        return;
    }
    const Ref<BirdAnimator> animator = lyvesh.GetBirdAnimator();
    // A costume dresses six of the runt's poses. A runt with any other pose cannot wear it whole, so it keeps its own
    // look, and the pose is told as an error of its content.
    for (const BirdAnimator::KeyValue& pair : animator->Sprites()) {
        // All poses are checked before the first is changed, so the runt is never left half
        // dressed.
        if (LyveshSkinKey(pair.key).empty()) {
            Log::Error("Unexpected Lyvesh sprite key {} (the runt leaves off the costume {})",
                BlockDefinition::ToAdditionalSprite(pair.key), costume->skinID);
            return;
        }
    }
    for (BirdAnimator::KeyValue& pair : animator->Sprites()) {
        // A covered pose for which the costume has no sprite keeps the runt's own.
        if (const Asset<Sprite> sprite = SpriteOrNone(costume, LyveshSkinKey(pair.key))) {
            pair.value = sprite;
        }
    }
    // Enters the current state again after the table has changed, so that the state is set up with
    // the new sprites.
    animator->SwitchState(animator->CurrentState());
}

} // namespace tarnwick
