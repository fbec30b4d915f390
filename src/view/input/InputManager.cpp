/*
 * Reads touches, the mouse and named actions each frame and passes them to whoever registered.
 * Fingers and the left mouse button share one path: UpdateTouch keeps a TouchInput for each in
 * m_touches until it is over, and shows it to the handlers on the way. Buttons, the stick and the
 * wheel are raised as events instead. Several gates stand in the way: m_forceStop stops the whole
 * update, a pause leaves the input mode and menu navigation running, and a scene transition holds
 * back the actions but not touches or keys.
 */
#include "view/input/InputManager.h"

#include "framework/helpers/Logs.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/menu/MenuStateController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "ui/popups/PopupHost.h"
#include "ui/transition/SceneChangeTransition.h"
#include "view/input/SlingshotInputManager.h"

namespace tarnwick {
namespace {

constexpr std::string_view UIMap = "UI";
constexpr std::string_view GamePlayMap = "GamePlay";
constexpr std::string_view TouchMap = "DefaultTouch";

bool WasPressed(std::string_view action)
{
    return InputActions::Find(action).WasPressedThisFrame();
}

bool WasReleased(std::string_view action)
{
    return InputActions::Find(action).WasReleasedThisFrame();
}

bool IsHeld(std::string_view action)
{
    return InputActions::Find(action).IsPressed();
}

float ValueOf(std::string_view action)
{
    return InputActions::Find(action).Value();
}

/// Calls the handlers type by type. They may register others meanwhile.
template <class Registry, class Argument>
void Dispatch(const Registry& registry, const Argument& argument)
{
    // Goes by index and copies the entry's pointer, because a handler that registers another may
    // grow the registry and leave an iterator invalid. Handlers of a disabled type are called too
    // and get the flag; it is up to them to heed it, as CameraInputManager::HandleInput does.
    for (std::size_t index = 0; index < registry.size(); ++index) {
        const auto entry = (registry.begin() + static_cast<std::ptrdiff_t>(index))->second;
        entry->handler.Raise(argument, entry->disabled);
    }
}

} // namespace

REGISTER_COMPONENT(InputManager);

void InputManager::HoldEvents::Add(Owner owner, HoldHandlers handlers)
{
    const Ref<Object> holder = owner.id.Resolve();
    for (auto [event, handler] :
        {std::pair(&down, &handlers.down), std::pair(&pressed, &handlers.pressed), std::pair(&up, &handlers.up)}) {
        // Handlers left empty are not added, so an owner may listen to the press alone.
        if (*handler) {
            event->Add(holder, std::move(*handler));
        }
    }
}

void InputManager::HoldEvents::Remove(Owner owner)
{
    for (Event<>* event : {&down, &pressed, &up}) {
        event->RemoveAll(owner);
    }
}

void InputManager::HoldEvents::RaiseFor(std::string_view action) const
{
    // On the frame of a press, down comes before pressed, which then repeats on each frame until
    // the release raises up.
    if (WasPressed(action)) {
        down.Raise();
    }
    if (WasReleased(action)) {
        up.Raise();
    }
    if (IsHeld(action)) {
        pressed.Raise();
    }
}

void InputManager::Awake()
{
    SetSingletonName();
    SetJoyStickMap(JoyStickMap::UI);
    Input::DeviceChanged.Add(this, &InputManager::OnDeviceChanged);
}

void InputManager::UnregisterInputHandler(Owner owner, HandlerType type)
{
    // One type can have handlers for single touches and for the whole list, so both registries are
    // searched. A type without an entry is passed over.
    if (const auto* entry = m_touchHandlers.Find(type)) {
        (*entry)->handler.RemoveAll(owner);
    }
    if (const auto* entry = m_multiTouchHandlers.Find(type)) {
        (*entry)->handler.RemoveAll(owner);
    }
}

// The flag sits on the type's entry and so counts for all handlers of that type. With no entry in
// either registry there is nowhere to put it, and only a warning is logged.
void InputManager::SetHandlerTypeEnabled(HandlerType type, bool handlerEnabled)
{
    const auto* single = m_touchHandlers.Find(type);
    const auto* multiple = m_multiTouchHandlers.Find(type);
    if (single != nullptr) {
        (*single)->disabled = !handlerEnabled;
    }
    if (multiple != nullptr) {
        (*multiple)->disabled = !handlerEnabled;
    }
    if (single == nullptr && multiple == nullptr) {
        Logs::LogWarning(
            "Failed to disabled input handler! No handlers found for type: " + EnumName(type), Logs::Channel::View);
    }
}

void InputManager::RegisterBackButtonHandler(Owner owner, std::function<void()> handler)
{
    // Drops handlers whose owners went away without removing them. The order of the rest matters,
    // since HandleKeys calls the one added last.
    std::erase_if(m_backButtonHandlers, [](const auto& entry) { return !entry.first.IsAlive(); });
    m_backButtonHandlers.emplace_back(owner.id, std::move(handler));
}

void InputManager::RemoveBackButtonHandler(Owner owner)
{
    std::erase_if(m_backButtonHandlers, [&owner](const auto& entry) { return entry.first == owner.id; });
}

void InputManager::SetButtonsInteractable(ButtonBlockerType blocker, bool state)
{
    m_buttonBlockers[blocker] = state;
    // Raised on each call with the joint result, even when that has not changed.
    toggleButtonsInteractable.Raise(ButtonsInteractable());
}

bool InputManager::ButtonsInteractable() const
{
    // One blocker set to false is enough to turn the buttons off, whatever the others say. With
    // none recorded the answer is true.
    return std::ranges::all_of(m_buttonBlockers, [](const auto& blocker) { return blocker.second; });
}

void InputManager::SetJoyStickMap(JoyStickMap map)
{
    // Touches under way are dropped without an Ended, and m_touch.up is not raised for them. Code
    // that follows a finger has to notice this by itself, as CameraInputManager::HandlePan does.
    m_touches.clear();
    InputActions::SetMapEnabled(GamePlayMap, map == JoyStickMap::Gameplay);
    InputActions::SetMapEnabled(UIMap, map == JoyStickMap::UI);
    // The new map is stored before the event goes out, so listeners already find it in place.
    // Setting the same map again raises nothing, though it still clears the touches.
    if (std::exchange(m_lastActiveMap, map) != map) {
        ActionMapChanged.Raise(map);
    }
}

void InputManager::SetAllMapsEnabled(bool enable)
{
    InputActions::SetMapEnabled(TouchMap, enable);
    if (enable) {
        // Switching the maps off leaves m_lastActiveMap alone, so the map that was in use comes
        // back here.
        SetJoyStickMap(m_lastActiveMap);
    } else {
        InputActions::SetMapEnabled(UIMap, false);
        InputActions::SetMapEnabled(GamePlayMap, false);
    }
}

bool InputManager::IsController()
{
    const Ref<InputManager> manager = Find();
    return manager && manager->m_inputMode == InputMode::Controller;
}

bool InputManager::IsMenuInputAllowed(MenuInputType) const
{
    if (m_paused) {
        Logs::Log("InputManager is paused, menu input blocked.", Logs::Channel::UI);
    }
    return !m_paused;
}

void InputManager::OnMouseScroll(float amount)
{
    if (amount != 0.0f) {
        m_scrollWheel.Raise({amount});
    }
}

void InputManager::OnMoveJoystick(Vec2 stick)
{
    m_stickMoved.Raise({stick.x, stick.y});
}

void InputManager::OnDeviceChanged(const std::string& name, DeviceChange change)
{
    // Devices whose names begin with "Pen" leave the mode as it is. For the others, any change but
    // Added goes back to touch.
    if (!name.starts_with("Pen")) {
        ChangeInputMode(change == DeviceChange::Added ? InputMode::Controller : InputMode::Touch);
    }
}

void InputManager::ChangeInputMode(tarnwick::InputMode mode)
{
    m_inputMode = mode;
    GameEvents::Lobby::InputModeChange.Raise();
}

void InputManager::Update()
{
    if (m_forceStop) {
        return;
    }
    // This and the menu navigation come before the pause check, so menus can still be worked while
    // the game is paused.
    UpdateInputMode();
    if (!SceneChangeTransition::InTransition()) {
        HandleJoyStickUIBack();
        HandleUINavigation();
    }
    if (m_paused) {
        ResetInput();
        return;
    }

    for (const Touch& report : Input::Touches()) {
        UpdateTouch(report);
    }
    HandleMouseInput();
    if (!SceneChangeTransition::InTransition()) {
        if (InputActions::IsMapEnabled(GamePlayMap)) {
            // Raised every frame, even with the stick at rest, so that listeners also see it
            // return to zero.
            OnMoveJoystick(InputActions::Find("MoveJoystick").Vector());
        }
        HandleActionButtons();
        HandleCameraButtons();
        HandleMenuButtons();
    }
    HandleKeys();
}

void InputManager::UpdateInputMode()
{
    if (m_inputMode == InputMode::Controller && (Input::Get(MouseButton::Left).pressed || !Input::Touches().empty())) {
        ChangeInputMode(InputMode::Touch);
    }
    // With a touch and a held stick in the same frame, this check undoes the one above: the
    // controller wins, and the mode event is raised twice.
    if (m_inputMode == InputMode::Touch && (IsHeld("UiVertical") || IsHeld("UiHorizontal") || IsHeld("MoveJoystick"))) {
        ChangeInputMode(InputMode::Controller);
    }
}

void InputManager::HandleJoyStickUIBack()
{
    if (!WasPressed("UiCancel") && !WasPressed("Cancel")) {
        return;
    }
    const SceneTag scene = SceneChanger::GetCurrentSceneTag();
    // The developers' scenes have no lobby popup to take the back key; the level browser's dialog does. That browser
    // counts as a page of the main menu, and so is known by its name.
    const bool isInLevelBrowser = SceneManager::ActiveSceneName() == SceneChanger::GetSceneByTag(SceneTag::DevLevels);
    if (scene == SceneTag::Debug || (isInLevelBrowser && !PopupHost::TopmostPopup())) {
        SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
        return;
    }
    // Outside the game the popups alone deal with the press, and m_uiCancel is not raised.
    if (scene != SceneTag::Game) {
        PopupHost::HandleBackButtonPress();
        return;
    }
    const bool isMenuInCharge = MenuStateController::IsGameMenuVisible() || GameController::IsGameFinished();
    // Back while pulling lets go of the pull, and only that.
    if (const Ref<SlingshotInputManager> sling = SlingshotInputManager::Find();
        !isMenuInCharge && sling && sling->SlingIsAiming()) {
        sling->ResetSling();
        return;
    }
    // The popups hear of the press only with the shop closed, and then only on the gameplay map or
    // with a menu in charge. The event below follows in either case.
    if (!GameController::Instance()->IsShopOpen && (m_lastActiveMap == JoyStickMap::Gameplay || isMenuInCharge)) {
        PopupHost::HandleBackButtonPress();
    }
    m_uiCancel.Raise();
}

void InputManager::HandleUINavigation()
{
    const float horizontal = ValueOf("UiHorizontal");
    const bool held = horizontal != 0.0f;
    // Comparing with the last frame raises down and up once each, at the edges, while
    // m_uiHorizontal repeats for as long as the direction is held. Going straight from left to
    // right counts as still held.
    if (std::exchange(m_uiHorizontalHeld, held) != held) {
        (held ? m_uiHorizontalDown : m_uiHorizontalUp).Raise();
    }
    if (held) {
        m_uiHorizontal.Raise(horizontal);
    }
    if (const float vertical = ValueOf("UiVertical"); vertical != 0.0f) {
        m_uiVertical.Raise(vertical);
    }
}

void InputManager::ResetInput()
{
    // Runs on every paused frame. No touches are added meanwhile, so the check keeps the log to
    // one line for each pause.
    if (!m_touches.empty()) {
        Log::Info("ResetInput: Clear touches. This is done on pausing the game to clear all in-game inputs.");
        m_touches.clear();
    }
}

void InputManager::HandleMouseInput()
{
    const ButtonState button = Input::Get(MouseButton::Left);
    const auto report = [this](TouchPhase phase) {
        // A touch that begins reports no movement and no time, because the mouse's movement in
        // this frame need not belong to the press.
        const bool began = phase == TouchPhase::Began;
        UpdateTouch({TouchInput::MouseFingerId, phase, Input::MousePosition(), began ? Vec2() : Input::MouseDelta(),
            began ? 0.0f : Time::UnscaledDeltaTime()});
    };

    // A press that is still held came after any release of the same frame; one that is not, before it.
    if (button.released && button.held) {
        report(TouchPhase::Ended);
    }
    // A click shorter than a frame is pressed and released but no longer held. It reports Began
    // here and its end further down, so the tap is not lost.
    if (button.pressed) {
        report(TouchPhase::Began);
    } else if (button.held && IsTracked(TouchInput::MouseFingerId)) {
        // Only a tracked press gets here. After a pause or a change of maps, a button that is
        // still held stays silent until it is pressed again.
        report(Input::MouseDelta() == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved);
    }
    if (button.released && !button.held) {
        // Losing the focus lets go of the button, which must not launch the bird.
        report(Application::IsFocused() || !IsTracked(TouchInput::MouseFingerId) ? TouchPhase::Ended
                                                                                 : TouchPhase::Canceled);
    }
    OnMouseScroll(Input::MouseScroll().y);
}

TouchRef InputManager::Track(const Touch& report)
{
    // A known finger gets its own touch back unless it begins anew. An end for an unknown finger
    // gives null, which UpdateTouch ignores. Anything else makes a new touch, with a warning where
    // the phase does not fit, so a finger whose touch was cleared returns as a new one when it
    // next moves.
    const bool began = report.phase == TouchPhase::Began;
    if (const TouchRef* tracked = m_touches.Find(report.fingerId)) {
        if (!began) {
            return *tracked;
        }
        Logs::LogWarning(
            fmt::format("Existing touch with incorrect phase: {}.", EnumName(report.phase)), Logs::Channel::View);
    } else if (report.phase == TouchPhase::Ended) {
        return nullptr;
    } else if (!began) {
        Logs::LogWarning("New touch with incorrect phase: " + EnumName(report.phase), Logs::Channel::View);
    }
    // This replaces the finger's old touch, if there is one. A handler that kept the old pointer
    // still has a valid object, but it gets no more updates.
    const TouchRef touch = m_touches[report.fingerId] = std::make_shared<TouchInput>(report.fingerId);
    m_touch.down.Raise();
    return touch;
}

void InputManager::UpdateTouch(const Touch& report)
{
    const TouchRef touch = Track(report);
    if (!touch) {
        return;
    }
    // Updated before any handler runs, so that all of them see this frame's phase and position.
    touch->UpdateTouch(report);
    Dispatch(m_touchHandlers, touch);

    // Built only now, because the handlers above may have changed m_touches, for instance by
    // switching maps. The copied pointers keep the touches alive if a handler clears the map
    // during the next round.
    TouchList touches;
    for (const auto& [finger, tracked] : m_touches) {
        touches.push_back(tracked);
    }
    Dispatch(m_multiTouchHandlers, touches);

    // Erased after both rounds, so that handlers of the whole list still find the ending touch in
    // it; EndPan counts on that.
    if (touch->IsOver()) {
        m_touches.erase(report.fingerId);
        m_touch.up.Raise();
    }
}

void InputManager::HandleActionButtons()
{
    if (WasPressed("Fire")) {
        m_fire.Raise();
    }
    if (WasReleased("Fire")) {
        m_fireReleased.Raise();
    }
    // HandleJoyStickUIBack has already acted on the same press earlier in the frame, so one press
    // can have both effects.
    if (WasPressed("UiCancel")) {
        m_padBack.Raise();
    }
    m_restart.RaiseFor("RestartGame");
    m_skip.RaiseFor("UiSubmit");
}

void InputManager::HandleCameraButtons()
{
    if (IsHeld("ScrollLeft")) {
        m_panning.Raise(false);
    }
    if (IsHeld("ScrollRight")) {
        m_panning.Raise(true);
    }
    // Letting go of one button ends the pan even while the other is held. The next frame then
    // starts a new one.
    if (WasReleased("ScrollLeft") || WasReleased("ScrollRight")) {
        m_panEnd.Raise();
    }
    // ZoomOut wins when both are held, and its sign is turned so that zooming out is negative. A
    // value of zero raises nothing.
    if (const float zoom = IsHeld("ZoomOut") ? -ValueOf("ZoomOut") : ValueOf("ZoomIn"); zoom != 0.0f) {
        m_zoom.Raise({zoom});
    }
}

void InputManager::HandleMenuButtons()
{
    for (const std::string_view action : {"PowerUpFocus", "PauseFocus"}) {
        if (WasPressed(action)) {
            m_pauseFocus.Raise();
        }
    }
    if (WasPressed("DownFocus")) {
        m_downFocus.Raise();
    }
    for (const std::string_view action : {"PauseMenu", "Back"}) {
        if (WasPressed(action) && !IsHeld("RestartGame")) {
            m_center.Raise();
        }
    }
}

void InputManager::HandleKeys()
{
    // Keys typed into something that has captured the keyboard must neither restart the level nor
    // go back.
    if (InputActions::IsKeyboardCaptured()) {
        return;
    }
    if (Input::Get(RestartKey).pressed) {
        const Ref<GameController> controller = GameController::Find();
        // Keys are read during scene changes too, so the restart checks for itself that there is a
        // game to restart and that no transition is playing.
        if (controller && controller->GameModel()
            && !SceneChangeTransition::Instance()->IsTransitionAnimationActive()) {
            controller->LogLevelQuitIfApplicable();
            controller->RestartGame(false);
        }
    }
    if (Input::Get(Key::Escape).pressed) {
        // Cleared again here, because an owner may have gone since the last registration and the
        // newest handler must be a living one's.
        std::erase_if(m_backButtonHandlers, [](const auto& entry) { return !entry.first.IsAlive(); });
        if (!m_backButtonHandlers.empty()) {
            // Copied before the call, because the handler may remove itself or add another, which
            // would destroy or move the function while it runs. Only the newest one is called:
            // with A and then B registered, B gets the key.
            const std::function<void()> handler = m_backButtonHandlers.back().second;
            handler();
        }
    }
}

} // namespace tarnwick
