/*
 * Keeps one sorted list, into which constructing a check puts a copy of itself.
 */
#include "platform/content/ContentCheck.h"

#include <algorithm>

namespace tarnwick {
namespace {

std::vector<ContentCheck>& Checks()
{
    // Built on first use, so checks constructed as globals in other files find it ready.
    static std::vector<ContentCheck> checks;
    return checks;
}

} // namespace

ContentCheck::ContentCheck(std::string checkName, std::function<void()> checkFunction)
    : name(std::move(checkName))
    , run(std::move(checkFunction))
{
    Checks().insert(std::ranges::upper_bound(Checks(), name, {}, &ContentCheck::name), *this);
}

const std::vector<ContentCheck>& ContentCheck::All()
{
    return Checks();
}

} // namespace tarnwick
