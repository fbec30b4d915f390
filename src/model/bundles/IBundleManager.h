#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

/// Finds templates by name, whatever the case.
class IBundleManager {
public:
    virtual ~IBundleManager() = default;

    /// From the current brand, else from "core". A missing one is an error only with `assetMustExist`.
    virtual Ref<GameObject> GetAssetFromBundleWithCurrentBrandPriority(std::string_view assetName, bool assetMustExist)
        = 0;
    /// A missing one is an error.
    virtual Ref<GameObject> GetAssetFromCoreBundle(std::string_view assetName) = 0;
};

} // namespace tarnwick
