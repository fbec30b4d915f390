/*
 * Decides whether the second page of levels is open and announces the unlock with a popup. A
 * change to one of the listed menu scenes starts a short delay, after which the profile, its popup
 * flag and the unlock conditions are checked. The stars come from the saved level scores and the
 * waiting time from the visit time in the profile. A flag outside the component tells the level
 * grid to open on the second page.
 */
#include "features/carnival/BeakImpactPageUnlockController.h"

#include "cloud/VuzController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChangerEventManager.h"
#include "menus/lobbies/PageUnlockPopups.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(BeakImpactPageUnlockController);

namespace {

/// Real seconds.
constexpr float SceneSettleDelay = 0.25f;
constexpr float PopupDelay = 0.2f;

EngineLocal<bool> gotoPage2;

} // namespace

bool& BeakImpactPageUnlockController::GotoPage2()
{
    return *gotoPage2;
}

int BeakImpactPageUnlockController::Page1CurrentStars()
{
    const IConnectionMethods& connection = NetworkProvider::ConnectionMethods();
    int stars = 0;
    for (int level = 1; level <= Page1TotalLevels; ++level) {
        // A level without a score adds nothing, so reaching 60 takes three stars on each of the 20
        // levels.
        if (const std::optional<PlayerLevelScore> score
            = connection.GetLevelScore(Constants::EpisodeIds::BEAK_IMPACT, level)) {
            stars += score->stars;
        }
    }
    return stars;
}

TimeSpan BeakImpactPageUnlockController::RemainingTimeAt(DateTime visit, DateTime now)
{
    // With no visit recorded the start moves along with now, so the full duration always remains
    // and the wait cannot run out. A visit two days ago leaves 4 days, 23 hours and 59 minutes.
    const DateTime start = visit <= DateTime::MinValue() ? now : visit;
    return start + DefaultDuration() - now;
}

TimeSpan BeakImpactPageUnlockController::RemainingTime()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    // Reached through SecondPartUnlocked only while stars are lacking, so callers must make sure
    // of a profile first, as CanShowUnlockPopup does.
    if (!profile) {
        throw std::logic_error("The second page's waiting time needs a selected profile");
    }
    return RemainingTimeAt(profile->BeakImpactPageVisitTime, WallClock::UtcNow());
}

bool BeakImpactPageUnlockController::IsValidScene(SceneTag scene)
{
    constexpr std::array Valid
        = {SceneTag::MainMenu, SceneTag::AreasMenu, SceneTag::SpaceAreaLobby, SceneTag::SpecialLobby, SceneTag::Lobby,
            SceneTag::EagleIslandLobby, SceneTag::DailyChallengeLobby, SceneTag::BirdIsland, SceneTag::GoldenEggsLobby};
    return std::ranges::find(Valid, scene) != Valid.end();
}

void BeakImpactPageUnlockController::CanShowUnlockPopup()
{
    const Ref<VuzController> cloud = VuzController::Find();
    const PlayerProfilePtr profile = cloud ? cloud->SelectedProfile() : nullptr;
    if (!profile || profile->BeakImpact2UnlockPopupShown || !SecondPartUnlocked()) {
        return;
    }
    GotoPage2() = true;
    // The profile is marked when the popup is scheduled, not when it opens after the delay.
    cloud->UpdateBeakImpact2PopupShownState();
    RoutineRunner::DoAfterRealtimeDelay(PopupDelay, [] { PopupHost::Show<BeakImpactPage2UnlockPopup>(); });
}

void BeakImpactPageUnlockController::Awake()
{
    SetSingletonName();
    // The flag is not a member, so a new controller has to clear what an earlier one may have
    // left.
    GotoPage2() = false;
}

void BeakImpactPageUnlockController::Start()
{
    if (const Ref<SceneChangerEventManager> scenes = SceneChangerEventManager::Find()) {
        scenes->RegisterSceneChangeHandler(this, &BeakImpactPageUnlockController::OnSceneChanged);
    }
}

void BeakImpactPageUnlockController::OnSceneChanged(SceneTag scene)
{
    if (IsValidScene(scene)) {
        RoutineRunner::DoAfterRealtimeDelay(this, SceneSettleDelay, [] { CanShowUnlockPopup(); });
    }
}

} // namespace tarnwick
