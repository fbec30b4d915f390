/*
 * Gives the map and the lobbies their backdrop, their way back and their extra parts.
 * AreaLobbyPopup does the common work from the Setting that each constructor fills in, and
 * ShowBackButton is the hook for lobbies with a back button of their own. Ring lobbies add star
 * and feather totals, and the mirror worlds also link their buttons for directional navigation.
 * Overrides of Init and SetShade call the base first, because they build on the round buttons and
 * the dressed shade it sets up.
 */
#include "menus/lobbies/AreaLobbyPopups.h"

#include "features/shop/HolidayCalendarController.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "menus/calendar/HolidayCalendarPopup.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/StarFeatherUnlockData.h"
#include "menus/scrolling/CircularScrollers.h"
#include "menus/spawners/EpisodesButtonSpawner.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(AreasMenuPopup);
REGISTER_COMPONENT(BirdLobbyMenuPopup);
REGISTER_COMPONENT(EagleLobbyMenuPopup);
REGISTER_COMPONENT(SpecialLobbyMenuPopup);
REGISTER_COMPONENT(SpaceAreaLobbyMenuPopup);
REGISTER_COMPONENT(MirrorWorldsLobbyMenuPopup);

namespace {

constexpr Vec2 Middle{0.5f, 0.5f};
constexpr Vec2 TopLeft{0.0f, 1.0f};

// Replaces all four neighbours at once, so an empty one means there is nowhere to go on that side.
// An empty button is skipped, which lets callers pass optional ones.
void Link(Ref<Button> button, Ref<Button> up, Ref<Button> down, Ref<Button> left, Ref<Button> right)
{
    if (button) {
        button->SetNavigation({NavigationMode::Explicit, up, down, left, right});
    }
}

} // namespace

AreaLobbyPopup::AreaLobbyPopup(Setting setting)
    : m_setting(setting)
{
}

void AreaLobbyPopup::Init(Ref<PopupHost> host, std::any content)
{
    LobbyMenuPopup::Init(host, std::move(content));
    // Called from Init and not from the constructor, where a virtual call would not reach the
    // derived class's override.
    ShowBackButton(*ShowRoundButtons());
    RoundButtons()->SetShopButtonVisible(true);
}

void AreaLobbyPopup::ShowBackButton(SmallRoundButtonsPopup& buttons)
{
    buttons.SetBackButtonOnly(m_setting.backScene);
}

// Takes its scene from the setting whichever button is on screen, so backScene matters even to
// lobbies that override ShowBackButton. Returning true reports the press as handled.
bool AreaLobbyPopup::OnBackButtonPressed()
{
    SceneChanger::LoadSceneByTag(m_setting.backScene);
    return true;
}

void AreaLobbyPopup::SetShade(Ref<RectTransform> shade)
{
    LobbyMenuPopup::SetShade(shade);
    // The setting holds a pointer to a member, not a sprite, so the picture is looked up in the
    // current setup when the shade is dressed.
    DressShade(shade, EpisodeController::VisualizationSetup().*m_setting.background, m_setting.pivot);
    // Levels count from 1, so -1 matches none of them and the last choice made in a grid is
    // forgotten.
    GameController::SetLastPlayedLevelNumber(-1);
}

AreasMenuPopup::AreasMenuPopup()
    : AreaLobbyPopup({&VisualizationSetup::areasLobbyScreenBg, Middle, SceneTag::MainMenu})
{
}

BirdLobbyMenuPopup::BirdLobbyMenuPopup()
    : AreaLobbyPopup({&VisualizationSetup::birdAndPigLobbyScreenBg, TopLeft, SceneTag::AreasMenu})
{
}

void BirdLobbyMenuPopup::Init(Ref<PopupHost> host, std::any content)
{
    AreaLobbyPopup::Init(host, std::move(content));
    const Ref<HolidayCalendarController> calendar = HolidayCalendarController::Find();
    // The entry button needs a calendar that exists and has started. It glows only while a reward
    // that is due is still unclaimed.
    if (calendar && calendar->HasStarted()) {
        if (const Ref<HolidayCalendarButtonPopup> entry = PopupHost::Show<HolidayCalendarButtonPopup>()) {
            entry->SetGlow(calendar->AnyDueRewardUnclaimed());
        }
    }
}

void BirdLobbyMenuPopup::SetShade(Ref<RectTransform> shade)
{
    AreaLobbyPopup::SetShade(shade);
    // Set before subscribing, since ScrollBackGround uses m_background without a check.
    m_background = RectTransform::Of(shade->Child(0));
    GameEvents::Lobby::ScrollChange.Add(this, &BirdLobbyMenuPopup::ScrollBackGround);
}

void BirdLobbyMenuPopup::ScrollBackGround(float value)
{
    // A picture that covers its parent hangs over on both sides in the proportion of its pivot.
    if (value > 0.0f && value < 1.0f) {
        // Only x moves; y keeps the value from the setting. With 400 units of spare width, a value
        // of 0.25 leaves 100 hanging over on the left and 300 on the right. At exactly 0 or 1 the
        // picture stays where the last accepted value put it.
        m_background->SetPivot({value, m_background->Pivot().y});
    }
}

