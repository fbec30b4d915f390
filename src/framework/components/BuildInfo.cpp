/*
 * Joins the version, commit, branch, operating system and running level into a line, and writes it
 * on the label that the caller passes. Start only disables the object's own label.
 */
#include "framework/components/BuildInfo.h"

#include "framework/shell/BuildConfig.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "platform/window/Desktop.h"

namespace tarnwick {

REGISTER_COMPONENT(BuildInfo);

namespace {

std::string RunningLevel()
{
    const Ref<GameController> game = GameController::Find();
    // Without a game or its options the level is empty, and the info line ends in a space.
    if (!game || !game->Options()) {
        return {};
    }
    const GameOptions& options = *game->Options();
    // A seed of 0 leaves out the brackets: "Name" instead of "Name (7)".
    return options.LevelSeed != 0 ? fmt::format("{} ({})", options.LevelName, options.LevelSeed) : options.LevelName;
}

} // namespace

std::string BuildInfo::GetBuildVersion()
{
    return BuildConfig::BuildVersion();
}

void BuildInfo::CreateInfoString(Ref<TextLabel> label)
{
    label->SetText(fmt::format("{} Build v.{}, Commit: {}, Branch: {} {} {}", GetVersionType(), GetBuildVersion(),
        BuildConfig::GitShortCommitHash(), BuildConfig::GitBranch(), Desktop::OperatingSystem(), RunningLevel()));
}

void BuildInfo::Start()
{
    GetComponent<TextLabel>()->SetEnabled(false);
}

} // namespace tarnwick
