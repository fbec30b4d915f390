/*
 * Decides after a level whether to show the review dialog, and records each showing in the
 * key-value store. The stored time spaces the requests out, while the stored version and attempt
 * count limit them for each version. Only the right button opens the review page.
 */
#include "view/ReviewPrompt.h"

#include "framework/shell/Links.h"
#include "framework/shell/SettingsManager.h"
#include "menus/episodes/BirdIslandController.h"
#include "platform/Engine.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/DateTime.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick::ReviewPrompt {
namespace {

constexpr double DaysBetweenRequests = 7.0;
constexpr int LeastLaunches = 2;
constexpr int FirstEpisodeId = 1;
constexpr int LeastLevelIndexInFirstEpisode = 35;
constexpr int MostRequestsAVersion = 3;

bool WasAskedLately()
{
    // A missing or unreadable time gives no value, so a player who was never asked counts as not
    // asked lately.
    const std::optional<long long> ticks = Strings::ParseInteger(KeyValueStore::GetString(LastReviewTimeKey));
    const double elapsedTicks = static_cast<double>(WallClock::Now().Ticks()) - static_cast<double>(ticks.value_or(0));
    // Exactly 7.0 days still counts as lately, while 7.5 days does not.
    return ticks && elapsedTicks / TimeSpan::TicksPerDay <= DaysBetweenRequests;
}

bool HasPlayedEnough(int levelIndex)
{
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    // Without an island controller the level index alone decides: 34 is too early, 35 is enough.
    const bool isPastFirstEpisode = island && island->EpisodeID() > FirstEpisodeId;
    return SettingsManager::Instance()->GetInt(SettingsManager::Setting::AppLaunchCount) >= LeastLaunches
        && (isPastFirstEpisode || levelIndex >= LeastLevelIndexInFirstEpisode);
}

} // namespace

void ShowIfDue(int levelIndex)
{
    const std::string page = ConfiguredLink("review");
    if (page.empty() || WasAskedLately() || !HasPlayedEnough(levelIndex)) {
        return;
    }
    const std::string version(Application::Version());
    const bool isNewVersion = KeyValueStore::GetString(LastReviewVersionKey) != version;
    // A changed version starts again from 0, so the three requests count for each version
    // separately.
    const int attempts = isNewVersion ? 0 : KeyValueStore::GetInt(RequestReviewAttemptsKey);
    if (attempts >= MostRequestsAVersion) {
        return;
    }

    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "REVIEW_REQUEST_TITLE",
        .MessageLocalizationKey = "REVIEW_REQUEST_MESSAGE",
        .LButtonLocalizationKey = "REVIEW_REQUEST_NOT_NOW",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .RButtonCallback = [page] { Services::Links().Open(page); },
    });
    // Saved as soon as the dialog is requested, whatever the answer, so "not now" also uses up an
    // attempt and starts the wait.
    KeyValueStore::SetString(LastReviewTimeKey, std::to_string(WallClock::Now().Ticks()));
    KeyValueStore::SetString(LastReviewVersionKey, version);
    KeyValueStore::SetInt(RequestReviewAttemptsKey, attempts + 1);
}

} // namespace tarnwick::ReviewPrompt
