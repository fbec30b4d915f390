#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class TextLabel;

enum class PowerupSelectionType { Pack, Potion, Kingsling, SlingScope, BirdQuake, BoomBox, VedoRoz };

/// A power-up's tile in a row of choices.
class PowerupSelectionView final : public Component {
public:
    /// Gets the chosen tile and its anchored position, where the marker should go.
    using SelectMethod = std::function<void(Ref<PowerupSelectionView>, Vec2)>;

    void Describe(Fields& fields) override;
    PowerupSelectionType PowerUpType() const { return m_powerUpType; }
    /// The pack's tile chooses itself at once.
    void Init(SelectMethod selectMethod);
    void OnPowerupSelection();
    void UpdatePowerupCounter(int count);

private:
    PowerupSelectionType m_powerUpType = PowerupSelectionType::Pack;
    Ref<TextLabel> m_counter;
    SelectMethod m_onSelectionMove;
};

} // namespace tarnwick
