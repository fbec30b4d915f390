/*
 * Asks Resources for Config/Links on each call and falls back to empty text.
 */
#include "framework/shell/Links.h"

#include "platform/content/Resources.h"
#include "platform/core/Json.h"

namespace tarnwick {

std::string ConfiguredLink(std::string_view name)
{
    return Resources::LoadJson("Config/Links").Get(name, "").AsString();
}

} // namespace tarnwick
