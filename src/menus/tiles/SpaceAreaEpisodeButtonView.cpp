/*
 * Draws an episode's planet with a plate and outline, and adds a countdown to one episode's second
 * page. Setting a record first runs the shared drawing, which calls back into UpdateView here, and
 * only then adjusts the picture for the countdown or the mirrored lobby. A tap goes to the
 * circular scroller first and opens the episode only if the scroller does not use it.
 */
#include "menus/tiles/SpaceAreaEpisodeButtonView.h"

#include "cloud/VuzController.h"
#include "features/carnival/BeakImpactPageUnlockController.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/scrolling/CircularScrollers.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

REGISTER_COMPONENT(SpaceAreaEpisodeButtonView);

namespace {

constexpr float OutlineScale = 1.05f;
constexpr float CountdownStepSeconds = 0.25f;

} // namespace

void SpaceAreaEpisodeButtonView::Describe(Fields& fields)
{
    EpisodeTileView::Describe(fields);
    fields.Add("m_plateImage", m_plateImage);
    fields.Add("m_outlineImage", m_outlineImage);
    fields.Add("m_plateText", m_plateText);
    fields.Add("m_enhanceSparkle", m_enhanceSparkle);
    fields.Add("m_beakImpactTimer", m_beakImpactTimer);
    fields.Add("m_beakImpactUnlockedSprite", m_beakImpactUnlockedSprite);
}

void SpaceAreaEpisodeButtonView::SetEpisodeButtonInfo(EpisodeItemDataPtr info)
{
    // Must come first, because it sets the picture from the record and would overwrite the second
    // page's picture chosen below.
    EpisodeTileView::SetEpisodeButtonInfo(std::move(info));
    ShowIf(m_beakImpactTimer, false);
    if (EpisodeId() == Constants::EpisodeIds::BEAK_IMPACT) {
        const PlayerProfile& profile = *VuzController::Instance()->SelectedProfile();
        // The countdown runs only for a profile that has visited the levels page and has not yet
        // been shown the unlock popup. Any other profile gets the second page's picture at once.
        if (!profile.BeakImpact2LevelsPageVisited || profile.BeakImpact2UnlockPopupShown) {
            ShowSecondPageOpen();
        } else {
            CountDown(
                &BeakImpactPageUnlockController::RemainingTime, &BeakImpactPageUnlockController::CanShowUnlockPopup);
        }
    }
    if (SceneChanger::GetCurrentSceneTag() == SceneTag::MirrorWorldsLobby) {
        const Ref<Transform> picture = m_EpisodeImage->GetTransform();
        // Taking the absolute value first keeps the picture mirrored however often a record is
        // set: 1 and -1 both become -1.
        picture->SetLocalScale(Vec2(-std::abs(picture->LocalScale().x), picture->LocalScale().y));
    }
}

void SpaceAreaEpisodeButtonView::UpdateView()
{
    // The base checks this for itself, but the plate and the enhanced look below read the record
    // too.
    if (!Data()) {
        return;
    }
    EpisodeTileView::UpdateView();
    ShowPlate();
    ShowIf(m_enhanceSparkle, Enhanced());
    ShowIf(m_enhanceIcon, Enhanced());
    if (m_enhanceIcon && Enhanced()) {
        // Enhanced() is true only when DataUI() is not null, so it can be read here.
        m_enhanceIcon->SetColor(DataUI()->m_EpisodeTopColor);
    }
}

void SpaceAreaEpisodeButtonView::ShowPlate()
{
    m_plateImage->SetSprite(Data()->Plate);
    m_outlineImage->SetSprite(Data()->Plate);
    // A plate of 200 by 100 gets an outline of 210 by 105, which leaves a thin rim around it.
    RectTransform::Of(m_outlineImage)->SetSizeDelta(RectTransform::Of(m_plateImage)->SizeDelta() * OutlineScale);
    const RectTopBottomLeftRight& insets = Data()->RectData;
    // The right and top insets are negated because they run inward from the upper right corner: an
    // inset of 10 becomes an offset of -10.
    m_plateText->SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void SpaceAreaEpisodeButtonView::OnClick()
{
    ButtonBase::OnClick();
    if (!CircularScroller::TurnInsteadOfOpening(this)) {
        OpenEpisode();
    }
}

void SpaceAreaEpisodeButtonView::CountDown(std::function<TimeSpan()> remainingTime, std::function<void()> onOver)
{
    StartRoutine(CountdownRoutine(std::move(remainingTime), std::move(onOver)));
}

Routine SpaceAreaEpisodeButtonView::CountdownRoutine(
    std::function<TimeSpan()> remainingTime, std::function<void()> onOver)
{
    co_await RealSeconds(CountdownStepSeconds);
    ShowIf(m_beakImpactTimer, true);
    // The remaining time is asked for anew at each step instead of being counted down here, so
    // delays between steps do not add up. If no time is left at the start, the loop is skipped and
    // the end is handled at once.
    for (TimeSpan left = remainingTime(); left > TimeSpan{}; left = remainingTime()) {
        m_beakImpactTimer->SetText(TimeUtil::FormatTimeLeftVerbose(left));
        co_await RealSecondsOrNewLanguage(CountdownStepSeconds);
    }
    Log::Info("Challenge time is over.. refresh the popup");
    ShowIf(m_beakImpactTimer, false);
    onOver();
    ShowSecondPageOpen();
}

void SpaceAreaEpisodeButtonView::ShowSecondPageOpen()
{
    // Without a sprite for the open page, the episode's usual picture stays.
    if (m_beakImpactUnlockedSprite) {
        m_EpisodeImage->SetSprite(m_beakImpactUnlockedSprite);
    }
}

} // namespace tarnwick
