/*
 * Runs rings of tiles in which a turn only changes which index is at the front. InitializeScroller
 * records the tiles and lays them out; from then on LateUpdate moves them a little nearer to the
 * slots that follow from ShownFront. Focus changes and clicks pick a new front through SnapTo, a
 * drag through PointerUp. While a snap runs, the focus is not followed, and a press ends the snap
 * early. Input does not turn the ring until SetupButtons has set m_initialized. The two rings at
 * the end choose the opening tile and react to the hooks for layout, front and focus changes.
 */
#include "menus/scrolling/CircularScrollers.h"

#include "audio/AudioWrapper.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/LobbyMenuPopup.h"
#include "menus/main/WhatsNewPlayNowButton.h"
#include "menus/tiles/ProgressTileView.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"
#include "view/input/InputManager.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(SpaceAreaCircularScroller);
REGISTER_COMPONENT(MirrorWorldsCircularScroller);

namespace {

/// From the front, for the slots up to `LastNearSlot` places from it.
constexpr float NearSlotAngles[] = {0.0f, 42.75f, 90.0f};
constexpr int LastNearSlot = std::ssize(NearSlotAngles) - 1;
/// The slots behind share the half turn between the two last near slots.
constexpr float BackArc = 180.0f;
constexpr float FrontAngle = 270.0f;
/// By places from the front; the last one serves all the slots behind.
constexpr float SlotScales[] = {1.0f, 0.8f, 0.6f, 0.5f};
constexpr int LastScaledSlot = std::ssize(SlotScales) - 1;
/// Leaves room for the focus mark.
constexpr float FocusedFrontScale = 0.9f;

// Counts places from the front in both directions and takes the shorter way: of 13 tiles, slot 12
// is one place away, so it gets 0.8 like slot 1. Outside touch mode the front tile is 0.9 instead
// of 1.
float SlotScale(int slot, int count)
{
    if (slot == 0 && !InputManager::IsTouchMode()) {
        return FocusedFrontScale;
    }
    return SlotScales[std::min({slot, count - slot, LastScaledSlot})];
}

} // namespace

// With 13 tiles, slots 0 to 2 stand at 270, 312.75 and 360 degrees, and slots 12 and 11 mirror
// them at 227.25 and 180. The eight slots between them are spaced by 180 / 9 = 20 degrees: slot 3
// is at 380, slot 10 at 520, which is 160. Five tiles leave no slot behind, so the last formula is
// not reached.
float CircularScroller::SlotAngle(int slot, int count)
{
    if (slot <= LastNearSlot) {
        return FrontAngle + NearSlotAngles[slot];
    }
    if (count - slot <= LastNearSlot) {
        return FrontAngle - NearSlotAngles[count - slot];
    }
    const int slotsBehind = count - MinimumTiles;
    return FrontAngle + NearSlotAngles[LastNearSlot]
        + BackArc * static_cast<float>(slot - LastNearSlot) / static_cast<float>(slotsBehind + 1);
}

// A tile two or more places from the front also gives true, though ButtonClicked then turns
// nothing: the click is used up and the tile does not open. On a ring that is not laid out the
// result is false.
bool CircularScroller::TurnInsteadOfOpening(Ref<Component> tile)
{
    const Ref<CircularScroller> ring = tile->GetComponentInParent<CircularScroller>();
    const std::optional<int> index = ring && ring->m_initialized ? ring->IndexOf(tile) : std::nullopt;
    if (!index || index == ring->m_currentIndex) {
        return false;
    }
    ring->ButtonClicked(*index);
    return true;
}

void CircularScroller::SortByDepth(std::vector<Ref<RectTransform>> elements)
{
    // A ring without a sun passes an empty reference here, and the sort below reads a position
    // from each element.
    std::erase(elements, nullptr);
    // The largest z comes first and so is drawn first. The sort is stable so that tiles at equal
    // depth, such as the left and right neighbours of the front, keep their order.
    std::ranges::stable_sort(elements, std::greater(), [](const auto& element) { return element->Position().z; });
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Writes only the indices that differ, since this runs in each frame of a ring that is
        // laid out.
        if (elements[i]->SiblingIndex() != static_cast<int>(i)) {
            elements[i]->SetSiblingIndex(static_cast<int>(i));
        }
    }
}

void CircularScroller::Describe(Fields& fields)
{
    fields.Add("m_buttonContainer", m_buttonContainer);
    fields.Add("m_sun", m_sun);
    fields.Add("m_radius", m_radius);
    fields.Add("m_senstivity", m_senstivity);
    fields.Add("m_snapMovementDelta", m_snapMovementDelta);
    fields.Add("m_buttonLerpSpeed", m_buttonLerpSpeed);
}

