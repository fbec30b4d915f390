#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnwick {

/// One of the content checker's checks. It runs in a fresh engine, and fails by logging errors or by throwing.
/// A check registers itself: `const ContentCheck checkClips("clips", CheckClips);`
struct ContentCheck {
    ContentCheck(std::string checkName, std::function<void()> checkFunction);

    /// Sorted by name.
    static const std::vector<ContentCheck>& All();

    std::string name;
    std::function<void()> run;
};

} // namespace tarnwick