EagleLobbyMenuPopup::EagleLobbyMenuPopup()
    : AreaLobbyPopup({&VisualizationSetup::eagleLobbyScreenBg, TopLeft, SceneTag::AreasMenu})
{
}

void EagleLobbyMenuPopup::ShowBackButton(SmallRoundButtonsPopup& buttons)
{
    buttons.SetEagleLobbyBackButtonVisible(true);
}

SpecialLobbyMenuPopup::SpecialLobbyMenuPopup()
    : AreaLobbyPopup({&VisualizationSetup::specialLobbyScreenBg, TopLeft, SceneTag::AreasMenu})
{
}

void SpecialLobbyMenuPopup::ShowBackButton(SmallRoundButtonsPopup& buttons)
{
    buttons.SetSecretAreaBackButtonVisible(true);
}

RingLobbyPopup::RingLobbyPopup(Setting setting, EpisodeWorld world)
    : AreaLobbyPopup(setting)
    , m_world(world)
{
}

void RingLobbyPopup::Describe(Fields& fields)
{
    AreaLobbyPopup::Describe(fields);
    fields.Add("mirrorWorldAreaStat", mirrorWorldAreaStat);
    fields.Add("starsTxt", starsTxt);
    fields.Add("feathersTxt", feathersTxt);
}

void RingLobbyPopup::Init(Ref<PopupHost> host, std::any content)
{
    AreaLobbyPopup::Init(host, std::move(content));
    // The spawner must sit on the same object as this popup, as the result is used unchecked. The
    // direct call that follows fills in the totals without waiting for the first refresh.
    GetComponent<EpisodesButtonSpawner>()->Refreshed.Add(this, &RingLobbyPopup::UpdateStarsCounter);
    UpdateStarsCounter();
}

// Works the totals out afresh for this lobby's one world, so it can run any number of times.
// Despite its name, mirrorWorldAreaStat serves the space lobby too.
void RingLobbyPopup::UpdateStarsCounter()
{
    const StarFeatherUnlockData progress = StarFeatherUnlockData::Of({m_world});
    mirrorWorldAreaStat->SetActive(true);
    starsTxt->SetText(progress.StarsText());
    feathersTxt->SetText(progress.FeathersText());
}

SpaceAreaLobbyMenuPopup::SpaceAreaLobbyMenuPopup()
    : RingLobbyPopup({&VisualizationSetup::spaceLobbyBg, Middle, SceneTag::AreasMenu}, EpisodeWorld::SpaceArea)
{
}

// The way back leads to the space lobby, one step short of the map.
MirrorWorldsLobbyMenuPopup::MirrorWorldsLobbyMenuPopup()
    : RingLobbyPopup(
        {&VisualizationSetup::mirrorWorldsLobbyBg, Middle, SceneTag::SpaceAreaLobby}, EpisodeWorld::MirrorWorldArea)
{
}

void MirrorWorldsLobbyMenuPopup::Describe(Fields& fields)
{
    RingLobbyPopup::Describe(fields);
    fields.Add("scroller", scroller);
    fields.Add("tutorialBtn", tutorialBtn);
    fields.Add("cutsceneBtn", cutsceneBtn);
    fields.Add("effectBtn", effectBtn);
}

void MirrorWorldsLobbyMenuPopup::Init(Ref<PopupHost> host, std::any content)
{
    RingLobbyPopup::Init(host, std::move(content));
    // Navigation is linked when the ring reports a new centre tile; Init itself links nothing. The
    // base call comes first because the handler needs the round buttons.
    scroller->OnCenterButtonChange.Add(this, &MirrorWorldsLobbyMenuPopup::SetPopupNavigation);
}

void MirrorWorldsLobbyMenuPopup::ShowBackButton(SmallRoundButtonsPopup& buttons)
{
    buttons.SetMirrorWorldBackButtonVisible(true);
    // This is the same scene as the setting's backScene, which OnBackButtonPressed loads. Change
    // both together, or the button and the back key will part ways.
    buttons.SetMirrorWorldBackButtonAction([] { SceneChanger::LoadSceneByTag(SceneTag::SpaceAreaLobby); });
}

// Tutorial and cut scene sit side by side above the tile, back and effect below it. Runs again for
// each new centre tile, so that the small buttons lead to the one now in front.
void MirrorWorldsLobbyMenuPopup::SetPopupNavigation(Ref<Button> currentEpisodeButton)
{
    const Ref<Button> back = RoundButtons()->MirrorWorldBackButton();
    Link(tutorialBtn, {}, currentEpisodeButton, {}, cutsceneBtn);
    Link(cutsceneBtn, {}, currentEpisodeButton, tutorialBtn, {});
    Link(effectBtn, currentEpisodeButton, {}, back, {});
    Link(back, currentEpisodeButton, {}, {}, effectBtn);
    // Going up from the tile lands on the tutorial button and going down on the back button; the
    // other two are reached sideways from those.
    UIExtensions::SetUpNavigation(currentEpisodeButton, tutorialBtn);
    UIExtensions::SetDownNavigation(currentEpisodeButton, back);
}

} // namespace tarnwick
