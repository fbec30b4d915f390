#pragma once

#include "framework/runtime/Behaviour.h"
#include "server/ManagedError.h"

namespace tarnwick {

/// The root of the main menu's scene.
class MainMenuRoot final : public Behaviour {
public:
    /// Starts putting together, on other threads, the art of what the main menu opens at once, for a main menu soon to
    /// be shown: its first frame then only hands their pages to the driver.
    static void PrepareArt();
    /// Shows the news when they are due, else perhaps the invitation to the community.
    static void ShowWhatsNewPopup();
    /// Refreshes the cached progress. Two failures are retried in silence; each later one shows a dialog.
    void FetchEpisodeStates();

private:
    void OnStart() override;
    void OnFetchFailed(const ManagedError::ErrorData& error);

    int m_fetchStateFailures = 0;
};

} // namespace tarnwick
