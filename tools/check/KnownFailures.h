#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tarnwick {

/// The levels that fail a check today, kept in a plain file beside the check: a level a line, '#' begins a comment.
/// The check lets them pass while they are listed, and fails on a listed level that passes, so the list only shrinks.
class KnownFailures {
public:
    /// A file under tools/, such as "check/moving-at-rest.txt". A missing file lists nothing.
    explicit KnownFailures(std::filesystem::path toolsFile);

    bool Contains(const std::string& level) const { return m_levels.contains(level); }
    const std::set<std::string>& Levels() const { return m_levels; }
    const std::filesystem::path& File() const { return m_file; }

    /// Logs an error for each listed level that was checked and did not fail; gives their number.
    int ReportPassing(const std::set<std::string>& failed, const std::vector<std::string>& checked) const;
    /// Writes the file again with the checked levels that failed, keeping its comments and the listed levels that were
    /// not checked, so that a check of some levels leaves the others' lines as they are.
    void Write(const std::set<std::string>& failed, const std::vector<std::string>& checked) const;

private:
    std::filesystem::path m_file;
    std::string m_comments;
    std::set<std::string> m_levels;
};

} // namespace tarnwick
