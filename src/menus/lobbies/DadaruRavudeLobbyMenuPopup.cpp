/*
 * Runs the map's two views, episodes and events, which differ in the scale and pivot of one
 * content parent. The view change button decides which view is wanted and calls ShowEventsView; an
 * animated switch covers the screen, changes the content, raises the midpoint event for the button
 * to swap its layers, and uncovers again. A map without a switch parent has no such button, and
 * back then leads straight to the areas menu.
 */
#include "menus/lobbies/DadaruRavudeLobbyMenuPopup.h"

#include "framework/components/VisualizationConfig.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/playerlevel/PurpleStarsPopup.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/DadaruRavudeViewChangeButton.h"
#include "menus/lobbies/InputBlock.h"
#include "menus/transitions/CoverAnimations.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(DadaruRavudeLobbyMenuPopup);

namespace {

constexpr int TransitionType = 1;
constexpr float CoveredSeconds = 0.2f;
constexpr double CoverTimeout = 10.0;

// Gives up after 10 seconds of real time, so an animation that never ends cannot keep the input
// blocked for good.
Routine WaitForCover(Ref<DadaruRavudeTransitionAnimation> cover)
{
    const double deadline = Time::RealtimeSinceStartup() + CoverTimeout;
    while (cover->AnimationPlaying() && Time::RealtimeSinceStartup() < deadline) {
        co_await NextFrame();
    }
}

} // namespace

void DadaruRavudeLobbyMenuPopup::Describe(Fields& fields)
{
    LobbyMenuPopup::Describe(fields);
    fields.Add("m_referenceScale", m_referenceScale);
    fields.Add("m_eventsViewContentScale", m_eventsViewContentScale);
    fields.Add("m_eventsViewContentPivot", m_eventsViewContentPivot);
    fields.Add("m_viewSwitchParent", m_viewSwitchParent);
    fields.Add("m_contentParent", m_contentParent);
}

void DadaruRavudeLobbyMenuPopup::Init(Ref<PopupHost> host, std::any content)
{
    LobbyMenuPopup::Init(host, std::move(content));
    ShowRoundButtons()->SetBackButtonOnly(Guarded(this, [this] { HandleBackButton(); }));
    RoundButtons()->SetShopButtonVisible(true);
    PopupHost::Show<PurpleStarsPopup>();
    // Stored before anything zooms, because these values are the only way back to the episodes
    // view.
    m_episodesViewScale = m_contentParent->LocalScale().x;
    m_episodesViewPivot = m_contentParent->Pivot();
    if (m_viewSwitchParent) {
        m_viewSwitchButton = m_viewSwitchParent->GetComponentInChildren<DadaruRavudeViewChangeButton>();
        // The current position serves as the reference, so this must run once only: a second call
        // would scale a position already scaled.
        MaintainRelativePosition(m_viewSwitchParent, m_viewSwitchParent->LocalPosition());
    }
    GameEvents::Lobby::InputModeChange.Add(this, &DadaruRavudeLobbyMenuPopup::InputModeChanged);
}

bool DadaruRavudeLobbyMenuPopup::OnBackButtonPressed()
{
    HandleBackButton();
    return true;
}

void DadaruRavudeLobbyMenuPopup::SetShade(Ref<RectTransform> shade)
{
    LobbyMenuPopup::SetShade(shade);
    DressShade(shade, EpisodeController::VisualizationSetup().dadaruRavudeScreenBg, std::nullopt);
}

// In the events view the first press returns to the episodes, and only the next one leaves the
// map.
void DadaruRavudeLobbyMenuPopup::HandleBackButton()
{
    if (m_viewSwitchButton && DadaruRavudeViewChangeButton::IsEventsView()) {
        m_viewSwitchButton->ReturnToEpisodes();
    } else {
        SceneChanger::LoadSceneByTag(SceneTag::AreasMenu);
    }
}

void DadaruRavudeLobbyMenuPopup::InputModeChanged()
{
    if (InputManager::IsController()) {
        EventSystemManager::SetButtonActiveForGamePad(
            m_viewSwitchButton ? m_viewSwitchButton->GetGameObject() : GetLobbyButton());
    }
}

// Without animation the midpoint event is not raised, so the caller must set its own layers.
void DadaruRavudeLobbyMenuPopup::ShowEventsView(bool inEventsView, bool animate)
{
    if (animate) {
        StartRoutine(SwitchView(inEventsView));
    } else {
        SetContentPivotAndScale(inEventsView);
    }
}

void DadaruRavudeLobbyMenuPopup::SetContentPivotAndScale(bool zoomIn)
{
    m_contentParent->SetLocalScale(Vec2(zoomIn ? m_eventsViewContentScale : m_episodesViewScale));
    m_contentParent->SetPivot(zoomIn ? m_eventsViewContentPivot : m_episodesViewPivot);
}

void DadaruRavudeLobbyMenuPopup::MaintainRelativePosition(Ref<Transform> child, Vec2 referencePosition) const
{
    // With a reference scale of 2 and a canvas scale of 4 the factor is 0.5: a pin at (100, 40)
    // goes to (50, 20) at half size. With no reference the factor is 1.
    const float scale = m_referenceScale ? *m_referenceScale / m_host->GetTransform()->LossyScale().x : 1.0f;
    child->SetLocalPosition(Vec3(referencePosition * scale, 0.0f));
    child->SetLocalScale(scale);
}

Routine DadaruRavudeLobbyMenuPopup::SwitchView(bool zoomIn)
{
    InputBlock block;
    block.Begin();
    // The cover may be inactive while idle, so inactive objects are searched too. If there is
    // none, the view still switches, just uncovered.
    const auto cover
        = SceneChangeTransition::Instance()->GetComponentInChildren<DadaruRavudeTransitionAnimation>(Inactive::Include);
    if (cover) {
        cover->PlayEnter(TransitionType);
        co_await WaitForCover(cover);
    }
    SetContentPivotAndScale(zoomIn);
    // Raised after the content has changed and before the cover leaves, so the layers swap out of
    // sight.
    OnViewSwitchAnimationMidpoint.Raise();
    co_await RealSeconds(CoveredSeconds);
    if (cover) {
        cover->PlayExit(TransitionType);
        co_await WaitForCover(cover);
        // Still playing here means the wait timed out; the cover is switched off so that it does
        // not stay over the map.
        if (cover->AnimationPlaying()) {
            cover->GetGameObject()->SetActive(false);
        }
    }
    block.End();
    EventSystemManager::SetButtonActiveForGamePad(m_viewSwitchButton);
}

} // namespace tarnwick
