#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class TextLabel;

/// One of the music machine's note points. Its number label stays hidden until something shows its distance.
class BossZivoredezDummyBlock final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Writes the block's distance value into the label and shows it.
    void UpdateDisplayedNumber();

private:
    void Start() override;

    Ref<TextLabel> m_TextField;
    Ref<BlockObject> m_Block;
};

} // namespace tarnwick
