/*
 * Wraps an RE2 pattern, compiled once and shared by copies of the `Regex`, behind a type that the
 * header need only name.
 */
#include "platform/core/Regex.h"

#include <re2/re2.h>

#include <stdexcept>

namespace tarnwick {

struct Regex::Compiled : RE2 {
    using RE2::RE2;
};

Regex::Regex(std::string_view pattern)
    : m_compiled(std::make_shared<const Compiled>(pattern, RE2::Latin1))
{
    // RE2 reports a bad pattern through `ok()` instead of throwing.
    if (!m_compiled->ok()) {
        throw std::invalid_argument(m_compiled->error());
    }
}

std::string Regex::ReplaceAll(std::string text, std::string_view replacement) const
{
    RE2::GlobalReplace(&text, *m_compiled, replacement);
    return text;
}

} // namespace tarnwick
