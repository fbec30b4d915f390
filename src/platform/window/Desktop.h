#pragma once

#include <cstddef>
#include <string>

/// The machine that the game runs on.
namespace tarnwick::Desktop {

/// Does nothing without a window.
void SetClipboardText(const std::string& text);
/// Such as "Linux 6.1.0 x86_64".
std::string OperatingSystem();
/// The bytes that the process has allocated and not freed.
std::size_t HeapBytes();

} // namespace tarnwick::Desktop
