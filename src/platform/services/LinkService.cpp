/*
 * Lets through only web and mail links, matched by lower-case prefix, and remembers each before
 * launching it, so LastOpened also returns a link that the desktop failed to open.
 */
#include "platform/services/LinkService.h"

#include "platform/core/Log.h"
#include "platform/window/SdlLibrary.h"

namespace tarnwick {

void LinkService::Open(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not a link that can be opened: '{}'", url);
        return;
    }
    m_lastOpened = url;
    Launch(url);
}

void DesktopLinkService::Launch(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
}

} // namespace tarnwick
