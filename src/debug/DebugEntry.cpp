/*
 * Checks the build's cheat switch once, in Awake, and deactivates the whole object if it is off.
 */
#include "debug/DebugEntry.h"

#include "framework/shell/BuildConfig.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugEntry);

void DebugEntry::Awake()
{
    if (!BuildConfig::AreCheatsEnabled()) {
        GetGameObject()->SetActive(false);
    }
}

} // namespace tarnwick
