#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// In a language read from right to left, lays its children out the other way round: what stood on the left stands on
/// the right, so that a picture comes before its text and a caption follows its count.
class MirrorForRightToLeft final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Apply();

    bool m_mirrored = false;
};

} // namespace tarnwick
