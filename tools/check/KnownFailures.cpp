/*
 * Reads the list into comments and level names, compares it with a run's results, and writes it
 * back. Neither method changes the list in memory.
 */
#include "check/KnownFailures.h"

#include "platform/Engine.h"

#include <fstream>

namespace tarnwick {

KnownFailures::KnownFailures(std::filesystem::path toolsFile)
    : m_file((Resources::ContentFolder() / "../tools" / toolsFile).lexically_normal())
{
    std::ifstream file(m_file);
    for (std::string line; std::getline(file, line);) {
        const std::string_view level = Strings::Trim(line);
        if (level.starts_with('#')) {
            // Comments are gathered apart from the levels, so Write puts them all at the top,
            // followed by the levels in sorted order.
            m_comments += line + "\n";
        } else if (!level.empty()) {
            m_levels.emplace(level);
        }
    }
}

int KnownFailures::ReportPassing(const std::set<std::string>& failed, const std::vector<std::string>& checked) const
{
    int passing = 0;
    for (const std::string& level : m_levels) {
        if (!failed.contains(level) && std::ranges::count(checked, level) > 0) {
            Log::Error("{} passes now: take it off {}", level, m_file.filename().string());
            ++passing;
        }
    }
    return passing;
}

void KnownFailures::Write(const std::set<std::string>& failed, const std::vector<std::string>& checked) const
{
    std::set<std::string> listed = failed;
    for (const std::string& level : m_levels) {
        if (std::ranges::count(checked, level) == 0) {
            listed.insert(level);
        }
    }
    std::ofstream file(m_file);
    // Throws at once if the file could not be opened, since the stream has already failed by then.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << m_comments;
    for (const std::string& level : listed) {
        file << level << "\n";
    }
    // Flushing here lets a failed write throw; the destructor would swallow it.
    file << std::flush;
}

} // namespace tarnwick
