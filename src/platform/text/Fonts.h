#pragma once

namespace tarnwick::Fonts {

/// Has Pango start reading the system's font configuration on a thread of its own, which the first text laid out
/// would otherwise wait for. Call it as early as can be, on the thread that lays out text.
void BeginLoading();

} // namespace tarnwick::Fonts
