#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Marks the child of a block that shows its coat of jello or armour.
class BlockOverlay final : public Component {
public:
    enum class Type { None, Jello, Armor };

    void Describe(Fields& fields) override;

    Type Kind() const { return m_Type; }
    bool VisibleByDefault() const { return m_VisibleByDefault; }
    bool HasArmor() const { return m_Type != Type::None; }

private:
    Type m_Type = Type::None;
    bool m_VisibleByDefault = false;
};

} // namespace tarnwick
