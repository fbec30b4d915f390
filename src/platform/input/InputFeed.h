#pragma once

#include "platform/input/Controls.h"

#include <string_view>

/// Where the window and the driver report what the devices did. It shows in `Input` from the next frame on.
namespace tarnwick::InputFeed {

void Set(Key key, bool down);
void Set(MouseButton button, bool down);
void Set(PadButton button, bool down);
void RepeatKey(Key key);
void TypeText(std::string_view text);
void MoveMouse(Vec2 position);
void Scroll(Vec2 notches);
/// `finger` is any number that stays the same while the finger is down.
void ReportTouch(long long finger, TouchPhase phase, Vec2 position);
void MoveStick(PadStick stick, Vec2 value);
void ConnectPad(std::string_view name, PadStyle style);
void DisconnectPad(std::string_view name);
/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();

} // namespace tarnwick::InputFeed
