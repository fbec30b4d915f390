/*
 * Asks SDL, the kernel and the C library for small services that have nothing to do with drawing.
 */
#include "platform/window/Desktop.h"

#include "platform/window/SdlLibrary.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

namespace tarnwick::Desktop {

void SetClipboardText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_SetClipboardText(text.c_str());
    }
}

std::string OperatingSystem()
{
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {} {}", system.sysname, system.release, system.machine) : "Unknown";
}

std::size_t HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped one by one outside the arenas and counted apart, so both figures are
    // needed.
    return heap.uordblks + heap.hblkhd;
}

} // namespace tarnwick::Desktop
