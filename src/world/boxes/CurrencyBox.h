#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class Sprite;

/// A box that pays coins or carnival tickets when it is destroyed, once per box and level seed. A box already claimed
/// shows its claimed sprite and pays nothing.
class CurrencyBox final : public Component {
public:
    /// What a box pays; the numbers are stored with the claims.
    enum class BoxCurrencyType { VirtualCurrency = 0, CarnivalCurrency = 1 };

    void Describe(Fields& fields) override;

    bool IsClaimed() const { return m_claimed; }
    int CurrencyAmount() const { return m_currencyAmount; }
    BoxCurrencyType Currency() const { return m_currency; }

    void BlockDestroyed(Ref<BlockObject> block);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    BoxCurrencyType m_currency = BoxCurrencyType::VirtualCurrency;
    int m_currencyAmount = 10;
    Asset<Sprite> m_claimedSprite;
    std::string m_currencySound;
    bool m_claimed = true;
    Ref<BlockObject> m_blockObj;
};

/// A block whose captive, once the block is destroyed, counts as rescued for the selected profile in every later level.
class Rescuable final : public Component {
public:
    static constexpr std::string_view IceBirdIdentifier = "iceBirdSaved";
    static constexpr std::string_view TrappedIceBirdId = "BLOCK_BIRD_ICECUBE_TRAPPED";

    void Describe(Fields& fields) override;

    /// The key of a rescue in the engine's key-value store; empty without a selected profile.
    static std::string RescueKey(std::string_view identifier);
    static bool IsRescued(std::string_view identifier);
    static bool IsIceBirdRescued() { return IsRescued(IceBirdIdentifier); }

    void OnRescue(const std::string& label);

private:
    void Start() override;

    std::string m_Identifier;
};

} // namespace tarnwick
