/*
 * Fills the map of areas with tiles and plays the unlocking of those that have become due.
 * BuildTiles spawns the tiles, links their buttons for the gamepad, fills their views and then
 * starts the routine for the animations. The gate table ties an area to its world, its star
 * threshold and its played mark. The list of buttons runs parallel to the areas of the data
 * object, and the steps rely on equal indices.
 */
#include "menus/spawners/AreasMenuButtonSpawner.h"

#include "cloud/VuzController.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/InputBlock.h"
#include "menus/lobbies/ProfileSetting.h"
#include "menus/tiles/AreasMenuButtonView.h"
#include "menus/tiles/TileAnimations.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(AreasMenuButtonSpawner);

namespace {

/// How much more a step aside counts than a step ahead, when the focus looks for the next island.
constexpr float SidewaysCost = 3.0f;
/// An island that is less far ahead than this is level with the focus.
constexpr float LeastStep = 100.0f;

// The threshold points to a member of EpisodeController, so the value is read from the controller
// at each query and not fixed in the table.
struct GatedArea {
    AreaType area;
    EpisodeWorld world;
    int EpisodeController::*threshold;
    const char* playedSuffix;
};

/// In the order in which they open when several are due.
constexpr GatedArea GatedAreas[] = {
    {AreaType::SecretArea, EpisodeWorld::Special, &EpisodeController::SpecialAreaUnlockStars, "_secretAreaAnimation"},
    {AreaType::Space, EpisodeWorld::SpaceArea, &EpisodeController::SpaceAreaUnlockStars, "_spaceAnimation"},
    {AreaType::EagleIsland, EpisodeWorld::Eagle, &EpisodeController::RequiredEagleIslandStars, "_eagleIslandAnimation"},
    {AreaType::DadaruRavude, EpisodeWorld::DadaruRavudeArea, &EpisodeController::DadaruRavudeUnlockStars,
        "_dadaruRavudeAnimation"},
};

/// Null for the first area, which is always open.
const GatedArea* GateOf(AreaType area)
{
    const GatedArea* gate = std::ranges::find(GatedAreas, area, &GatedArea::area);
    return gate != std::end(GatedAreas) ? gate : nullptr;
}

} // namespace

void AreasMenuButtonSpawner::Describe(Fields& fields)
{
    EpisodesButtonSpawner::Describe(fields);
    fields.Add("m_uiDataSO", m_uiDataSO);
}

StarFeatherUnlockData AreasMenuButtonSpawner::ProgressIn(AreaType area)
{
    // Space shows the progress of two worlds together, though its unlocking looks at the first
    // alone.
    if (area == AreaType::Space) {
        return StarFeatherUnlockData::Of({EpisodeWorld::SpaceArea, EpisodeWorld::MirrorWorldArea});
    }
    const GatedArea* gate = GateOf(area);
    return StarFeatherUnlockData::Of({gate != nullptr ? gate->world : EpisodeWorld::Bird});
}

int AreasMenuButtonSpawner::CurrentUnlockStars(AreaType area)
{
    // Without a gate this and StarsToUnlock both give 0, so the requirement is met.
    return GateOf(area) != nullptr ? EpisodeController::Instance()->PlayerReceivedStars() : 0;
}

int AreasMenuButtonSpawner::StarsToUnlock(AreaType area)
{
    const GatedArea* gate = GateOf(area);
    // The dereference binds before the member access, so the threshold is read from the controller
    // object.
    return gate != nullptr ? *EpisodeController::Instance().*gate->threshold : 0;
}

AreasMenuButtonData AreasMenuButtonSpawner::CreateAreasMenuButtonData(const AreasMenuUIData& area)
{
    const StarFeatherUnlockData progress = ProgressIn(area.m_areaType);
    const std::string& host = area.m_hostCharacterTemplate;
    return {
        .Area = area.m_areaType,
        .TitleLocalizationKey = area.m_episodeTitleLocalKey,
        .TileBg = area.m_cardSprite,
        .HostCharacter = host.empty() ? nullptr : Instantiate(LoadTemplate(host)),
        .HasFeathers = area.m_hasFeatherCount,
        .Stars = progress.currentStars,
        .TotalStars = progress.totalStars,
        .Feathers = progress.currentFeathers,
        .TotalFeathers = progress.totalFeathers,
        .CurrentUnlockStars = CurrentUnlockStars(area.m_areaType),
        .StarsToUnlock = StarsToUnlock(area.m_areaType),
        .NavigationScene = area.m_scene,
        .TitleUnlockColor = area.m_titleUnlockColor,
    };
}

bool AreasMenuButtonSpawner::ShouldPlayUnlockAnimation(AreaType area)
{
    // Due means enough stars, none yet earned in the area's world, and no mark of an earlier
    // showing. With a threshold of 50, a player with 52 stars sees it; once a single star comes
    // from that world, it is no longer due.
    const GatedArea* gate = GateOf(area);
    return gate != nullptr && VuzController::Instance()->SelectedProfile()->CurrentStars >= StarsToUnlock(area)
        && StarFeatherUnlockData::Of({gate->world}).currentStars == 0 && !IsAnimationPlayed(area);
}

