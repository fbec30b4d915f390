#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace tarnwick {

/// In a language read from right to left, lays its children out the other way round: what stood on the left stands on
/// the right, so that a picture comes before its text and a caption follows its count.
class MirrorForRightToLeft final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Apply();

    /// Children that keep their places, such as a corner's button that another popup's mirror image would cover.
    std::vector<std::string> m_keep;
    bool m_mirrored = false;
};

} // namespace tarnwick
