/*
 * Names the first thing that a progress-reading menu still lacks, and turns that text into a yes
 * or no with a log entry. An empty string means ready, so each check must return a non-empty
 * reason.
 */
#include "menus/roots/MenuPrerequisites.h"

#include "cloud/VuzController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"

namespace tarnwick::MenuPrerequisites {

std::string Missing()
{
    // The profile can be asked for only once the cloud controller is known to exist, so this check
    // stays first.
    const Ref<VuzController> cloud = VuzController::Find();
    if (!cloud) {
        return "there is no cloud controller";
    }
    if (!cloud->SelectedProfile()) {
        return "no profile is selected";
    }
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    if (!episodes || episodes->EpisodeInfoList.empty()) {
        return "the episodes are not loaded";
    }
    if (!GameController::Find()) {
        return "there is no game controller";
    }
    return {};
}

bool CanOpen(std::string_view menu)
{
    const std::string missing = Missing();
    if (!missing.empty()) {
        Log::Error("{} cannot open before the game has loaded: {}", menu, missing);
    }
    return missing.empty();
}

} // namespace tarnwick::MenuPrerequisites
