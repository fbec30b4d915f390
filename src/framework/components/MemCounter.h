#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class TextLabel;

/// Shows the heap in use, in mebibytes, on a label.
class MemCounter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Ref<TextLabel> m_memLabel;
};

} // namespace tarnwick
