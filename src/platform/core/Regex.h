#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarnwick {

/// A regular expression over bytes, which runs in time linear in the text. "(?m)" makes "^" and "$" match at each line.
class Regex {
public:
    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// In the replacement "\1" is the first group and "\0" the whole match.
    std::string ReplaceAll(std::string text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace tarnwick
