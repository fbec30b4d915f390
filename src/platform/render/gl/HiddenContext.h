#pragma once

namespace tarnwick {

/// Unless a context is current, makes one that needs no display and lasts as long as the process. Throws when it
/// cannot.
void EnsureGlContext();

} // namespace tarnwick
