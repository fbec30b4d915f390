#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// What every boss component is besides a component: it sits on the invisible logic block of its level and names the
/// blocks that the level must place for it. The content checker fails a level that lacks one of them.
class IBossLevel {
public:
    virtual ~IBossLevel() = default;

    /// The scene-object names that the boss looks up, each of them required.
    virtual std::vector<std::string> RequiredBlockNames() const = 0;
};

} // namespace tarnwick
