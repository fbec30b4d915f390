#pragma once

#include "platform/content/Fields.h"

/// The options of this build, from the resource "gameConfig".
namespace tarnwick::BuildConfig {

/// A negative value would switch the reset off.
inline constexpr float ResetWhenComingFromBackgroundIntervalMinutes = 10.0f;

/// On in a developer's build ("cheats" in gameConfig), or for one run started with --cheats.
bool AreCheatsEnabled();
/// The switch of --cheats: it holds for the process, whatever the build says.
void SetCheatsForThisRun(bool enabled);
std::string GitShortCommitHash();
std::string BuildNumber();
std::string GitBranch();
std::string BuildVersion();

/// Throws `JsonError` for a value of another type.
template <class T>
T GetGameConfigOption(const Json& config, std::string_view key, T defaultValue)
{
    const Json value = config.Get(key);
    return value.IsNull() ? defaultValue : FromJson<T>(value);
}

} // namespace tarnwick::BuildConfig
