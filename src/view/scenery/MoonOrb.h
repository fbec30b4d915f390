#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

/// A block that calls the moon out when it breaks, or, when it is dark, sends it back.
class MoonOrb final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnDelete(GameModelTarnwick& model) override;

private:
    bool m_isDark = false;
};

} // namespace tarnwick