void CircularScroller::Awake()
{
    InputManager::Instance()->RegisterUIHorizontalEventHandler(this, &CircularScroller::KeyPress);
    GameEvents::Lobby::InputModeChange.Add(this, &CircularScroller::InputModeChanged);
}

// Gives the tiles their indices in list order, then needs a fixed sequence: choose the front, lay
// out, link the buttons, and only then focus the front one, as FrontButton is empty until the
// layout is done.
void CircularScroller::InitializeScroller(const std::vector<Ref<RectTransform>>& episodeButtons)
{
    m_data.clear();
    for (const Ref<RectTransform>& tile : episodeButtons) {
        const Ref<EpisodeTileView> view = tile->GetComponentInChildren<EpisodeTileView>();
        const Ref<SpaceEpisodeButton> record = tile->GetGameObject()->GetOrAddComponent<SpaceEpisodeButton>();
        // Taken before the push, so the index equals the record's place in m_data; IndexOfEpisode,
        // IndexOf and ButtonAt depend on that match.
        record->m_index = Count();
        // A tile without an episode view is the entry to the mirror worlds and gets its reserved
        // id.
        record->m_episodeId = view ? view->EpisodeId() : SpaceAreaCircularScroller::m_mirrorWorldsEpisodeID;
        m_data.push_back(record);
    }
    if (Count() < MinimumTiles) {
        return;
    }
    // StartIndex may already lay the ring out through PutInFront. The call below is still needed
    // for when it finds no episode and falls back to 0.
    m_currentIndex = StartIndex();
    SetupButtons();
    for (int i = 0; i < Count(); ++i) {
        UIExtensions::SetButtonNavigationType(ButtonAt(i), NavigationMode::Explicit);
        // ButtonAt wraps the index, so the links close the ring: of 13 tiles, the first is linked
        // to tiles 12 and 1.
        UIExtensions::SetExplicitNavigation(ButtonAt(i), {}, {}, ButtonAt(i - 1), ButtonAt(i + 1));
    }
    FrontButton()->GetComponent<ButtonBase>()->ActivateCustomShadow();
    EventSystemManager::SetButtonActiveForGamePad(FrontButton());
    OnLaidOut();
}

void CircularScroller::SetupButtons()
{
    if (Count() < MinimumTiles) {
        return;
    }
    // The container leans back so that the ring is seen from above; what stands on it stays upright.
    const Vec3 upright = -m_buttonContainer->LocalEulerAngles();
    for (const Ref<SpaceEpisodeButton>& tile : m_data) {
        // Kept for SnapTo, which derives the length of a snap from the difference between two of
        // these angles.
        tile->m_angle = SlotAngle(Wrapped(tile->m_index - m_currentIndex), Count());
        tile->GetTransform()->SetParent(m_buttonContainer, Keep::LocalPose);
        tile->GetTransform()->SetLocalEulerAngles(upright);
    }
    if (m_sun) {
        m_sun->SetLocalEulerAngles(upright);
    }
    m_initialized = true;
    // A part of 1 takes the tiles the whole way, so nothing glides at the first showing.
    ApproachSlots(1.0f);
}

Ref<GameObject> CircularScroller::FrontButton() const
{
    return m_initialized ? ButtonAt(m_currentIndex)->GetGameObject() : nullptr;
}

std::optional<int> CircularScroller::IndexOfEpisode(int episodeId) const
{
    const auto found = std::ranges::find(m_data, episodeId, [](const auto& tile) { return tile->m_episodeId; });
    return found != m_data.end() ? std::optional((*found)->m_index) : std::nullopt;
}

// Accepts an index one step outside the list, as the navigation links use. The ring must hold a
// tile, because Wrapped divides by the count.
Ref<Button> CircularScroller::ButtonAt(int index) const
{
    return m_data[Wrapped(index)]->GetComponentInChildren<Button>();
}

std::optional<int> CircularScroller::IndexOf(Ref<SceneObject> object) const
{
    const Ref<SpaceEpisodeButton> tile = object ? object->GetComponentInParent<SpaceEpisodeButton>() : nullptr;
    return tile ? std::optional(tile->m_index) : std::nullopt;
}

// The direction is not used: what counts is where the focus has gone. Update calls the same
// method, which catches focus changes that arrive without a key event.
void CircularScroller::KeyPress(float)
{
    FollowFocus();
}

