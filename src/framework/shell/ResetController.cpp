/*
 * Notes the time when the application is paused and, on return, raises SessionReset and goes to
 * the loading scene if the absence was long enough.
 */
#include "framework/shell/ResetController.h"

#include "framework/shell/BuildConfig.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"

namespace tarnwick {

REGISTER_COMPONENT(ResetController);

namespace {

bool ShouldReset(TimeSpan timeAway)
{
    constexpr float Interval = BuildConfig::ResetWhenComingFromBackgroundIntervalMinutes;
    const SceneTag scene = SceneChanger::GetCurrentSceneTag();
    const Ref<GameController> game = GameController::Find();
    const bool isBusy = scene == SceneTag::Game || scene == SceneTag::Loading || (game && game->IsShopOpen);
    // A negative interval turns the reset off. The limit itself is not enough: with an interval of
    // 30, exactly 30 minutes away changes nothing and 31 resets.
    return Interval >= 0.0f && !isBusy && timeAway.TotalMinutes() > Interval;
}

} // namespace

void ResetController::OnApplicationPause(bool paused)
{
    if (paused) {
        m_timeWentToBackground = WallClock::UtcNow();
        return;
    }
    // Emptied as it is read, so a pause counts once and a resume without one does nothing.
    const std::optional<DateTime> pausedAt = std::exchange(m_timeWentToBackground, std::nullopt);
    if (pausedAt && ShouldReset(WallClock::UtcNow() - *pausedAt)) {
        GameEvents::SessionReset.Raise();
        SceneChanger::LoadSceneByTag(SceneTag::Loading);
    }
}

} // namespace tarnwick
