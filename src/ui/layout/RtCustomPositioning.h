#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Gives its rectangle another place on a tablet's screen.
class RtCustomPositioning final : public Component {
public:
    void Describe(Fields& fields) override;
    void AdjustPosition();

private:
    void Awake() override;

    Vec2 m_tabletPosition;
    Vec2 m_defaultPosition;
};

} // namespace tarnwick
