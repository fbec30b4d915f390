#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class TextLabel;

/// Switches a text on when its object wakes.
class EnableTextOnPlay final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<TextLabel> m_textToEnable;
};

} // namespace tarnwick
