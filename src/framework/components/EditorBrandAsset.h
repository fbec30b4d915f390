#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// The theme whose resources stand in while levels are edited.
struct EditorBrandAsset {
    static constexpr auto DefaultBrandName = "pkv_eaglemountain_2020";

    void Describe(Fields& fields);

    std::string brandName = DefaultBrandName;
};

} // namespace tarnwick
