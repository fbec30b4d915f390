#pragma once

#include <string>

namespace tarnwick {

/// What the checker's command line says to the checks that play levels.
struct CheckOptions {
    /// Levels played at a time.
    int jobs = 1;
    /// Lists of the levels that fail today are written again rather than held against.
    bool writeLists = false;
    /// These checks start games of their own, so they run without the checker's engine.
    static bool PlaysLevels(const std::string& check) { return check == "rest"; }
};

CheckOptions& TheCheckOptions();

} // namespace tarnwick
