/*
 * Gathers what the devices report between frames and shows it to the game as one steady state per
 * frame. InputFeed writes buttons, sticks, mouse and text into `next`; Latch copies that to
 * `frame`, where the getters read it, and then clears from `next` what belongs to a single frame.
 * Fingers are kept apart, and LatchTouches turns each into one report a frame. The events are
 * raised last, so their handlers already read the new frame.
 */
#include "platform/input/Input.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/OrderedMap.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/FrameLoop.h"
#include "platform/time/Time.h"

namespace tarnwick {
namespace {

constexpr float StickDeadZone = 0.15f;

template <class Control, class T = ButtonState>
struct PerControl : std::array<T, static_cast<std::size_t>(Control::Count)> {
    T& Of(Control control) { return this->at(static_cast<std::size_t>(control)); }
};

struct Devices {
    PerControl<Key> keys;
    PerControl<Key, bool> typedKeys{};
    PerControl<MouseButton> mouseButtons;
    PerControl<PadButton> padButtons;
    PerControl<PadStick, Vec2> sticks;
    std::string text;
    Vec2 mousePosition;
    Vec2 scroll;
    DeviceKind lastDevice = DeviceKind::Mouse;
};

struct Finger {
    Touch touch;
    bool isAnnounced = false;
    std::optional<TouchPhase> ending;
};

struct State {
    Devices frame;
    /// Gathers what is reported for the next frame.
    Devices next;
    Vec2 mouseDelta;
    OrderedMap<long long, Finger> fingers;
    // Fingers that have left the screen but still owe a report; keeping them out of `fingers` lets
    // their source begin anew at once.
    std::vector<Finger> liftedFingers;
    std::vector<Touch> touches;
    int lastFingerId = 0;
    bool isMultiTouchEnabled = true;
    std::vector<std::pair<std::string, DeviceChange>> deviceChanges;
    int padCount = 0;
    PadStyle padStyle = PadStyle::Letters;
};

EngineLocal<State> state;

void Report(ButtonState& button, bool down, DeviceKind device)
{
    // A repeated report of the same state changes nothing. A press and a release before the next
    // latch leave `held` false with both edges set, so the tap is still seen.
    if (std::exchange(button.held, down) == down) {
        return;
    }
    (down ? button.pressed : button.released) = true;
    if (down) {
        state->next.lastDevice = device;
    }
}

void ForgetEdges(std::span<ButtonState> buttons)
{
    for (ButtonState& button : buttons) {
        button = {.held = button.held};
    }
}

void Release(std::span<ButtonState> buttons)
{
    for (ButtonState& button : buttons) {
        Report(button, false, {});
    }
}

/// The finger's report for this frame.
Touch NextReport(Finger& finger)
{
    Touch& touch = finger.touch;
    // The first report places the finger where it came down and keeps the delta for the next: down
    // at x 100 and moved to 130 within one frame gives Began at 100, then Moved at 130 with a
    // delta of 30.
    if (!std::exchange(finger.isAnnounced, true)) {
        return {touch.fingerId, TouchPhase::Began, touch.position - touch.delta};
    }
    // An ending overrides movement. The phase is stored in the finger as well, since LatchTouches
    // looks there to see whether the ending has been reported.
    touch.phase = finger.ending.value_or(touch.delta == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved);
    touch.deltaTime = Time::UnscaledDeltaTime();
    const Touch report = touch;
    touch.delta = {};
    return report;
}

void LatchTouches()
{
    state->touches.clear();
    for (Finger& finger : state->liftedFingers) {
        state->touches.push_back(NextReport(finger));
    }
    // A finger that came down and lifted within one frame has only reported Began so far; its
    // stored phase is not its ending yet, so it stays for one more frame.
    std::erase_if(state->liftedFingers, [](const Finger& finger) { return finger.touch.phase == finger.ending; });
    for (auto& [source, finger] : state->fingers) {
        state->touches.push_back(NextReport(finger));
    }
}

void Latch()
{
    Devices& next = state->next;
    // This and the mouse delta need the former frame, so they are taken before it is overwritten.
    const DeviceKind formerDevice = state->frame.lastDevice;
    state->mouseDelta = next.mousePosition - state->frame.mousePosition;
    state->frame = next;
    ForgetEdges(next.keys);
    ForgetEdges(next.mouseButtons);
    ForgetEdges(next.padButtons);
    next.typedKeys = {};
    next.text.clear();
    next.scroll = {};
    LatchTouches();

    // The list is emptied before the handlers run, so a change reported by one of them waits for
    // the next latch.
    for (const auto& [name, change] : std::exchange(state->deviceChanges, {})) {
        Input::DeviceChanged.Raise(name, change);
    }
    if (next.lastDevice != formerDevice) {
        Input::LastDeviceChanged.Raise(next.lastDevice);
    }
}

const FrameHook latchDevices(FramePhase::Input, Latch, -2);

} // namespace

namespace Input {

Event<std::string, DeviceChange> DeviceChanged;
Event<DeviceKind> LastDeviceChanged;

ButtonState Get(Key key)
{
    return state->frame.keys.Of(key);
}

ButtonState Get(MouseButton button)
{
    return state->frame.mouseButtons.Of(button);
}

ButtonState Get(PadButton button)
{
    return state->frame.padButtons.Of(button);
}

bool IsTyped(Key key)
{
    return Get(key).pressed || state->frame.typedKeys.Of(key);
}

bool AnyKeyHeld()
{
    return std::ranges::any_of(state->frame.keys, [](ButtonState key) { return key.held || key.pressed; });
}

bool AnyPadButtonPressed()
{
    return std::ranges::any_of(state->frame.padButtons, &ButtonState::pressed);
}

const std::string& TypedText()
{
    return state->frame.text;
}

Vec2 MousePosition()
{
    return state->frame.mousePosition;
}

Vec2 MouseDelta()
{
    return state->mouseDelta;
}

Vec2 MouseScroll()
{
    return state->frame.scroll;
}

std::span<const Touch> Touches()
{
    // The view is into a list that the next latch refills, so it must not be kept across frames.
    return state->touches;
}

bool IsMultiTouchEnabled()
{
    return state->isMultiTouchEnabled;
}

void SetMultiTouchEnabled(bool enabled)
{
    state->isMultiTouchEnabled = enabled;
}

Vec2 Stick(PadStick stick)
{
    const Vec2 raw = state->frame.sticks.Of(stick);
    // Rescales the length so that it grows from zero at the edge of the dead zone: a push of 0.575
    // gives (0.575 - 0.15) / 0.85 = 0.5 in the same direction.
    return Normalized(raw) * InverseLerp(StickDeadZone, 1.0f, Length(raw));
}

int PadCount()
{
    return state->padCount;
}

PadStyle CurrentPadStyle()
{
    return state->padStyle;
}

DeviceKind LastDevice()
{
    return state->frame.lastDevice;
}

} // namespace Input

namespace InputFeed {

void Set(Key key, bool down)
{
    if (key != Key::None) {
        Report(state->next.keys.Of(key), down, DeviceKind::Keyboard);
    }
}

void Set(MouseButton button, bool down)
{
    Report(state->next.mouseButtons.Of(button), down, DeviceKind::Mouse);
}

void Set(PadButton button, bool down)
{
    Report(state->next.padButtons.Of(button), down, DeviceKind::Pad);
}

void RepeatKey(Key key)
{
    state->next.typedKeys.Of(key) = true;
}

void TypeText(std::string_view text)
{
    state->next.text += text;
}

void MoveMouse(Vec2 position)
{
    state->next.mousePosition = position;
}

void Scroll(Vec2 notches)
{
    state->next.scroll += notches;
}

void ReportTouch(long long source, TouchPhase phase, Vec2 position)
{
    if (phase == TouchPhase::Began && !state->fingers.contains(source)) {
        // An ignored finger never enters `fingers`, so its later moves and its lifting find
        // nothing below and are dropped.
        if (!state->isMultiTouchEnabled && !state->fingers.empty()) {
            return;
        }
        state->fingers[source].touch = {++state->lastFingerId, phase, position};
        state->next.lastDevice = DeviceKind::Touch;
    }
    Finger* finger = state->fingers.Find(source);
    if (finger == nullptr) {
        return;
    }
    finger->touch.delta += position - std::exchange(finger->touch.position, position);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        finger->ending = phase;
        state->liftedFingers.push_back(*finger);
        state->fingers.erase(source);
    }
}

void MoveStick(PadStick stick, Vec2 value)
{
    state->next.sticks.Of(stick) = value;
    // A stick must pass 0.3 to count as the device in use, so slight drift does not take over from
    // the mouse; the value is stored either way.
    if (Length(value) > 2.0f * StickDeadZone) {
        state->next.lastDevice = DeviceKind::Pad;
    }
}

void ConnectPad(std::string_view name, PadStyle style)
{
    ++state->padCount;
    state->padStyle = style;
    state->deviceChanges.emplace_back(name, DeviceChange::Added);
}

void DisconnectPad(std::string_view name)
{
    state->padCount = std::max(0, state->padCount - 1);
    // All controllers share one set of buttons and sticks, so what the lost one held cannot be
    // told apart and everything is let go.
    Release(state->next.padButtons);
    state->next.sticks = {};
    state->deviceChanges.emplace_back(name, DeviceChange::Removed);
}

void ReleaseAll()
{
    Release(state->next.keys);
    Release(state->next.mouseButtons);
    Release(state->next.padButtons);
    state->next.sticks = {};
    while (!state->fingers.empty()) {
        const auto [source, finger] = *state->fingers.begin();
        // Takes the finger out of `fingers`, which is what ends the loop; passing its own position
        // adds no movement.
        ReportTouch(source, TouchPhase::Canceled, finger.touch.position);
    }
}

} // namespace InputFeed
} // namespace tarnwick
