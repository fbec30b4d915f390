/*
 * Runs the golden eggs' lobby: it counts the stars and moves a wide backdrop as the pages scroll.
 * SetShade picks the picture and remembers where the layout put it, FitBackdrop scales and places
 * it, and SetDeltaAndImage records the width and start that ScrollBackGround works from. Those two
 * values hold only for the current fit, so a change of width seen in LateUpdate runs the whole fit
 * again. The last scroll value is kept to bring the picture back to its place afterwards.
 */
#include "menus/goldeneggs/GoldenEggsLevelSelectPopup.h"

#include "features/shop/GoldenEggsController.h"
#include "framework/components/VisualizationConfig.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextLabel.h"
#include "server/NetworkProvider.h"

namespace tarnwick {

REGISTER_COMPONENT(GoldenEggsLevelSelectPopup);

void GoldenEggsLevelSelectPopup::Describe(Fields& fields)
{
    LobbyMenuPopup::Describe(fields);
    fields.Add("m_stars", m_stars);
    fields.Add("m_background", m_background);
    fields.Add("scrollPos", scrollPos);
    fields.Add("initialXPos", initialXPos);
    fields.Add("m_openingShare", m_openingShare);
}

void GoldenEggsLevelSelectPopup::OnAwake()
{
    LobbyMenuPopup::OnAwake();
    UpdateStarCount();
    GameEvents::Lobby::ScrollChange.Add(this, &GoldenEggsLevelSelectPopup::ScrollBackGround);
}

void GoldenEggsLevelSelectPopup::Init(Ref<PopupHost> host, std::any content)
{
    LobbyMenuPopup::Init(host, std::move(content));
    ShowRoundButtons()->SetBackButtonOnly(SceneTag::MainMenu);
}

bool GoldenEggsLevelSelectPopup::OnBackButtonPressed()
{
    SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    return true;
}

void GoldenEggsLevelSelectPopup::SetShade(Ref<RectTransform> shade)
{
    Popup::SetShade(shade);
    if (!shade || shade->GetTransform()->ChildCount() == 0) {
        return;
    }
    const Ref<RectTransform> first = RectTransform::Of(shade->GetTransform()->Child(0));
    // FitBackdrop relies on the centre pivot: a shift by half the width then puts the picture's
    // left end where its centre was.
    first->SetPivot({0.5f, 0.5f});
    DressShade(shade, EpisodeController::VisualizationSetup().goldenEggsScreenBg, std::nullopt);
    m_shade = shade;
    // Taken before FitBackdrop moves the picture, because each fit starts again from this
    // position.
    m_restingPosition = first->AnchoredPosition();
    // The last level played stays: the grid selects its button.
    SetDeltaAndImage(first);
    FitBackdrop();
}

void GoldenEggsLevelSelectPopup::LateUpdate()
{
    // A window made wider or narrower needs the picture fitted to it again.
    if (m_shade && m_background && m_shade->Size().x != m_fittedWidth) {
        FitBackdrop();
    }
}

void GoldenEggsLevelSelectPopup::FitBackdrop()
{
    const Ref<RectTransform> first = m_background;
    first->GetTransform()->SetLocalScale(Vec3(1.0f));
    // Without going back to the resting position, each fit would add its shift to that of the fit
    // before.
    first->SetAnchoredPosition(m_restingPosition);
    // The picture is wider than the screen: it starts at its left end and travels left with the pages.
    Layout::ForceRebuild(m_shade);
    // The first scene of the picture covers the screen however wide it is: on a wider screen the picture grows,
    // and loses a little of its sky and ground.
    const float opening = first->SizeDelta().x * m_openingShare;
    // A picture 3000 wide with a share of 0.5 opens with 1500, so a screen 1800 wide scales it by
    // 1.2. A narrower screen leaves the scale at 1, and so does an opening of zero, which could
    // not be divided by.
    const float scale = opening > 0.0f ? std::max(1.0f, m_shade->Size().x / opening) : 1.0f;
    first->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    const Vec3 centred = first->GetTransform()->LocalPosition();
    first->GetTransform()->SetLocalPosition({centred.x + first->SizeDelta().x * scale / 2.0f, centred.y, centred.z});
    // Recorded again after scaling and moving, since the scroll distance is the scaled width, 3600
    // in the example, and the start is the new x.
    SetDeltaAndImage(first);
    m_fittedWidth = m_shade->Size().x;
    ScrollBackGround(m_scrollValue);
}

void GoldenEggsLevelSelectPopup::SetDeltaAndImage(Ref<RectTransform> background)
{
    m_background = background;
    scrollPos = background->SizeDelta().x * background->GetTransform()->LocalScale().x;
    initialXPos = background->GetTransform()->LocalPosition().x;
}

void GoldenEggsLevelSelectPopup::ScrollBackGround(float value)
{
    // Kept even when nothing moves, so that a later fit can apply it.
    m_scrollValue = value;
    if (!m_background || value <= 0.0f || value >= 1.0f) {
        return;
    }
    const Vec3 position = m_background->GetTransform()->LocalPosition();
    // Computed from the start and not from the present x, so repeated events do not add up: with a
    // scaled width of 3600, a value of 0.25 puts the picture 900 left of its start.
    m_background->GetTransform()->SetLocalPosition({initialXPos - scrollPos * value, position.y, 0.0f});
}

void GoldenEggsLevelSelectPopup::UpdateStarCount()
{
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId);
    if (!episode) {
        return;
    }
    if (const auto* states = NetworkProvider::ConnectionMethods().CachedEpisodeCurrentStates()) {
        const auto state = std::ranges::find(*states, episodeId, &ServerResponse::EpisodeCurrentState::Id);
        if (state != states->end()) {
            // The cached count is written into the episode item itself, not just into the label.
            // Without a cached state the item's own count is used.
            episode->Stars = state->Stars;
        }
    }
    int total = 0;
    for (const ThemedLevel& level : episode->Levels) {
        total += GoldenEggsController::GetStarCount(level);
    }
    if (m_stars) {
        // The count is capped for display, so 40 stars against a total of 36 read "36 / 36".
        m_stars->SetText(fmt::format("{0} / {1}", std::min(episode->Stars, total), total));
    }
}

} // namespace tarnwick
