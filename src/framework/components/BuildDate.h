#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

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

} // namespace tarnwick
