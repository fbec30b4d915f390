#pragma once

#include "platform/core/Json.h"

/// The operations that keep content free of near-copies. docs/content.md shows them in use.
namespace tarnwick::Documents {

/// Fills in "${name}" in every key and text. A text that is only a placeholder takes the parameter's value, whatever
/// its type. Placeholders that `parameters` does not name stay.
Json Substitute(const Json& document, const Json& parameters);
std::string SubstituteText(std::string_view text, const Json& parameters);

/// Lays `patch` over `base`: objects merge member by member, null removes a member, anything else replaces.
void Merge(Json& base, const Json& patch);

/// Every combination of one row from each table, merged into one object of parameters.
/// A table is an array of rows, or the resource path of one.
std::vector<Json> Combinations(const Json& tables);

/// Resolves "extends", "with" and "parameters" throughout a document, and child keys that are paths.
Json Expand(const Json& document);

} // namespace tarnwick::Documents
