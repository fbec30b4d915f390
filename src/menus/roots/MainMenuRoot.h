#pragma once

#include "framework/runtime/Behaviour.h"
#include "server/ManagedError.h"

namespace tarnwick {

/// The root of the main menu's scene.
class MainMenuRoot final : public Behaviour {
public:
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
