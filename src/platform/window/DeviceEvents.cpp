/*
 * Translates SDL's events into calls on InputFeed. Handle sorts them by type and passes keys, text
 * and fingers on directly; the rest goes to HandleMouse and HandlePad, which pick out what they
 * know. Tables and ToKey map SDL's codes to the engine's controls. Positions are turned from SDL's
 * downward y to the engine's upward one and scaled to screen pixels. The only state kept between
 * events is the window and the last position of the two sticks.
 */
#include "platform/window/DeviceEvents.h"

#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/window/SdlLibrary.h"

namespace tarnwick {
namespace {

// Triggers arrive as axes and are reported as buttons. A raw value of 10000 gives about 0.31 and
// counts as pressed; 9000 gives about 0.27 and does not.
constexpr float TriggerThreshold = 0.3f;

// clang-format off
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals}, {SDLK_PLUS, Key::Equals}, {SDLK_KP_PLUS, Key::Equals},
    {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt}, {SDLK_LGUI, Key::LeftMeta}, {SDLK_RGUI, Key::RightMeta}};

// Face buttons become places: SDL's A is South and its Y is North. The triggers are not listed
// because SDL reports them as axes, which MoveAxis handles.
constexpr std::pair<int, PadButton> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South}, {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West}, {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start}, {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStickPress}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStickPress}};

// Other mouse buttons, such as those on the side, have no entry and are dropped by ReportButton.
constexpr std::pair<int, MouseButton> MouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right}, {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
// clang-format on

template <class Control, std::size_t Count>
void ReportButton(const std::pair<int, Control> (&table)[Count], int code, bool down)
{
    // A code that is not in the table reports nothing.
    for (const auto& [tableCode, control] : table) {
        if (tableCode == code) {
            InputFeed::Set(control, down);
        }
    }
}

// Tries the character that the layout gives first, then the key's place on the keyboard. On a
// French layout the key at the place of Q types "a" and becomes Key::A, so shortcuts follow the
// printed letters.
Key ToKey(const SDL_Keysym& key)
{
    // Relies on the letters, the digits and F1 to F12 each standing in unbroken order in Key:
    // SDLK_c lies 2 after SDLK_a and gives the second key after Key::A. Putting another key in
    // between would shift the results.
    const auto after = [](Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return after(Key::A, key.sym - SDLK_a);
    }
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) {
        return after(Key::Digit0, key.sym - SDLK_0);
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return after(Key::F1, key.sym - SDLK_F1);
    }
    // Several codes may share a key: both Enter keys give Key::Enter, and plus, equals and the
    // keypad's plus all give Key::Equals.
    for (const auto& [code, named] : NamedKeys) {
        if (code == key.sym) {
            return named;
        }
    }
    // A layout without Latin letters gets them by their places.
    const bool isLetterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // On a Russian layout the key at the place of A types a Cyrillic letter, matches nothing above
    // and becomes Key::A here. Anything still unknown becomes Key::None.
    return isLetterPlace ? after(Key::A, key.scancode - SDL_SCANCODE_A) : Key::None;
}

void HandleKey(const SDL_KeyboardEvent& event)
{
    // Repeats from a held key are reported apart, so that they do not look like new presses.
    if (event.repeat != 0) {
        InputFeed::RepeatKey(ToKey(event.keysym));
    } else {
        InputFeed::Set(ToKey(event.keysym), event.state == SDL_PRESSED);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase)
{
    // Trackpads send finger events as well; only touches on a screen count, as a trackpad already
    // moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives fractions of the window, counted from the top. On a 1920 by 1080 screen,
        // (0.25, 0.25) becomes (480, 810).
        InputFeed::ReportTouch(event.fingerId, phase, Vec2(event.x, 1.0f - event.y) * Vec2(Screen::Size()));
    }
}

// Chooses which symbols suit the pad's buttons. A pad whose type SDL cannot tell falls to the
// default and gets letters.
PadStyle StyleOf(SDL_GameController* pad)
{
    switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadStyle::Shapes;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        return PadStyle::SwappedLetters;
    default:
        return PadStyle::Letters;
    }
}

// SDL may know no name, hence the fallback. The view points at SDL's own string, so it must be
// used before the pad is closed.
std::string_view NameOf(SDL_GameController* pad)
{
    const char* name = SDL_GameControllerName(pad);
    return name != nullptr ? name : "Controller";
}

} // namespace

DeviceEvents::DeviceEvents(SDL_Window* window)
    : m_window(window)
{
}

void DeviceEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        InputFeed::TypeText(event.text.text);
        break;
    case SDL_FINGERDOWN:
        HandleFinger(event.tfinger, TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        HandleFinger(event.tfinger, TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, TouchPhase::Ended);
        break;
    default:
        // Both can be called for any other event, since each ignores the types it does not handle.
        HandleMouse(event);
        HandlePad(event);
    }
}

void DeviceEvents::HandleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION) {
        InputFeed::MoveMouse(ToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        // The pointer moves before the button changes, so a click lands where it happened even if
        // no motion event came before it.
        InputFeed::MoveMouse(ToScreen(event.button.x, event.button.y));
        ReportButton(MouseButtons, event.button.button, event.button.state == SDL_PRESSED);
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The precise values keep the fractions of a step that trackpads and smooth wheels send.
        InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    }
}

void DeviceEvents::HandlePad(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // "which" is a device index when a pad is added but an instance id when it is removed,
        // hence the different lookups. A pad has to be opened before SDL sends its button and axis
        // events.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            InputFeed::ConnectPad(NameOf(pad), StyleOf(pad));
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
            // Reported before closing, while the pad's name can still be read.
            InputFeed::DisconnectPad(NameOf(pad));
            SDL_GameControllerClose(pad);
        }
        // Without this, the first motion on one axis of a newly connected pad would be joined to
        // the old pad's value on the other axis.
        m_leftStick = m_rightStick = {};
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        ReportButton(PadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // Scales 16384 to about 0.5. The lowest raw value, -32768, comes out a hair below -1.
        MoveAxis(event.caxis.axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    }
}

void DeviceEvents::MoveAxis(int axis, float value)
{
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool isLeft = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        InputFeed::Set(isLeft ? PadButton::LeftTrigger : PadButton::RightTrigger, value > TriggerThreshold);
        return;
    }
    const bool isLeft = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports one axis per event, so the other half of the stick is remembered. Left x at 0.5
    // followed by left y at 0.25 reports (0.5, 0) and then (0.5, -0.25). All connected pads share
    // these two values.
    Vec2& stick = isLeft ? m_leftStick : m_rightStick;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        stick.x = value;
    } else {
        // SDL's stick axis grows downwards, the engine's upwards.
        stick.y = -value;
    }
    InputFeed::MoveStick(isLeft ? PadStick::Left : PadStick::Right, stick);
}

Vec2 DeviceEvents::ToScreen(int x, int y) const
{
    Vec2i points;
    // Asked for each time, so a resized window needs no further bookkeeping.
    SDL_GetWindowSize(m_window, &points.x, &points.y);
    // Points and pixels differ on a scaled display. In a window of 800 by 600 points with a screen
    // of 1600 by 1200 pixels, the point (200, 150) becomes (0.25, 0.75) of the window and then
    // (400, 900).
    return Vec2(x, points.y - y) / Vec2(points) * Vec2(Screen::Size());
}

} // namespace tarnwick