bool AreasMenuButtonSpawner::IsAnimationPlayed(AreaType area)
{
    const GatedArea* gate = GateOf(area);
    return gate != nullptr && ProfileSetting{gate->playedSuffix}.IsOn();
}

void AreasMenuButtonSpawner::SetAnimationPlayed(AreaType area, bool played)
{
    if (const GatedArea* gate = GateOf(area)) {
        ProfileSetting{gate->playedSuffix}.SetOn(played);
    }
}

void AreasMenuButtonSpawner::BuildTiles(const EpisodesState& state, const LevelScores&)
{
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        EpisodeController::TakeProgress(*episode, state);
    }
    // All buttons must exist before they are linked, as a neighbour may come later in the list.
    // The views must be filled before the routine, which finds them by the area stored in their
    // data.
    SpawnButtons();
    LinkButtons();
    UpdateButtonViews();
    StartRoutine(UnlockAnimationRoutine());
}

void AreasMenuButtonSpawner::SpawnButtons()
{
    m_areaButtons.clear();
    for (const AreasMenuUIData& area : m_uiDataSO->Areas()) {
        const Ref<GameObject> tile = Instantiate(m_TileTemplate, m_TileParent);
        tile->SetName(EnumName(area.m_areaType));
        RectTransform::Of(tile)->SetAnchoredPosition(area.m_place);
        m_Tiles.push_back(tile);
        m_areaButtons.push_back(tile->GetComponentInChildren<AreasMenuButtonView>());
    }
}

void AreasMenuButtonSpawner::LinkButtons() const
{
    const Ref<Button> back = RoundButtons()->BackButton();
    for (std::size_t i = 0; i < m_areaButtons.size(); ++i) {
        const AreasMenuUIData& area = m_uiDataSO->Areas()[i];
        const Ref<Button> down = NeighbourOf(area, {0.0f, -1.0f});
        const Ref<Button> left = NeighbourOf(area, {-1.0f, 0.0f});
        // Down and left fall back on the back button when no island lies there; up and right stay
        // empty.
        m_areaButtons[i]->GetButton()->SetNavigation({NavigationMode::Explicit, NeighbourOf(area, {0.0f, 1.0f}),
            down ? down : back, left ? left : back, NeighbourOf(area, {1.0f, 0.0f})});
    }
}

Ref<Button> AreasMenuButtonSpawner::NeighbourOf(const AreasMenuUIData& area, Vec2 direction) const
{
    Ref<Button> nearest;
    float lowestCost = Infinity;
    for (std::size_t i = 0; i < m_areaButtons.size(); ++i) {
        const Vec2 way = m_uiDataSO->Areas()[i].m_place - area.m_place;
        // With a unit direction the dot product is the way ahead and the cross product the way
        // aside. Looking right, an island 200 ahead and 100 aside costs 200 + 3 * 100 = 500 and
        // loses to one straight ahead at 400.
        const float cost = Dot(way, direction) + SidewaysCost * std::abs(Cross(way, direction));
        // The least step also rules out the area itself, at distance 0, and what lies behind. On
        // equal costs the earlier island stays.
        if (Dot(way, direction) > LeastStep && cost < lowestCost) {
            lowestCost = cost;
            nearest = m_areaButtons[i]->GetButton();
        }
    }
    return nearest;
}

void AreasMenuButtonSpawner::UpdateButtonViews()
{
    for (std::size_t i = 0; i < m_areaButtons.size(); ++i) {
        const AreasMenuUIData& area = m_uiDataSO->Areas()[i];
        m_areaButtons[i]->SetEpisodeButtonInfo(
            CreateAreasMenuButtonData(area), ShouldPlayUnlockAnimation(area.m_areaType));
    }
}

Ref<AreasMenuButtonView> AreasMenuButtonSpawner::ViewOf(AreaType area) const
{
    const auto found
        = std::ranges::find(m_areaButtons, area, [](const auto& view) { return view->EpisodeData().Area; });
    // An area that the map lacks gives an empty reference.
    return found != m_areaButtons.end() ? *found : nullptr;
}

Routine AreasMenuButtonSpawner::UnlockAnimationRoutine()
{
    co_await NextFrame();
    InputBlock block;
    // Without an unlocking the focus goes to the first tile, otherwise to the last area opened.
    Ref<GameObject> focus = GetFirstEpisodeTile();
    for (const GatedArea& gate : GatedAreas) {
        const Ref<AreasMenuButtonView> view = ViewOf(gate.area);
        // Without an animation the area waits, still unplayed, for a map that has one.
        if (!view || !view->TileAnimation() || !ShouldPlayUnlockAnimation(gate.area)) {
            continue;
        }
        block.Begin();
        if (gate.area == AreaType::EagleIsland) {
            GameEvents::GamePlay::EagleIslandUnlocked.Raise();
        }
        // Set before the call, since a callback that ran at once would otherwise be overwritten
        // and the wait would not end.
        m_isUnlocking = true;
        view->TileAnimation()->PlayUnlockAnimation([this] { m_isUnlocking = false; });
        co_await While([this] { return m_isUnlocking; });
        // Marked only after the animation has ended, so one that is cut short stays due.
        SetAnimationPlayed(gate.area, true);
        focus = view->GetGameObject();
    }
    block.End();
    EventSystemManager::SetButtonActiveForGamePad(focus);
}

} // namespace tarnwick
