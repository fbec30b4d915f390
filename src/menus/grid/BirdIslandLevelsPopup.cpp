/*
 * Gives the level grid its title and, for one episode, its own music. An episode must be set on
 * BirdIslandController before this popup wakes. In the two-part episodes each page scroll calls
 * SetEpisodeTitle, which also marks the second page as visited.
 */
#include "menus/grid/BirdIslandLevelsPopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "platform/Engine.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandLevelsPopup);

namespace {

constexpr std::string_view AnniversaryMusic = "Music/Meta/AnniversaryTheme";
/// The two level pages of the two-part episodes have titles of their own, with consecutive numbers.
constexpr int FirstPartTitle = 35;
constexpr int PartCount = 2;

} // namespace

void BirdIslandLevelsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_episodeNameText", m_episodeNameText);
    fields.Add("m_controller", m_controller);
}

void BirdIslandLevelsPopup::OnAwake()
{
    Popup::OnAwake();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // Checked before the episode is dereferenced below.
    if (!island->EpisodeData()) {
        throw std::logic_error("The level grid was opened without an episode");
    }
    const EpisodeItemData& episode = *island->EpisodeData();
    m_episodeNameText->SetShortLocalizationKey(episode.FullTitleKey());
    if (BirdIslandController::IsBeakImpact() || BirdIslandController::IsMirrorWorldsBeakImpact()) {
        m_controller->OnPageScroll.Add(this, &BirdIslandLevelsPopup::SetEpisodeTitle);
    }
    // Remembered here so that OnDestroy stops exactly what was started, without relying on the
    // controller still holding this episode.
    m_playsOwnMusic = episode.EpisodeId == Constants::EpisodeIds::FLOCK_TO_THE_FUTURE;
    if (m_playsOwnMusic) {
        AudioWrapper::Instance()->PostEvent(AnniversaryMusic);
    }
}

void BirdIslandLevelsPopup::OnDestroy()
{
    Popup::OnDestroy();
    // The audio singleton is left alone while the application quits, when objects can go in any
    // order.
    if (m_playsOwnMusic && !Application::IsQuitting()) {
        AudioWrapper::Instance()->StopEvent(AnniversaryMusic);
    }
}

void BirdIslandLevelsPopup::SetEpisodeTitle(int page)
{
    // Page 0 gives EPISODE_TITLE_35 and page 1 EPISODE_TITLE_36. From page 2 on, the key uses the
    // episode's own number.
    const int title = page < PartCount ? FirstPartTitle + page : Constants::EpisodeIds::BEAK_IMPACT;
    m_episodeNameText->SetShortLocalizationKey(fmt::format("EPISODE_TITLE_{}", title));
    const Ref<VuzController> cloud = VuzController::Instance();
    // Once the profile carries the mark, scrolling back to the page does not set it again.
    if (page == 1 && !cloud->SelectedProfile()->BeakImpact2LevelsPageVisited) {
        cloud->SetBeakImpact2PageVisited();
    }
}

} // namespace tarnwick
