#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnwick {

class GameObject;

/// One of the content checker's checks. It runs in a fresh engine, and fails by logging errors or by throwing.
/// A check registers itself: `const ContentCheck checkClips("clips", CheckClips);`
struct ContentCheck {
    ContentCheck(std::string checkName, std::function<void()> checkFunction);

    /// Sorted by name.
    static const std::vector<ContentCheck>& All();

    std::string name;
    std::function<void()> run;
};

/// Visits every template and scene that loads. A `ContentError` from `visit` is logged, and the walk goes on.
void ForEachCheckedTemplate(const std::function<void(const std::string& path, GameObject& root)>& visit);

} // namespace tarnwick
