#pragma once

#include "platform/core/OrderedMap.h"
#include "server/records/EpisodeRecords.h"

#include <string>

namespace tarnwick {

/// Logs an error for each pool of daily levels that lacks a regular or a tutorial level, and for each pool name that
/// would be kept under another name, is listed twice or has no file in its folder.
void CheckRandomLevels(const OrderedMap<std::string, ServerResponse::RandomLevelConfig>& configs);

} // namespace tarnwick