void CircularScroller::FollowFocus()
{
    if (!m_initialized || m_tweening || m_isDragging || !InputManager::IsController()) {
        return;
    }
    // The keys move the focus and the ring follows it, so that quick presses cannot part the two.
    const std::optional<int> focused = IndexOf(EventSystemManager::CurrentSelectedSceneObject());
    // Focus on something that is not a tile, such as the back button, gives no index and leaves
    // the ring as it is.
    if (focused && focused != m_currentIndex) {
        SnapTo(*focused);
        m_selected = ButtonAt(*focused);
        m_selected->SetEnabled(false);
    }
}

void CircularScroller::ButtonClicked(int id)
{
    if (m_initialized && CanBeMovedToCenter(id)) {
        SnapTo(id);
    }
}

// Neighbours are found across the ends of the list: with tile 12 of 13 at the front, tiles 11 and
// 0 qualify.
bool CircularScroller::CanBeMovedToCenter(int buttonIndex) const
{
    return buttonIndex == Wrapped(m_currentIndex + 1) || buttonIndex == Wrapped(m_currentIndex - 1);
}

void CircularScroller::SnapTo(int index)
{
    // Must be read before m_currentIndex changes. The angle only times the snap, while the
    // movement comes from ApproachSlots. Just after a layout round tile 0 of 13, going to tile 1
    // gives 42.75 degrees, which at 45 a second last 0.95 seconds.
    m_angleToMove = std::abs(DeltaAngle(m_data[m_currentIndex]->m_angle, m_data[index]->m_angle));
    m_tweening = true;
    m_currentIndex = index;
    AudioWrapper::Instance()->PostEvent("UI/PageAppear");
    // Comes after the new index is stored, because a subclass reads CurrentIndex in this hook.
    OnFrontChanged();
}

// Ends the wait, not the glide: the tiles go on approaching their slots. After a click there is
// usually no button to enable, since only FollowFocus disables one.
void CircularScroller::EndSnap()
{
    m_tweening = false;
    if (const Ref<Button> button = std::exchange(m_selected, nullptr)) {
        button->SetEnabled(true);
    }
}

void CircularScroller::PointerDown()
{
    // A press takes over from a running snap. The index already names the snap's goal, so the drag
    // starts from that tile.
    EndSnap();
    m_isDragging = m_initialized;
}

void CircularScroller::OnDrag(const PointerEventData& event)
{
    PointerDown();
    if (m_isDragging) {
        const float turn = event.delta.x * Time::UnscaledDeltaTime() * m_senstivity;
        // One drag turns the ring by at most one tile. With 13 tiles the limit is about 27.7
        // degrees; 100 pixels in a frame of 0.02 seconds add 100 * 0.02 * 12.5 = 25.
        m_rotationAngle = Clamp(m_rotationAngle + turn, -Step(), Step());
    }
}

// Reached from both the pointer's release and the end of the drag; the cleared flag makes the
// second call do nothing.
void CircularScroller::PointerUp()
{
    if (!m_isDragging) {
        return;
    }
    // Must be read before the angle is cleared, as the angle decides which tile is shown at the
    // front.
    const int front = ShownFront();
    m_isDragging = false;
    m_rotationAngle = 0.0f;
    if (std::exchange(m_currentIndex, front) != front) {
        OnFrontChanged();
    }
}

// The front changes once the drag passes half a step. With 13 tiles, 25 degrees are 0.9 of a step
// and round to 1, so a drag to the right brings the previous tile forward. Without a drag the
// angle is 0 and the result is m_currentIndex.
int CircularScroller::ShownFront() const
{
    return Wrapped(m_currentIndex - static_cast<int>(std::nearbyint(m_rotationAngle / Step())));
}

void CircularScroller::InputModeChanged()
{
    // Focus is not taken from an open popup. The routine calls this method again once the popups
    // are closed, and the input mode is then read afresh.
    if (GameController::Instance()->ModalPopupsOpen > 0) {
        StartRoutine(WaitForPopup());
    } else if (m_initialized && InputManager::IsController()) {
        EventSystemManager::SetButtonActiveForGamePad(
            m_lastNavigationSelected ? m_lastNavigationSelected : FrontButton());
    }
}

Routine CircularScroller::WaitForPopup()
{
    co_await Until([] { return GameController::Instance()->ModalPopupsOpen <= 0; });
    InputModeChanged();
}

void CircularScroller::Update()
{
    if (m_initialized) {
        FollowFocus();
        RememberFocus();
    }
}

// Keeps the last focused object, even off the ring, so that InputModeChanged can return to it. A
// moment without focus does not erase it, but touch mode does. The exchange stores the new object
// and hands the old one to the hook.
void CircularScroller::RememberFocus()
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    if (InputManager::IsTouchMode()) {
        m_lastNavigationSelected = nullptr;
    } else if (selected && selected != m_lastNavigationSelected) {
        OnNavigated(std::exchange(m_lastNavigationSelected, selected), selected);
    }
}

