#pragma once

#include "platform/core/Math.h"

/// The surface that the game is shown on, in pixels from the bottom left. It is 1280 x 720 until it is told otherwise.
namespace tarnwick::Screen {

int Width();
int Height();
Vec2i Size();
float Aspect();
/// The part that nothing covers; on a desktop, all of it.
Rect SafeArea();
float Dpi();

// The window and the driver report these to each engine that they start.
void SetSize(int width, int height);
void SetDpi(float dpi);

} // namespace tarnwick::Screen
