#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class TextLabel;

/// Describes the build in one line. As a component it hides its object's label until something shows it.
class BuildInfo final : public Component {
public:
    /// Only the platforms that have bundles of their own have a name; this one is "Unknown".
    static std::string GetPlatform() { return "Unknown"; }
    static std::string GetBuildVersion();
    static std::string GetVersionType() { return "Release"; }
    static void CreateInfoString(Ref<TextLabel> label);

private:
    void Start() override;
};

} // namespace tarnwick
