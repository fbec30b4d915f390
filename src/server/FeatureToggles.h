#pragma once

#include <string>

namespace tarnwick {

/// The switches that a remote configuration service may set.
class IConfigController {
public:
    virtual ~IConfigController() = default;

    virtual bool NewShop() const = 0;
};

class ServiceSdkProvider {
public:
    static const IConfigController& AppConfigData();
};

class FeatureToggles {
public:
    /// Names the visual set-up of the episode screens; empty for the default one.
    static std::string VisualizationId();
    static void SetVisualizationId(const std::string& id);
    static bool LimitAspectRatio() { return false; }
    static bool NewShop() { return ServiceSdkProvider::AppConfigData().NewShop(); }
};

struct BuildRecord {
    std::string buildNumber;
    std::string branch;
    std::string commitShort;
    bool enableDebug = false;
};

} // namespace tarnwick
