/*
 * Works out how far the eagle island is open and shows it as a text and a filled picture. Awake
 * runs Fetch, which shows the stored percentage and then chains two requests: the scores of one
 * bird island episode, then the state of the episodes. The second answer reaches
 * CalculateProgress, which stores the new percentage for the next visit and redraws the meter
 * while the island is still shut. A failed request hands m_request a way to start again from
 * Fetch.
 */
#include "menus/tiles/UnlockEagleIsland.h"

#include "framework/runtime/RoutineRunner.h"
#include "menus/common/CharacterAnimations.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/ProfileSetting.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"

namespace tarnwick {

REGISTER_COMPONENT(UnlockEagleIsland);

namespace {

constexpr int Complete = 100;
constexpr float CheerDelay = 0.05f;

ProfileSetting StoredPercentage()
{
    return {std::string("_") + UnlockEagleIsland::LastUnlockPercentageKey};
}

} // namespace

int UnlockEagleIsland::LastUnlockPercentage()
{
    return StoredPercentage().Get();
}

void UnlockEagleIsland::SetLastUnlockPercentage(int percentage)
{
    StoredPercentage().Set(percentage);
}

void UnlockEagleIsland::Describe(Fields& fields)
{
    fields.Add("m_ProgressText", m_ProgressText);
    fields.Add("m_ProgressImage", m_ProgressImage);
    fields.Add("m_wemboAnimationController", m_wemboAnimationController);
}

void UnlockEagleIsland::Fetch()
{
    if (LastUnlockPercentage() >= Complete) {
        return;
    }
    // The stored figure fills the meter until the answers arrive, without the cheer.
    UpdateProgress(static_cast<float>(LastUnlockPercentage()), false);
    NetworkProvider::ConnectionMethods().GetEpisodeScore(BirdIslandLastEpisodeId,
        Guarded(this, std::bind_front(&UnlockEagleIsland::OnLastEpisodeScores, this)),
        Retrying("Failed to get Episode Score"));
}

void UnlockEagleIsland::OnLastEpisodeScores(const TournamentScores& scores)
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(BirdIslandLastEpisodeId);
    if (episode && !episode->Levels.empty()) {
        // Points on the last level alone mark the episode as finished. If the episode is not
        // listed or has no levels, the flag keeps its earlier value.
        const PlayerLevelScore* score = scores.Find(BirdIslandController::ShortLevelName(episode->Levels.back().Name));
        m_birdIslandLastEpisodeComplete = score != nullptr && score->points != 0;
    }
    NetworkProvider::ConnectionMethods().GetEpisodesState(
        Guarded(this, std::bind_front(&UnlockEagleIsland::CalculateProgress, this)),
        Retrying("Failed to get Episode Current State"));
}

FailCallback UnlockEagleIsland::Retrying(std::string_view message)
{
    return Guarded(this, [this, message](const ManagedError::ErrorData& error) {
        m_request.Fail(message, error, Guarded(this, [this] { Fetch(); }));
    });
}

void UnlockEagleIsland::CalculateProgress(const ServerResponse::BirdIslandEpisodesState& currentState)
{
    m_request.Succeed();
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    int stars = 0;
    bool hasEagleStar = false;
    for (const ServerResponse::EpisodeCurrentState& state : currentState.Episodes) {
        const EpisodeItemDataPtr episode = episodes->FindEpisode(state.Id);
        hasEagleStar = hasEagleStar || (episode && episode->World == EpisodeWorld::Eagle && state.Stars > 0);
        stars += state.Stars;
    }
    // One of these is enough: a star in a listed eagle episode, the finished bird episode, or
    // enough stars in total.
    if (hasEagleStar || m_birdIslandLastEpisodeComplete || stars >= episodes->RequiredEagleIslandStars) {
        SetLastUnlockPercentage(Complete);
        return;
    }
    // Rounds down: 59 of 60 stars give 98. The test above has already returned when the
    // requirement is met, so the result stays below 100.
    const int percentage = stars * Complete / episodes->RequiredEagleIslandStars;
    SetLastUnlockPercentage(percentage);
    UpdateProgress(static_cast<float>(percentage), true);
}

void UnlockEagleIsland::UpdateProgress(float unlockPercentage, bool withAnimation)
{
    // The lambda holds its own reference to the controller, so the cheer does not touch this
    // component when the delay is over.
    if (const Ref<WemboAnimationController> host = m_wemboAnimationController; host && withAnimation) {
        RoutineRunner::DoAfterRealtimeDelay(host, CheerDelay, [host] { host->PlayRandomAnimation(); });
    }
    m_ProgressText->SetText(fmt::format("{}%", unlockPercentage));
    m_ProgressImage->SetFillAmount(unlockPercentage / Complete);
    EpisodeController::Instance()->OnEagleIslandLockUpdate.Raise();
}

} // namespace tarnwick
