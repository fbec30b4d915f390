/*
 * Answers a failed request with a retry or a dialog, depending on the failures since the last
 * success.
 */
#include "menus/spawners/EpisodeStateRequest.h"

#include "cloud/CloudErrorDialog.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

namespace {

constexpr int SilentRetries = 2;

} // namespace

void EpisodeStateRequest::Fail(
    std::string_view message, const ManagedError::ErrorData& error, const std::function<void()>& tryAgain)
{
    Log::Warning("{}", message);
    // Failures 1 and 2 end here. The dialog's retry leaves the count alone, so failure 4 opens the
    // dialog again.
    if (++m_failures <= SilentRetries) {
        tryAgain();
        return;
    }
    if (const Ref<Popup> spinner = PopupHost::Get<ShopLoadingPopup>()) {
        spinner->Close();
    }
    CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", error.errorCode, tryAgain}.Show();
}

} // namespace tarnwick
