/*
 * Reads the build's options from a JSON resource. Read loads it anew on each call and keeps the
 * result in lastRead, which only the cheat check reuses. The cheat switch for one run is kept
 * apart from it.
 */
#include "framework/shell/BuildConfig.h"

#include "platform/Engine.h"

namespace tarnwick::BuildConfig {

namespace {

constexpr auto ResourceName = "gameConfig";

struct Options {
    bool cheats = false;
    std::string gitShortCommitHash;
    std::string buildNumber;
    std::string gitBranch;
};

EngineLocal<std::optional<Options>> lastRead;
// Outlives the engine, since the driver's restart makes a new one within the same run.
bool cheatsForThisRun = false;

Options Parse(const std::string& text)
{
    const Json config = Json::Parse(text);
    if (!config.IsObject()) {
        throw JsonError("it is not an object");
    }
    return {GetGameConfigOption(config, "cheats", false),
        GetGameConfigOption<std::string>(config, "gitShortCommitHash", ""),
        GetGameConfigOption<std::string>(config, "buildNumber", ""),
        GetGameConfigOption<std::string>(config, "gitBranch", "")};
}

const Options& Read()
{
    // Stored before loading, so that after a failure the defaults are cached and the cheat check
    // does not load and warn again.
    Options& options = lastRead->emplace();
    const std::optional<std::string> text = Resources::LoadText(ResourceName);
    if (!text) {
        Log::Warning("[BuildConfig]: gameConfig textAsset is missing");
        return options;
    }
    try {
        // Assigned only when the whole parse succeeds: a single option of the wrong type leaves
        // all four at their defaults.
        options = Parse(*text);
    } catch (const std::exception& error) {
        Log::Warning("[BuildConfig]: gameConfig is malformed, so the defaults are used: {}", error.what());
    }
    return options;
}

} // namespace

bool AreCheatsEnabled()
{
    // The switch can only add cheats: when it is false, the build's own option still decides.
    return cheatsForThisRun || (*lastRead ? (*lastRead)->cheats : Read().cheats);
}

void SetCheatsForThisRun(bool enabled)
{
    cheatsForThisRun = enabled;
}

std::string GitShortCommitHash()
{
    return Read().gitShortCommitHash;
}

std::string BuildNumber()
{
    return Read().buildNumber;
}

std::string GitBranch()
{
    return Read().gitBranch;
}

std::string BuildVersion()
{
    return std::string(Application::Version());
}

} // namespace tarnwick::BuildConfig
