#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Keeps the dots of its object's line evenly spaced whatever the line's length.
class DottedLineTiling final : public Component {
public:
    void Describe(Fields& fields) override;

    float DotsPerUnit = 1.0f;

private:
    void LateUpdate() override;
};

} // namespace tarnwick
