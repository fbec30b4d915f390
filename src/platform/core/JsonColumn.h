#pragma once

#include "platform/core/Json.h"

namespace tarnwick {

/// As `Json::Parse`, but of each object inside the outermost object only that member is kept: one column of a table
/// whose rows are objects. The other members are read, and their errors found, but not kept.
Json ParseColumn(std::string_view text, std::string_view member);

} // namespace tarnwick