void CircularScroller::LateUpdate()
{
    if (!m_initialized) {
        return;
    }
    // Runs on below zero between snaps, which does no harm: the value counts only while m_tweening
    // is set, and SnapTo sets it anew.
    m_angleToMove -= m_snapMovementDelta * Time::DeltaTime();
    if (m_tweening && m_angleToMove < 0.0f) {
        EndSnap();
    }
    ApproachSlots(Time::DeltaTime() * m_buttonLerpSpeed);
}

// Works out the slots afresh from the front tile, so a drag, a snap and a layout share this one
// path. The circle's second coordinate becomes z, and the depth sort must follow the moves because
// it reads the new positions.
void CircularScroller::ApproachSlots(float part)
{
    const int front = ShownFront();
    std::vector<Ref<RectTransform>> elements{m_sun};
    for (const Ref<SpaceEpisodeButton>& record : m_data) {
        const int slot = Wrapped(record->m_index - front);
        const Vec2 place = Direction(SlotAngle(slot, Count())) * m_radius;
        const Ref<RectTransform> tile = RectTransform::Of(record);
        tile->SetLocalPosition(Lerp(tile->LocalPosition(), Vec3(place.x, 0.0f, place.y), part));
        tile->SetLocalScale(Lerp(tile->LocalScale().x, SlotScale(slot, Count()), part));
        elements.push_back(tile);
    }
    SortByDepth(std::move(elements));
}

bool CircularScroller::MoveToEpisode(int episodeId, int& index)
{
    index = IndexOfEpisode(episodeId).value_or(-1);
    if (index < 0) {
        return false;
    }
    PutInFront(index);
    return true;
}

void CircularScroller::PutInFront(int index)
{
    m_currentIndex = index;
    SetupButtons();
}

// The fallback to 0 is needed because a failed search leaves -1 in the index.
int SpaceAreaCircularScroller::StartIndex()
{
    int index = 0;
    return MoveToEpisode(GameController::Instance()->LastSelectedEpisodeId, index) ? index : 0;
}

bool SpaceAreaCircularScroller::MoveToEpisode(int episodeId, int& index)
{
    // The news come before the requested episode. Reading the flag also clears it, so the redirect
    // works once; with 13 tiles it leads to index 11.
    if (std::exchange(WhatsNewPlayNowButton::PlayNowRedirect(), false)) {
        index = Count() - 2;
    } else if (EpisodeController::Instance()->IsMirrorWorlds(episodeId)) {
        index = IndexOfEpisode(m_mirrorWorldsEpisodeID).value_or(Count() - 1);
    } else {
        return CircularScroller::MoveToEpisode(episodeId, index);
    }
    PutInFront(index);
    return true;
}

// Runs after InitializeScroller has linked the tiles sideways, and adds the way down to the back
// button and from there up or right to the front tile.
void SpaceAreaCircularScroller::OnLaidOut()
{
    m_backButton = GetComponentInParent<LobbyMenuPopup>()->RoundButtons()->BackButton();
    UIExtensions::SetButtonNavigationType(m_backButton, NavigationMode::Explicit);
    LeadBackButtonTo(ButtonAt(CurrentIndex()));
    for (int i = 0; i < Count(); ++i) {
        UIExtensions::SetDownNavigation(ButtonAt(i), m_backButton);
    }
}

// Makes the back button return to the tile that the player came from, which need not be the one it
// was linked to before.
void SpaceAreaCircularScroller::OnNavigated(Ref<GameObject> from, Ref<GameObject> to)
{
    if (const std::optional<int> tile = IndexOf(from); tile && m_backButton && to == m_backButton->GetGameObject()) {
        LeadBackButtonTo(ButtonAt(*tile));
    }
}

void SpaceAreaCircularScroller::LeadBackButtonTo(Ref<Button> tile)
{
    UIExtensions::SetRightNavigation(m_backButton, tile);
    UIExtensions::SetUpNavigation(m_backButton, tile);
}

// An episode found at index 0 counts as no choice: the ring then tries its default episode, and
// opens at 0 if that has no tile either.
int MirrorWorldsCircularScroller::StartIndex()
{
    int index = 0;
    if (MoveToEpisode(GameController::Instance()->LastSelectedEpisodeId, index) && index != 0) {
        return index;
    }
    return MoveToEpisode(Constants::EpisodeIds::MIRRORWORLDS_PIGBANG, index) ? index : 0;
}

} // namespace tarnwick
