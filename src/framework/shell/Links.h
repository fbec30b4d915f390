#pragma once

#include <string>

namespace tarnwick {

/// An address from Config/Links; empty when the build names none, and then it is not offered.
std::string ConfiguredLink(std::string_view name);

} // namespace tarnwick
