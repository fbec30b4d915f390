#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Replaces the ambience with its own when it is enabled.
class WrappedAmbienceSource final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::string m_ambience;
};

} // namespace tarnwick
