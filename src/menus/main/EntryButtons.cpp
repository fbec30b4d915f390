/*
 * Handles clicks on the menu buttons that lead to the areas map, the golden eggs, the holiday
 * calendar and one fixed episode. The golden-egg and calendar buttons look up their episode ahead
 * of the click, one in Start and the other when the lobby's tiles are reported ready, and hand the
 * stored result to BirdIslandController.
 */
#include "menus/main/EntryButtons.h"

#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/spawners/RowEpisodesButtonSpawners.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenEpisodesButton);
REGISTER_COMPONENT(OpenGoldenEggsButton);
REGISTER_COMPONENT(OpenHolidayCalendarButton);
REGISTER_COMPONENT(BeakImpactGoButton);

namespace {

// Gives the first golden-egg episode, or null when there is none; the buttons store either result
// unchecked.
EpisodeItemDataPtr GoldenEggEpisode()
{
    const std::vector<EpisodeItemDataPtr> episodes
        = EpisodeController::Instance()->GetEpisodesFor(EpisodeWorld::GoldenEgg);
    return episodes.empty() ? nullptr : episodes.front();
}

} // namespace

void OpenEpisodesButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_indicators", m_indicators);
}

void OpenEpisodesButton::OnClick()
{
    // If the lock is already held, the whole click is dropped, base handling included, so a quick
    // double click loads the scene once.
    if (EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock)) {
        ButtonBase::OnClick();
        SceneChanger::LoadSceneByTag(SceneTag::AreasMenu);
    }
}

void OpenEpisodesButton::SetIndicatorActive(EpisodeButtonIndicator indicator, bool active)
{
    // The enum value is the index, so the list must follow the enum's order: SpaceUnlocked picks
    // entry 2. at() throws if the list is too short.
    m_indicators.at(static_cast<std::size_t>(indicator))->SetActive(active);
}

void OpenGoldenEggsButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_indicator", m_indicator);
}

void OpenGoldenEggsButton::Start()
{
    ButtonBase::Start();
    m_episodeData = GoldenEggEpisode();
}

void OpenGoldenEggsButton::OnClick()
{
    if (EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock)) {
        ButtonBase::OnClick();
        BirdIslandController::Instance()->OpenGoldenEggMenu(m_episodeData);
    }
}

void OpenGoldenEggsButton::SetIndicatorActive(bool active)
{
    m_indicator->SetActive(active);
}

void OpenHolidayCalendarButton::Start()
{
    ButtonBase::Start();
    // The lookup waits for the tiles, so m_episodeData stays null until this callback has run.
    BirdIslandEpisodesButtonSpawner::OnTilesPopuplatedCallback.Add(
        this, [this] { m_episodeData = GoldenEggEpisode(); });
}

void OpenHolidayCalendarButton::OnClick()
{
    ButtonBase::OnClick();
    BirdIslandController::Instance()->OpenHolidayCalender(m_episodeData);
}

void BeakImpactGoButton::OnClick()
{
    ButtonBase::OnClick();
    constexpr int episodeId = Constants::EpisodeIds::BEAK_IMPACT;
    BirdIslandController::Instance()->OpenBirdIslandMenu(EpisodeController::Instance()->FindEpisode(episodeId));
    GameController::Instance()->LastSelectedEpisodeId = episodeId;
}

} // namespace tarnwick
