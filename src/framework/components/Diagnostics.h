#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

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

/// Shows the date that the version number stands for on its object's label.
class BuildDate final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The third part of a version counts days since 2000, and the fourth pairs of seconds.
    static DateTime DateOf(std::string_view version);

private:
    void Start() override;

    /// A date pattern, or "r" for that of RFC 1123.
    std::string m_format = "r";
};

class MemCounter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Ref<TextLabel> m_memLabel;
};

/// Makes numbers read and print alike on every machine.
class NeutralCulture final : public Component {
private:
    void Awake() override;
};

/// Keeps everything but errors off the console.
class DebugLevel final : public Component {
private:
    void Awake() override;
};

} // namespace tarnwick
