#pragma once

#include "platform/core/Event.h"
#include "platform/input/Controls.h"

#include <span>
#include <string>

/// The devices as they stand in this frame. All controllers act as one.
namespace tarnwick::Input {

/// A controller was plugged in or pulled out; the text is its name.
extern Event<std::string, DeviceChange> DeviceChanged;
/// The player took up another kind of device.
extern Event<DeviceKind> LastDeviceChanged;

ButtonState Get(Key key);
ButtonState Get(MouseButton button);
ButtonState Get(PadButton button);
/// Pressed in this frame, or repeated by holding it, as in a text field.
bool IsTyped(Key key);
bool AnyKeyHeld();
bool AnyPadButtonPressed();
/// The UTF-8 text that was typed in this frame.
const std::string& TypedText();

/// In pixels from the bottom left of the screen.
Vec2 MousePosition();
Vec2 MouseDelta();
/// In notches; y is positive away from the player.
Vec2 MouseScroll();
/// Every finger reports once a frame, and is seen to begin in an earlier frame than it ends.
std::span<const Touch> Touches();
/// While it is off, a finger that comes down beside another is ignored until it is lifted. On at the start.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// Inside the unit circle, y up, zero in the dead zone.
Vec2 Stick(PadStick stick);
int PadCount();
PadStyle CurrentPadStyle();
DeviceKind LastDevice();

} // namespace tarnwick::Input
