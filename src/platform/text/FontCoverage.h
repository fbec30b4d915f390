#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// The characters of a text that neither the typeface nor any of its fallbacks can draw.
std::u32string MissingCharacters(std::string_view text);

} // namespace tarnwick
