#pragma once

#include <string>

namespace tarnwick {

/// Opens web pages and mail links outside the game.
class LinkService {
public:
    virtual ~LinkService() = default;

    /// Opens an "https:", "http:" or "mailto:" link; anything else is refused with a warning.
    void Open(const std::string& url);
    const std::string& LastOpened() const { return m_lastOpened; }

protected:
    /// The base class only remembers the link, which is what a run without a display needs.
    virtual void Launch(const std::string&) {}

private:
    std::string m_lastOpened;
};

/// Hands links to the desktop.
class DesktopLinkService final : public LinkService {
protected:
    void Launch(const std::string& url) override;
};

} // namespace tarnwick
