#include "platform/Engine.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/content/ContentCheck.h"

namespace tarnwick {

namespace {

/// Game flow waits on clip events, so one that goes nowhere would lock the input for good.
void CheckClips()
{
    ForEachCheckedTemplate([](const std::string& path, GameObject& root) {
        for (const Ref<ClipPlayer>& player : root.GetComponentsInChildren<ClipPlayer>(Inactive::Include)) {
            ReadAt(path + ": " + player->ObjectName(), [&] { player->CheckClips(); });
        }
    });
}

const ContentCheck checkClips("clips", CheckClips);

} // namespace

} // namespace tarnwick
